/*
 * Answers the Remote Play and screenshot calls from the simulated state held in FSteamSimCore.
 * Each method passes its name, a lambda that does the work on the core, and its arguments if it
 * has some, to Answer or Act of the base class. Session queries look a session up by ID and fall
 * back to a neutral value. New screenshots go through AddShot, which issues the handle and posts
 * the ready callback; later edits find the screenshot again by that handle through ChangeShot.
 */
#include "SimRemotePlay.h"
#include "SteamRemotePlayRecords.h"
#include <optional>
#include <string>

namespace
{
// A linear search that returns the first session with this ID, or null. The pointer refers into
// the state itself, so use it within the same call.
const FSteamSimRemotePlaySession* FindSession(FSteamSimCore& Core, RemotePlaySessionID_t SessionID)
{
    for (const FSteamSimRemotePlaySession& Each : Core.State.RemotePlay.Sessions)
        if (Each.SessionID == SessionID)
            return &Each;
    return nullptr;
}

// What the session says, or Fallback for an unknown one.
template <class T, class FGet>
T FromSession(FSteamSimCore& Core, RemotePlaySessionID_t SessionID, T Fallback, FGet&& Get)
{
    const FSteamSimRemotePlaySession* Found = FindSession(Core, SessionID);
    // The explicit T gives both branches one type, so a getter may return something that merely
    // converts to T, such as a client name where T is an optional string.
    return Found ? T(Get(*Found)) : Fallback;
}

FSteamSimScreenshotsState& Shots(FSteamSimCore& Core) { return Core.State.Screenshots; }

// INVALID_SCREENSHOT_HANDLE never matches, even if a library entry carried it, so the result of a
// failed add can be passed on and is simply not found.
FSteamSimScreenshot* FindShot(FSteamSimCore& Core, ScreenshotHandle Handle)
{
    for (FSteamSimScreenshot& Each : Shots(Core).Library)
        if (Each.Handle == Handle && Handle != INVALID_SCREENSHOT_HANDLE)
            return &Each;
    return nullptr;
}

// A new screenshot in the library; Steam reports it ready at the next pump.
ScreenshotHandle AddShot(FSteamSimCore& Core, FSteamSimScreenshot Shot)
{
    // A handle already set in Shot is overwritten. The counter moves on with each screenshot and
    // is not reused here, so handles stay distinct while NextHandle does not wrap.
    Shot.Handle = Shots(Core).NextHandle++;
    Shots(Core).Library.push_back(Shot);
    // Posted after the screenshot is in the library, so a handler that receives this handle can
    // already tag it or set its location.
    Core.Post(ScreenshotReady_t{Shot.Handle, k_EResultOK});
    return Shot.Handle;
}

// Building a std::string from a null pointer is undefined, so null becomes an empty string first.
std::string TextOf(const char* Text) { return Text ? Text : ""; }

// Change(shot) on a screenshot in the library; false for an unknown handle.
template <class FChange>
bool ChangeShot(FSteamSimCore& Core, ScreenshotHandle Handle, FChange&& Change)
{
    FSteamSimScreenshot* Found = FindShot(Core, Handle);
    if (Found)
        Change(*Found);
    return Found != nullptr;
}
}

std::uint32_t FSimRemotePlay::GetSessionCount()
{
    return Answer<std::uint32_t>("GetSessionCount",
                                 [](FSteamSimCore& Core) { return Core.State.RemotePlay.Sessions.size(); });
}

RemotePlaySessionID_t FSimRemotePlay::GetSessionID(int SessionIndex)
{
    return Answer<RemotePlaySessionID_t>(
        "GetSessionID",
        [&](FSteamSimCore& Core) -> RemotePlaySessionID_t {
            const auto& Sessions = Core.State.RemotePlay.Sessions;
            // Valid indexes run from 0 to size - 1: with three sessions, 2 gives the last one,
            // while 3 and -1 both give 0.
            if (SessionIndex < 0 || static_cast<size_t>(SessionIndex) >= Sessions.size())
                return 0;
            return Sessions[SessionIndex].SessionID;
        },
        SessionIndex);
}

