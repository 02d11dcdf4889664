/*
 * Creates a public lobby at start and records what Steam reports about it for the summary. Start
 * binds a listener to the creation node and to three lobby events; a successful creation then sets
 * the data key and sends the chat message, whose arrival makes the listener read the text back.
 * The listener holds the state that the sample object's methods share. Start must have succeeded
 * before AddLines is called, since that method reads the listener Start creates.
 */
#include "SampleSteamMatchmaking.h"
#include "Matchmaking.h"
#include "MatchmakingAsyncActions.h"
#include "core/StringUtil.h"
#include "framework/GameInstance.h"
#include "framework/World.h"
#include <chrono>
#include <thread>

// What a lobby script would hold: the lobby once created, and a line per event heard.
class UVelmorLobbyListener : public UObject
{
    VCLASS(UVelmorLobbyListener, UObject)
public:
    // The new lobby gets a data key and hears one chat message.
    void OnLobbyCreated(const FCreateLobbyData& Data, bool bWasSuccessful)
    {
        // Stored before the success test, so the line below reports the delivered ID for a failed
        // creation too.
        Lobby = Data.SteamIDLobby;
        Heard.push_back(Printf("lobby created: %llu (%s)", static_cast<unsigned long long>(Lobby.Value),
                               bWasSuccessful ? "succeeded" : "failed"));
        if (!bWasSuccessful)
            return;
        Matchmaking->SetLobbyData(Lobby, "mode", "coop");
        Matchmaking->SendLobbyChatMsg(Lobby, Message);
    }

    void OnLobbyEnter(const FLobbyEnterData& Data)
    {
        Heard.push_back("lobby event LobbyEnter: " + NameOf(Data.ChatRoomEnterResponse));
    }

    void OnLobbyDataUpdate(const FLobbyDataUpdate& Data)
    {
        Heard.push_back(Printf("lobby event LobbyDataUpdate: %s", Data.bSuccess ? "succeeded" : "failed"));
    }

    void OnLobbyChatMsg(const FLobbyChatMsg& Data)
    {
        Heard.push_back(Printf("lobby event LobbyChatMsg: chat id %d, %s", Data.ChatID, NameOf(Data.ChatEntryType).c_str()));
        FSteamID Sender;
        FString Read;
        ESteamChatEntryType Type = ESteamChatEntryType::Invalid;
        // The event's lobby and chat ID together are the key under which the message text is
        // fetched.
        const int32 Bytes = Matchmaking->GetLobbyChatEntry(Data.SteamIDLobby, Data.ChatID, Sender, Read, Type);
        Heard.push_back(Printf("lobby chat entry %d: %d bytes, \"%s\"", Data.ChatID, Bytes, Read.c_str()));
        // Set after a chat event whatever the read returned, which ends the waiting in Tick.
        bChatRead = true;
    }

    static constexpr const char* Message = "Hello from Velmor";
    UMatchmaking* Matchmaking = nullptr;
    FSteamID Lobby;
    std::vector<FString> Heard;
    bool bChatRead = false;

private:
    template <typename TEnum>
    static FString NameOf(TEnum Value)
    {
        return StaticEnum<TEnum>()->GetNameStringByValue(int64(Value));
    }
};

// Start binds these functions by name, so each string here must match the one used there.
VCLASS_REFLECT(UVelmorLobbyListener, "/Script/Velmor")
{
    B.Function("OnLobbyCreated", &UVelmorLobbyListener::OnLobbyCreated, {"Data", "bWasSuccessful"});
    B.Function("OnLobbyEnter", &UVelmorLobbyListener::OnLobbyEnter, {"Data"});
    B.Function("OnLobbyDataUpdate", &UVelmorLobbyListener::OnLobbyDataUpdate, {"Data"});
    B.Function("OnLobbyChatMsg", &UVelmorLobbyListener::OnLobbyChatMsg, {"Data"});
}

FSampleLobby::~FSampleLobby()
{
    // Start can return before it creates a listener, hence the test.
    if (Listener)
        Listener->RemoveFromRoot();
}

bool FSampleLobby::Start(UWorld* World, UGameInstance* GameInstance, FString& OutError)
{
    UMatchmaking* Matchmaking = GameInstance->GetSubsystem<UMatchmaking>();
    auto* Node = UQuillonMatchmakingAsyncActionCreateLobby::CreateLobbyAsync(World, ESteamLobbyType::Public, 4, 10.0f);
    if (!Matchmaking || !Node)
    {
        OutError = "the Matchmaking subsystem is not there";
        return false;
    }
    Listener = NewObject<UVelmorLobbyListener>();
    // Rooting keeps the garbage collector from taking the listener while the sample uses it; the
    // destructor undoes this.
    Listener->AddToRoot();
    // Set before the callbacks are bound, because the handlers call through this pointer.
    Listener->Matchmaking = Matchmaking;
    Node->OnCallback.AddUniqueUFunction(Listener, "OnLobbyCreated");
    Matchmaking->LobbyEnter.AddUniqueUFunction(Listener, "OnLobbyEnter");
    Matchmaking->LobbyDataUpdate.AddUniqueUFunction(Listener, "OnLobbyDataUpdate");
    Matchmaking->LobbyChatMsg.AddUniqueUFunction(Listener, "OnLobbyChatMsg");
    return true;
}

// Velmor runs its frames far faster than Steam's online thread pumps callbacks (every 20 ms):
// until the chat message has come back, each frame leaves that thread a moment, as a frame of a
// running game would.
void FSampleLobby::Tick()
{
    // At 4 ms a frame, about five frames pass per 20 ms pump. Only a chat event ends the waiting;
    // later frames are not slowed.
    if (Listener && !Listener->bChatRead)
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
}

void FSampleLobby::AddLines(std::vector<FString>& Lines) const
{
    if (Listener->Heard.empty())
        Lines.push_back("lobby: nothing heard yet");
    for (const FString& Heard : Listener->Heard)
        Lines.push_back(Heard);
    // An ID of zero counts as no lobby. The mode is asked of the subsystem again, so the line
    // shows what Steam holds and not the literal that was sent.
    if (Listener->Lobby.Value != 0)
        Lines.push_back("lobby data mode = " + Listener->Matchmaking->GetLobbyData(Listener->Lobby, "mode"));
}
