// Sample content of the Steam module: the settings it mirrors from the engine config, a warning
// of the simulated Steam handed to a script listener on the game thread, the local persona and
// friends list, a follower count fetched through a latent node, a cloud file written and read back,
// one Workshop query, the application, the installed ones and the Remote Play sessions, stats and
// a leaderboard score (SampleSteamUserStats.cpp), the user's items, one server list
// (SampleSteamServers.cpp), an auth ticket and voice (SampleSteamUser.cpp), the music player,
// networking, parental lock and controllers (SampleSteamDevices.cpp), a game search and the
// party beacons (SampleSteamGameSearch.cpp), a lobby with one data key and one chat message
// (SampleSteamMatchmaking.cpp), and a session hosted and found (SampleSteamSessions.cpp).
#include "Friends.h"
#include "FriendsAsyncActions.h"
#include "ISteamUser.h"
#include "QuillonModule.h"
#include "QuillonSettings.h"
#include "Sample.h"
#include "SampleSteamApps.h"
#include "SampleSteamDevices.h"
#include "SampleSteamInventory.h"
#include "SampleSteamGameSearch.h"
#include "SampleSteamMatchmaking.h"
#include "SampleSteamRemoteStorage.h"
#include "SampleSteamServers.h"
#include "SampleSteamSessions.h"
#include "SampleSteamUtilities.h"
#include "SampleSteamUGC.h"
#include "SampleSteamUser.h"
#include "SampleSteamUserStats.h"
#include "SteamSimulation.h"
#include "SteamUtilities.h"
#include "core/StringUtil.h"
#include "object/Reflection.h"
#include "framework/GameInstance.h"
#include "framework/World.h"
#include "online/steam/OnlineSubsystemSteam.h"

// What a script listening for Steam's warnings would hold.
class UVelmorSteamListener : public UObject
{
    VCLASS(UVelmorSteamListener, UObject)
public:
    void OnSteamMessage(ESteamMessageType Type, const FString& Message)
    {
        Heard.push_back(StaticEnum<ESteamMessageType>()->GetNameStringByValue(int64(Type)) + " \"" + Message + "\"");
    }

    void OnFollowerCount(const FFriendsGetFollowerCount& Data, bool bWasSuccessful)
    {
        Followers = Printf("followers of the local user: %d (%s)", Data.Count, bWasSuccessful ? "succeeded" : "failed");
    }

    std::vector<FString> Heard;
    FString Followers = "followers of the local user: not fetched";
};

VCLASS_REFLECT(UVelmorSteamListener, "/Script/Velmor")
{
    B.Function("OnSteamMessage", &UVelmorSteamListener::OnSteamMessage, {"Type", "Message"});
    B.Function("OnFollowerCount", &UVelmorSteamListener::OnFollowerCount, {"Data", "bWasSuccessful"});
}

namespace
{
const char* const SampleWarning = "Cloud quota nearly used up";

class FSteamSample : public IVelmorSample
{
public:
    ~FSteamSample() override
    {
        if (Listener)
            Listener->RemoveFromRoot();
    }

    const char* GetName() const override { return "Steam"; }

    bool Setup(UWorld* World, UGameInstance* GameInstance, FString& OutError) override
    {
        if (!FQuillonModule::Get())
        {
            OutError = "the Quillon module is not loaded";
            return false;
        }
        Listener = NewObject<UVelmorSteamListener>();
        Listener->AddToRoot();
        FOnSteamMessage Callback;
        Callback.BindUFunction(Listener, "OnSteamMessage");
        USteamUtilities::ListenForSteamMessages(Callback);

        Friends = GameInstance->GetSubsystem<UFriends>();
        ISteamUser* User = SteamUser();
        const FSteamID LocalUser(User ? User->GetSteamID() : CSteamID());
        auto* FollowerNode = UQuillonFriendsAsyncActionGetFollowerCount::GetFollowerCountAsync(World, LocalUser, 10.0f);
        if (!Friends || !FollowerNode)
        {
            OutError = "the Friends subsystem is not there";
            return false;
        }
        FollowerNode->OnCallback.AddUniqueUFunction(Listener, "OnFollowerCount");
        if (!Workshop.Setup(World, GameInstance, OutError))
            return false;
        if (!ServerBrowser.Setup(World, OutError))
            return false;
        if (!UserStats.Setup(GameInstance, OutError))
            return false;
        if (!Sessions.Setup(World, OutError))
            return false;
        return Lobby.Start(World, GameInstance, OutError);
    }

