#pragma once
// The simulated Steam behind the client library, and its controls for tests. Every call is
// thread-safe; the game thread, the task threads and the online thread all use it at once.
#include "SteamApiTypes.h"
#include "SteamSimState.h"
#include "SteamSimValue.h"
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

enum class ESteamSimInterface : std::uint8_t
{
    AppList,
    Apps,
    Friends,
    GameSearch,
    GameServer,
    GameServerStats,
    GameServerUtils,
    Input,
    Inventory,
    Matchmaking,
    MatchmakingServers,
    Music,
    Networking,
    NetworkingUtils,
    GameServerNetworkingUtils,
    ParentalSettings,
    Parties,
    RemotePlay,
    RemoteStorage,
    Screenshots,
    UGC,
    User,
    UserStats,
    Utils,
    Video,
    Count
};

// One entry of the call log.
struct FSteamSimCall
{
    std::string Interface;  // "ISteamFriends"; "SteamAPI" for the flat functions
    std::string Method;
    std::string Arguments;  // "a, b": numbers in decimal, texts quoted, ids as 64-bit numbers
    std::string ThreadName; // as set with FSteamSimulation::SetThreadName on the calling thread
    std::thread::id ThreadId;
    bool bScripted = false; // the answer came from Script
};

// The failure flags a call result reports.
struct FSteamSimCallFailure
{
    bool bCompletion = false;  // IsAPICallCompleted's flag once complete
    bool bResult = false;      // GetAPICallResult's flag
};

class FSteamSimulation
{
public:
    static FSteamSimulation& Get();

    // Back to the defaults: state, scripts, log, calls, queued callbacks, switches and the warning
    // hook. Registered callback holders stay registered: they belong to their owners.
    void Reset();

    // Unavailable: SteamAPI_Init answers false, every accessor null, the pump delivers nothing.
    void SetAvailable(bool bAvailable);
    // Whether this process runs a game server: off by default, so the game-server user handle is 0,
    // every game-server accessor answers null and the game server's pump delivers nothing.
    void SetGameServer(bool bGameServer);
    void SetInterfaceEnabled(ESteamSimInterface Interface, bool bEnabled);

    // The method's next calls answer these values in order, then the state's answer again.
    // Method is "GetFriendCount" (any interface) or "ISteamFriends::GetFriendCount". A scripted
    // answer replaces the return value only: out parameters are left as the caller set them, and
    // the call changes no state. A method that answers a struct takes FSteamSimValue::Struct; one
    // that answers a call handle takes a number (the handle itself) or FSteamSimValue::Record (a
    // new call is started with the record, held and polled like any other).
    void Script(std::string_view Method, std::vector<FSteamSimValue> Answers);

    std::vector<FSteamSimCall> GetCalls() const;
    // Only the calls of Method, named as in Script.
    std::vector<FSteamSimCall> GetCalls(std::string_view Method) const;
    void ClearCalls();
    // The name the call log shows for the calling thread.
    static void SetThreadName(std::string Name);

    // Edit runs under the simulation's lock: it must not call Steam or the simulation.
    void EditState(const std::function<void(FSteamSimState&)>& Edit);
    FSteamSimState GetState() const;

    // Call results. A new call completes at the poll given by SetDefaultPolls (1, the default: the
    // first poll; less counts as 1), or is held until completed by hand when HoldNewCalls is on. The per-call controls answer false
    // for an unknown handle.
    SteamAPICall_t StartCall(int CallbackId, const void* Record, int Size);
    template <class TRecord>
    SteamAPICall_t StartCall(const TRecord& Record)
    {
        static_assert(std::is_trivially_copyable_v<TRecord>);
        return StartCall(TRecord::k_iCallback, &Record, static_cast<int>(sizeof(TRecord)));
    }
    // A call whose record Steam also posts as a callback with the same id, as some calls do.
    SteamAPICall_t StartCallAndPost(int CallbackId, const void* Record, int Size);
    template <class TRecord>
    SteamAPICall_t StartCallAndPost(const TRecord& Record)
    {
        static_assert(std::is_trivially_copyable_v<TRecord>);
        return StartCallAndPost(TRecord::k_iCallback, &Record, static_cast<int>(sizeof(TRecord)));
    }
    SteamAPICall_t GetLastCall() const;
    void SetDefaultPolls(int Polls);
    void HoldNewCalls(bool bHold);
    bool SetPolls(SteamAPICall_t Call, int Polls);  // counted from now; releases a held call
    bool HoldCall(SteamAPICall_t Call);            // pending until CompleteCall, even if complete
    bool CompleteCall(SteamAPICall_t Call);
    bool SetCallFailure(SteamAPICall_t Call, FSteamSimCallFailure Failure);
    bool SetCallRecord(SteamAPICall_t Call, const void* Record, int Size);  // keeps the callback id
    template <class TRecord>
    bool SetCallRecord(SteamAPICall_t Call, const TRecord& Record)
    {
        static_assert(std::is_trivially_copyable_v<TRecord>);
        return SetCallRecord(Call, TRecord::k_iCallback, &Record, static_cast<int>(sizeof(TRecord)));
    }
    bool SetCallRecord(SteamAPICall_t Call, int CallbackId, const void* Record, int Size);

    // Queued until a thread runs SteamAPI_RunCallbacks, and delivered there.
    void PostCallback(int CallbackId, const void* Record, int Size);
    template <class TRecord>
    void PostCallback(const TRecord& Record)
    {
        static_assert(std::is_trivially_copyable_v<TRecord>);
        PostCallback(TRecord::k_iCallback, &Record, static_cast<int>(sizeof(TRecord)));
    }
    // Queued for SteamGameServer_RunCallbacks and the game server's holders.
    void PostGameServerCallback(int CallbackId, const void* Record, int Size);
    template <class TRecord>
    void PostGameServerCallback(const TRecord& Record)
    {
        static_assert(std::is_trivially_copyable_v<TRecord>);
        PostGameServerCallback(TRecord::k_iCallback, &Record, static_cast<int>(sizeof(TRecord)));
    }

    // A peer's packet arrives on Channel. From a peer without a session it waits until the game
    // accepts one, and Steam posts P2PSessionRequest_t to ask.
    void ReceiveP2PPacket(CSteamID Peer, int Channel, std::vector<std::uint8_t> Bytes);
    // Lobbies: another user joins Lobby (a member, and the chat update Steam posts), or sends
    // these raw bytes to its chat (an entry, and the chat message Steam posts); the second
    // answers the entry's chat id, -1 for an unknown lobby.
    void AddLobbyMember(CSteamID Lobby, CSteamID Member);
    int InjectLobbyChat(CSteamID Lobby, CSteamID Sender, std::vector<std::uint8_t> Bytes,
                        EChatEntryType Type = k_EChatEntryTypeChatMsg);

    // Runs the installed warning hook on the calling thread, as Steam does for the call that warns.
    void RaiseWarning(int Severity, const char* Text);

    // The server browser's answers (servers, pings, rules), which the client's pump delivers in
    // the order they were queued. While held, a pump delivers only the answers let through since;
    // answers to a request that was cancelled or released are dropped, never delivered.
    void HoldServerAnswers(bool bHold);
    void LetServerAnswersThrough(int Count);
    int GetPendingServerAnswers() const;
};
