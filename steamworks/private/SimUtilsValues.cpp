/*
 * Answers the session values, overlay settings and gamepad text input from one FSteamSimUtilsState
 * inside the core. Simple getters pass a member pointer to Read, which makes the lambda that
 * fetches the field; setters write to the same struct through Act. A value set by
 * SetVRHeadsetStreamingEnabled is therefore what IsVRHeadsetStreamingEnabled reads. Text input is
 * the part that depends on order: ShowGamepadTextInput stores the text that the two entered-text
 * getters then read.
 */
#include "SimFriendsLookup.h"
#include "SimUtils.h"
#include <algorithm>
#include <climits>

namespace
{
// Returns a reference, so the setters below change the state itself and not a copy.
FSteamSimUtilsState& Utils(FSteamSimCore& Core) { return Core.State.Utils; }

// A value of the utilities' state as a method's state answer.
template <class T>
auto Read(T FSteamSimUtilsState::*Member)
{
    // Member is captured by value because the lambda runs after Read has returned, when a
    // reference to the parameter would dangle. The deduced return type makes the result a copy of
    // the field.
    return [Member](FSteamSimCore& Core) { return Utils(Core).*Member; };
}
}

std::uint32_t FSimUtils::GetSecondsSinceAppActive()
{
    return Answer<std::uint32_t>("GetSecondsSinceAppActive", Read(&FSteamSimUtilsState::SecondsSinceAppActive));
}

std::uint32_t FSimUtils::GetSecondsSinceComputerActive()
{
    return Answer<std::uint32_t>("GetSecondsSinceComputerActive",
                                 Read(&FSteamSimUtilsState::SecondsSinceComputerActive));
}

EUniverse FSimUtils::GetConnectedUniverse()
{
    return Answer<EUniverse>("GetConnectedUniverse", Read(&FSteamSimUtilsState::Universe));
}

std::uint32_t FSimUtils::GetServerRealTime()
{
    return Answer<std::uint32_t>("GetServerRealTime", Read(&FSteamSimUtilsState::ServerRealTime));
}

const char* FSimUtils::GetIPCountry()
{
    return Answer<const char*>("GetIPCountry", Read(&FSteamSimUtilsState::IPCountry));
}

std::uint8_t FSimUtils::GetCurrentBatteryPower()
{
    return Answer<std::uint8_t>("GetCurrentBatteryPower", Read(&FSteamSimUtilsState::BatteryPower));
}

std::uint32_t FSimUtils::GetAppID()
{
    // The app ID belongs to the session state and not to the utilities' state, so Read cannot
    // fetch it.
    return Answer<std::uint32_t>("GetAppID", [](FSteamSimCore& Core) { return Core.State.AppID; });
}

void FSimUtils::SetOverlayNotificationPosition(ENotificationPosition Position)
{
    // The interface has no getter for the position, so a check of it has to read
    // NotificationPosition from the state.
    Act("SetOverlayNotificationPosition", [&](FSteamSimCore& Core) { Utils(Core).NotificationPosition = Position; },
        Position);
}

std::uint32_t FSimUtils::GetIPCCallCount()
{
    // Asking for the count is itself counted: a stored 5 is raised first and returned as 6, so two
    // calls in a row never give the same number unless the state is reset.
    return Answer<std::uint32_t>("GetIPCCallCount", [](FSteamSimCore& Core) { return ++Utils(Core).IPCCallCount; });
}

bool FSimUtils::IsOverlayEnabled()
{
    return Answer<bool>("IsOverlayEnabled", Read(&FSteamSimUtilsState::bOverlayEnabled));
}

bool FSimUtils::BOverlayNeedsPresent()
{
    return Answer<bool>("BOverlayNeedsPresent", Read(&FSteamSimUtilsState::bOverlayNeedsPresent));
}

// The user is taken to accept the existing text at once; a test changes EnteredText to type.
bool FSimUtils::ShowGamepadTextInput(EGamepadTextInputMode InputMode, EGamepadTextInputLineMode LineInputMode,
                                     const char* Description, std::uint32_t CharMax, const char* ExistingText)
{
    return Answer<bool>(
        "ShowGamepadTextInput",
        [&](FSteamSimCore& Core) {
            FSteamSimUtilsState& State = Utils(Core);
            // With the overlay off the request is refused, and the text and shown flag of an
            // earlier input stay as they were.
            if (!State.bOverlayEnabled)
                return false;
            // GetEnteredGamepadTextInput tests this flag before handing out text.
            State.bGamepadInputShown = true;
            // A null ExistingText becomes empty text, since a std::string must not be assigned
            // from a null pointer.
            State.EnteredText = ExistingText ? ExistingText : "";
            return true;
        },
        InputMode, LineInputMode, Description, CharMax, ExistingText);
}

