/*
 * Adds lines about the local Steam user: level and logon state, an auth session opened with the
 * user's own ticket, the voice functions, and whether a game-server subsystem exists. AddUserLines
 * fetches the user subsystem once and hands it to the helpers by reference, so they need no null
 * check. The answers come straight from the calls, with no listener to wait for.
 */
#include "SampleSteamUser.h"
#include "GameServerStats.h"
#include "SteamGameServer.h"
#include "User.h"
#include "core/StringUtil.h"
#include "framework/GameInstance.h"

namespace
{
template <typename TEnum>
FString NameOf(TEnum Value)
{
    return StaticEnum<TEnum>()->GetNameStringByValue(int64(Value));
}

// A ticket is a secret: only its handle and size are shown.
void AddTicketLines(UUser& User, std::vector<FString>& Lines)
{
    std::vector<uint8> Ticket;
    const FSteamTicketHandle Handle = User.GetAuthSessionTicket(Ticket);
    Lines.push_back(Printf("auth ticket %u: %d bytes", Handle.Value, static_cast<int32>(Ticket.size())));
    const ESteamBeginAuthSessionResult Result = User.BeginAuthSession(Ticket, User.GetSteamID());
    Lines.push_back("  auth session with it: " + NameOf(Result));
    // Undone in reverse order: the session ends before the ticket it was opened with is cancelled.
    User.EndAuthSession(User.GetSteamID());
    User.CancelAuthTicket(Handle);
}

void AddVoiceLines(UUser& User, std::vector<FString>& Lines)
{
    User.StartVoiceRecording();
    std::vector<uint8> Voice;
    int32 Written = 0;
    // Asked right after recording starts, so there may be no voice to fetch yet; the printed
    // result name tells.
    const ESteamVoiceResult Fetched = User.GetVoice(Voice, Written);
    User.StopVoiceRecording();
    std::vector<uint8> Decompressed;
    // A made-up packet of 6000 equal bytes, not the fetched voice, so the decompressor is called
    // with data even when nothing was recorded.
    const ESteamVoiceResult Unpacked = User.DecompressVoice(std::vector<uint8>(6000, 0x40), 24000, Decompressed);
    Lines.push_back(Printf("voice: optimal rate %d Hz, fetched %d bytes (%s), a 6000-byte packet decompressed to %d "
                           "bytes (%s)",
                           User.GetVoiceOptimalSampleRate(), Written, NameOf(Fetched).c_str(),
                           static_cast<int32>(Decompressed.size()), NameOf(Unpacked).c_str()));
}
}  // namespace

void AddUserLines(UGameInstance* GameInstance, std::vector<FString>& Lines)
{
    UUser* User = GameInstance->GetSubsystem<UUser>();
    if (!User)
    {
        Lines.push_back("the User subsystem is not there");
        return;
    }
    Lines.push_back(Printf("user: Steam level %d, logged on %s", User->GetPlayerSteamLevel(),
                           User->BLoggedOn() ? "yes" : "no"));
    AddTicketLines(*User, Lines);
    AddVoiceLines(*User, Lines);
    // One of the two is enough to report them as created.
    const bool bServer = GameInstance->GetSubsystem<USteamGameServer>() || GameInstance->GetSubsystem<UGameServerStats>();
    Lines.push_back(bServer ? "game-server subsystems: created" : "game-server subsystems: not created by the engine");
}