CSteamID FSimRemotePlay::GetSessionSteamID(RemotePlaySessionID_t SessionID)
{
    return Answer<CSteamID>(
        "GetSessionSteamID",
        [&](FSteamSimCore& Core) {
            // An unknown session gives a default-constructed CSteamID.
            return FromSession(Core, SessionID, CSteamID(), [](const auto& Session) { return Session.SteamID; });
        },
        SessionID);
}

const char* FSimRemotePlay::GetSessionClientName(RemotePlaySessionID_t SessionID)
{
    return Answer<const char*>(
        "GetSessionClientName",
        [&](FSteamSimCore& Core) {
            // The empty optional keeps an unknown session distinct from one whose client name is
            // an empty string.
            return FromSession(Core, SessionID, std::optional<std::string>(),
                               [](const auto& Session) { return Session.ClientName; });
        },
        SessionID);
}

ESteamDeviceFormFactor FSimRemotePlay::GetSessionClientFormFactor(RemotePlaySessionID_t SessionID)
{
    return Answer<ESteamDeviceFormFactor>(
        "GetSessionClientFormFactor",
        [&](FSteamSimCore& Core) {
            return FromSession(Core, SessionID, k_ESteamDeviceFormFactorUnknown,
                               [](const auto& Session) { return Session.FormFactor; });
        },
        SessionID);
}

bool FSimRemotePlay::BGetSessionClientResolution(RemotePlaySessionID_t SessionID, int* ResolutionX, int* ResolutionY)
{
    return Answer<bool>(
        "BGetSessionClientResolution",
        [&](FSteamSimCore& Core) {
            // Unlike the other session getters this one needs the lookup result itself, for two
            // outputs and the return value. Both outputs are written for an unknown session too,
            // as 0, so the caller does not read stale numbers.
            const FSteamSimRemotePlaySession* Found = FindSession(Core, SessionID);
            SimWrite(ResolutionX, Found ? Found->ResolutionX : 0);
            SimWrite(ResolutionY, Found ? Found->ResolutionY : 0);
            return Found != nullptr;
        },
        SessionID, ResolutionX, ResolutionY);
}

bool FSimRemotePlay::BSendRemotePlayTogetherInvite(CSteamID SteamIDFriend)
{
    return Answer<bool>(
        "BSendRemotePlayTogetherInvite",
        [&](FSteamSimCore& Core) {
            // Only an individual account with a non-zero account ID can be invited. A refused
            // invite leaves no trace in Invited, and inviting the same friend twice adds two
            // entries.
            if (SteamIDFriend.GetAccountType() != k_EAccountTypeIndividual || SteamIDFriend.GetAccountID() == 0)
                return false;
            Core.State.RemotePlay.Invited.push_back(SteamIDFriend);
            return true;
        },
        SteamIDFriend);
}

ScreenshotHandle FSimScreenshots::WriteScreenshot(void* RGB, std::uint32_t RGBSize, int Width, int Height)
{
    return Answer<ScreenshotHandle>(
        "WriteScreenshot",
        [&](FSteamSimCore& Core) {
            // The buffer must be exactly three bytes per pixel: 1920 x 1080 needs 6220800. The
            // signs are tested before the casts, and the product is formed in 64 bits because a
            // 32-bit one could wrap and match a small RGBSize by accident.
            const bool bMatches = RGB && Width > 0 && Height > 0 &&
                                  std::uint64_t(Width) * std::uint64_t(Height) * 3 == RGBSize;
            if (!bMatches)
                return INVALID_SCREENSHOT_HANDLE;
            // Only the dimensions are kept; the pixels are checked for size but not copied into
            // the screenshot.
            FSteamSimScreenshot Shot;
            Shot.Width = Width;
            Shot.Height = Height;
            return AddShot(Core, Shot);
        },
        RGB, RGBSize, Width, Height);
}