    void Tick(float DeltaSeconds) override
    {
        // The module installs the hook on its first tick that finds Steam's utilities.
        if (!bRaised && FSteamWarningListeners::IsHookInstalled())
        {
            FSteamSimulation::Get().RaiseWarning(1, SampleWarning);
            bRaised = true;
        }
        UserStats.Tick();
        Lobby.Tick();
    }

    std::vector<FString> Summarize() const override
    {
        const FOnlineSubsystemSteam& Online = FOnlineSubsystemSteam::Get();
        const UQuillonSettings* S = GetDefault<UQuillonSettings>();
        std::vector<FString> Lines = {
            Online.IsOnlineThreadRunning() ? FString("simulated Steam running, callbacks pumped on ") + FOnlineSubsystemSteam::OnlineThreadName
                                           : FString("the engine's Steam online subsystem is not running"),
            Printf("settings: bEnabled=%s bVACEnabled=%s bAllowP2PPacketRelay=%s P2PConnectionTimeout=%d",
                   Bool(S->bEnabled), Bool(S->bVACEnabled), Bool(S->bAllowP2PPacketRelay), S->P2PConnectionTimeout),
            Printf("settings: SteamAppID=%d SteamDevAppID=%d Port=%d GameServerQueryPort=%d GameVersion=%s",
                   S->SteamAppID, S->SteamDevAppID, S->Port, S->GameServerQueryPort, S->GameVersion.c_str()),
        };
        if (Listener->Heard.empty())
            Lines.push_back("no Steam warning heard");
        for (const FString& Heard : Listener->Heard)
            Lines.push_back("Steam warning heard: " + Heard);
        AddFriendLines(Lines);
        Lines.push_back(Listener->Followers);
        AddCloudFileLines(Friends->GetGameInstance(), Lines);
        AddApplicationLines(Friends->GetGameInstance(), Lines);
        Workshop.AddLines(Lines);
        UserStats.AddLines(Lines);
        AddInventoryLines(Friends->GetGameInstance(), Lines);
        ServerBrowser.AddLines(Lines);
        AddUserLines(Friends->GetGameInstance(), Lines);
        AddDeviceLines(Friends->GetGameInstance(), Lines);
        AddGameSearchAndPartyLines(Friends->GetGameInstance(), Lines);
        AddUtilityLines(Lines);
        Lobby.AddLines(Lines);
        Sessions.AddLines(Lines);
        return Lines;
    }

private:
    static const char* Bool(bool bValue) { return bValue ? "true" : "false"; }

    static FString StateName(ESteamPersonaState State)
    {
        return StaticEnum<ESteamPersonaState>()->GetNameStringByValue(int64(State));
    }

    void AddFriendLines(std::vector<FString>& Lines) const
    {
        Lines.push_back("persona: " + Friends->GetPersonaName() + " (" + StateName(Friends->GetPersonaState()) + ")");
        const std::vector<ESteamFriendFlags> Immediate = {ESteamFriendFlags::Immediate};
        const int32 Count = Friends->GetFriendCount(Immediate);
        Lines.push_back(Printf("friends: %d", Count));
        for (int32 Index = 0; Index < Count; ++Index)
        {
            const FSteamID Friend = Friends->GetFriendByIndex(Index, Immediate);
            const FString State = StateName(Friends->GetFriendPersonaState(Friend));
            Lines.push_back("  " + Friends->GetFriendPersonaName(Friend) + " (" + State + ")");
        }
    }

    UFriends* Friends = nullptr;
    UVelmorSteamListener* Listener = nullptr;
    FSteamWorkshopSample Workshop;
    FSteamUserStatsSample UserStats;
    FSteamServerBrowserSample ServerBrowser;
    FSampleLobby Lobby;
    FSteamSessionSample Sessions;
    bool bRaised = false;
};
}

VELMOR_REGISTER_SAMPLE(FSteamSample)