std::uint32_t FSimUtils::GetEnteredGamepadTextLength()
{
    return Answer<std::uint32_t>("GetEnteredGamepadTextLength", [](FSteamSimCore& Core) {
        const FSteamSimUtilsState& State = Utils(Core);
        // The extra one stands for the terminating zero: "abc" gives 3, or 4 when
        // bEnteredLengthCountsZero is set. The setting lets callers be tried against both ways of
        // counting.
        return State.EnteredText.size() + (State.bEnteredLengthCountsZero ? 1 : 0);
    });
}

bool FSimUtils::GetEnteredGamepadTextInput(char* Text, std::uint32_t TextSize)
{
    // Text is an output buffer that need not hold a terminated string before the call, so it is
    // handed to Answer as a plain address.
    return Answer<bool>(
        "GetEnteredGamepadTextInput",
        [&](FSteamSimCore& Core) {
            const FSteamSimUtilsState& State = Utils(Core);
            // A buffer of size 0 is refused because it has no room even for the terminating zero.
            if (!State.bGamepadInputShown || !Text || TextSize == 0)
                return false;
            // The size is capped before the cast to int; 3000000000, for example, would otherwise
            // become negative.
            CopySimText(State.EnteredText, Text, static_cast<int>(std::min<std::uint32_t>(TextSize, INT_MAX)));
            return true;
        },
        static_cast<void*>(Text), TextSize);
}

const char* FSimUtils::GetSteamUILanguage()
{
    return Answer<const char*>("GetSteamUILanguage", Read(&FSteamSimUtilsState::UILanguage));
}

bool FSimUtils::IsSteamRunningInVR()
{
    return Answer<bool>("IsSteamRunningInVR", Read(&FSteamSimUtilsState::bRunningInVR));
}

void FSimUtils::SetOverlayNotificationInset(int HorizontalInset, int VerticalInset)
{
    Act(
        "SetOverlayNotificationInset",
        [&](FSteamSimCore& Core) {
            // Both insets are stored within one Act, so a call is handled as a single change.
            Utils(Core).NotificationInsetX = HorizontalInset;
            Utils(Core).NotificationInsetY = VerticalInset;
        },
        HorizontalInset, VerticalInset);
}

bool FSimUtils::IsSteamInBigPictureMode()
{
    return Answer<bool>("IsSteamInBigPictureMode", Read(&FSteamSimUtilsState::bBigPicture));
}

// Nothing in the state changes here; the call is only noted by name.
void FSimUtils::StartVRDashboard() { Note("StartVRDashboard"); }

bool FSimUtils::IsVRHeadsetStreamingEnabled()
{
    return Answer<bool>("IsVRHeadsetStreamingEnabled", Read(&FSteamSimUtilsState::bVRHeadsetStreaming));
}

void FSimUtils::SetVRHeadsetStreamingEnabled(bool bEnabled)
{
    // Takes effect on the state directly, without asking whether a headset is in use.
    Act("SetVRHeadsetStreamingEnabled", [&](FSteamSimCore& Core) { Utils(Core).bVRHeadsetStreaming = bEnabled; },
        bEnabled);
}

bool FSimUtils::IsSteamChinaLauncher()
{
    return Answer<bool>("IsSteamChinaLauncher", Read(&FSteamSimUtilsState::bChinaLauncher));
}

bool FSimUtils::InitFilterText(std::uint32_t FilterOptions)
{
    // Succeeds for any options and may be repeated. FilterOptions is passed along as an argument
    // of the call but does not affect the state.
    return Answer<bool>(
        "InitFilterText",
        [](FSteamSimCore& Core) {
            Utils(Core).bFilterTextInitialised = true;
            return true;
        },
        FilterOptions);
}

bool FSimUtils::IsSteamRunningOnSteamDeck()
{
    return Answer<bool>("IsSteamRunningOnSteamDeck", Read(&FSteamSimUtilsState::bSteamDeck));
}