ScreenshotHandle FSimScreenshots::AddScreenshotToLibrary(const char* FileName, const char* ThumbnailFileName,
                                                         int Width, int Height)
{
    return Answer<ScreenshotHandle>(
        "AddScreenshotToLibrary",
        [&](FSteamSimCore& Core) {
            // The file name is required, but the disk is not consulted. The thumbnail is optional,
            // and a null one is stored as an empty string.
            if (!FileName || !*FileName)
                return INVALID_SCREENSHOT_HANDLE;
            FSteamSimScreenshot Shot;
            Shot.FileName = FileName;
            Shot.ThumbnailFileName = TextOf(ThumbnailFileName);
            Shot.Width = Width;
            Shot.Height = Height;
            return AddShot(Core, Shot);
        },
        FileName, ThumbnailFileName, Width, Height);
}

// Hooked, the game is asked to take the screenshot; otherwise Steam takes one of its own.
void FSimScreenshots::TriggerScreenshot()
{
    Act("TriggerScreenshot", [](FSteamSimCore& Core) {
        // With the hook on, only the request is posted: nothing enters the library and
        // TakenBySteam stays the same until the game adds a screenshot itself.
        if (Shots(Core).bHooked)
        {
            Core.Post(ScreenshotRequested_t{});
            return;
        }
        ++Shots(Core).TakenBySteam;
        // This screenshot has default fields apart from its handle, and AddShot posts
        // ScreenshotReady_t for it as for the others.
        AddShot(Core, FSteamSimScreenshot{});
    });
}

void FSimScreenshots::HookScreenshots(bool bHook)
{
    // The flag takes effect at the next TriggerScreenshot; screenshots already in the library are
    // not touched.
    Act("HookScreenshots", [&](FSteamSimCore& Core) { Shots(Core).bHooked = bHook; }, bHook);
}

bool FSimScreenshots::SetLocation(ScreenshotHandle Screenshot, const char* Location)
{
    return Answer<bool>(
        "SetLocation",
        [&](FSteamSimCore& Core) {
            // Replaces an earlier location. A null Location clears it and still returns true if
            // the handle is known.
            return ChangeShot(Core, Screenshot, [&](FSteamSimScreenshot& Shot) { Shot.Location = TextOf(Location); });
        },
        Screenshot, Location);
}

bool FSimScreenshots::TagUser(ScreenshotHandle Screenshot, CSteamID SteamID)
{
    return Answer<bool>(
        "TagUser",
        [&](FSteamSimCore& Core) {
            // The user is tested first, so an account ID of 0 fails without changing the
            // screenshot. Tags are appended without looking for duplicates.
            return SteamID.GetAccountID() != 0 &&
                   ChangeShot(Core, Screenshot, [&](FSteamSimScreenshot& Shot) { Shot.TaggedUsers.push_back(SteamID); });
        },
        Screenshot, SteamID);
}

bool FSimScreenshots::TagPublishedFile(ScreenshotHandle Screenshot, PublishedFileId_t PublishedFileID)
{
    return Answer<bool>(
        "TagPublishedFile",
        [&](FSteamSimCore& Core) {
            // The file ID is stored as given, and tagging twice with the same ID stores it twice.
            return ChangeShot(Core, Screenshot,
                              [&](FSteamSimScreenshot& Shot) { Shot.TaggedFiles.push_back(PublishedFileID); });
        },
        Screenshot, PublishedFileID);
}

bool FSimScreenshots::IsScreenshotsHooked()
{
    return Answer<bool>("IsScreenshotsHooked", [](FSteamSimCore& Core) { return Shots(Core).bHooked; });
}

ScreenshotHandle FSimScreenshots::AddVRScreenshotToLibrary(EVRScreenshotType Type, const char* FileName,
                                                           const char* VRFileName)
{
    return Answer<ScreenshotHandle>(
        "AddVRScreenshotToLibrary",
        [&](FSteamSimCore& Core) {
            // A VR screenshot needs both pictures and a real type; if one is absent, no handle is
            // used up and no callback is posted.
            if (!FileName || !*FileName || !VRFileName || !*VRFileName || Type == k_EVRScreenshotType_None)
                return INVALID_SCREENSHOT_HANDLE;
            FSteamSimScreenshot Shot;
            Shot.VRType = Type;
            Shot.FileName = FileName;
            Shot.VRFileName = VRFileName;
            return AddShot(Core, Shot);
        },
        Type, FileName, VRFileName);
}
