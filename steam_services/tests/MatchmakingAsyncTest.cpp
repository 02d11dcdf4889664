// The matchmaking call results, run as nodes and as callback-delegate functions against the
// simulated lobbies: create, join (a refusal reports failure) and the lobby list.
#include "MatchmakingAsyncActions.h"
#include "MatchmakingTestFixture.h"
#include "framework/World.h"

namespace
{
using namespace QuillonTestIDs;
using namespace MatchmakingTestIDs;

class FMatchmakingAsyncTest : public FMatchmakingTest
{
protected:
    // Runs one join through the latent node and gives the data it reported with its success flag,
    // so a test can check each on its own: a refused join still carries data.
    std::pair<FJoinLobbyData, bool> Join(const FSteamID& Lobby)
    {
        return RunNode<UQuillonMatchmakingAsyncActionJoinLobby>(
            [&](UObject* W) { return UQuillonMatchmakingAsyncActionJoinLobby::JoinLobbyAsync(W, Lobby, 30.0f); });
    }
};

TEST_F(FMatchmakingAsyncTest, CreateLobbyMakesTheUserOwnerOfANewLobby)
{
    const auto [Data, bOk] = RunNode<UQuillonMatchmakingAsyncActionCreateLobby>([](UObject* W) {
        return UQuillonMatchmakingAsyncActionCreateLobby::CreateLobbyAsync(W, ESteamLobbyType::FriendsOnly, 3, 30.0f);
    });
    EXPECT_TRUE(bOk);
    EXPECT_EQ(Data.Result, ESteamResult::OK);
    EXPECT_TRUE(Data.SteamIDLobby.IsLobby());
    // Steam numbers a friends-only lobby 1, so the logged arguments show both the converted type
    // and the member limit.
    EXPECT_EQ(LoggedArguments("CreateLobby"), "1, 3");
    EXPECT_EQ(Matchmaking().GetLobbyOwner(Data.SteamIDLobby), User);
    EXPECT_EQ(Matchmaking().GetLobbyMemberLimit(Data.SteamIDLobby), 3);

    // A lobby for zero members is refused. The node still reports, with the flag false and Steam's
    // own result in the data.
    const auto [Refused, bRefusedOk] = RunNode<UQuillonMatchmakingAsyncActionCreateLobby>([](UObject* W) {
        return UQuillonMatchmakingAsyncActionCreateLobby::CreateLobbyAsync(W, ESteamLobbyType::Public, 0, 30.0f);
    });
    EXPECT_FALSE(bRefusedOk);
    EXPECT_EQ(Refused.Result, ESteamResult::InvalidParam);
}

TEST_F(FMatchmakingAsyncTest, ACreateRecordWithoutALobbyIsAFailureThoughItsResultIsOK)
{
    // The scripted answer says OK but carries lobby id 0. Success needs both a good result and a
    // lobby, and the data keeps the OK as Steam sent it, so a caller must go by the flag and not
    // by Result alone.
    Sim.Script("CreateLobby", {FSteamSimValue::Record(LobbyCreated_t{k_EResultOK, 0})});
    const auto [Data, bOk] = RunCallback<FCreateLobbyData>([&](const FOnCreateLobbyCallback& Callback) {
        Matchmaking().CreateLobby(Callback, ESteamLobbyType::Public, 4);
    });
    EXPECT_FALSE(bOk);
    EXPECT_EQ(Data, (FCreateLobbyData{ESteamResult::OK, FSteamID()}));
}

TEST_F(FMatchmakingAsyncTest, JoiningALobbyWithRoomSucceeds)
{
    const auto [Data, bOk] = Join(BirchLobby);
    EXPECT_TRUE(bOk);
    EXPECT_EQ(Data.SteamIDLobby, BirchLobby);
    EXPECT_EQ(Data.ChatRoomEnterResponse, ESteamChatRoomEnterResponse::Success);
    // The lobby's one earlier member and the user who has just joined.
    EXPECT_EQ(Matchmaking().GetNumLobbyMembers(BirchLobby), 2);
}

// Steam answers a refused join with the lobby's id too: the enter response decides.
TEST_F(FMatchmakingAsyncTest, AJoinSteamRefusesReportsFailureWithItsReason)
{
    // Lobbies[0] is the lobby joined below. With the limit lowered to 1, the member already inside
    // fills it, so the simulation itself refuses the join.
    Sim.EditState([](FSteamSimState& State) { State.Matchmaking.Lobbies[0].MemberLimit = 1; });
    const auto [Full, bFullOk] = Join(BirchLobby);
    EXPECT_FALSE(bFullOk);
    EXPECT_EQ(Full.SteamIDLobby, BirchLobby);
    EXPECT_EQ(Full.ChatRoomEnterResponse, ESteamChatRoomEnterResponse::Full);

    // No lobby with number 7 is in the simulated state, so this refusal comes from a missing lobby
    // rather than a full one.
    const FSteamID Gone(FSteamSimMatchmakingState::LobbyID(7));
    const auto [Missing, bMissingOk] = Join(Gone);
    EXPECT_FALSE(bMissingOk);
    EXPECT_EQ(Missing.ChatRoomEnterResponse, ESteamChatRoomEnterResponse::DoesntExist);

    // These two refusals are scripted. The record names a real lobby each time, so a success test
    // that looked only at the lobby id would wrongly pass them.
    for (const EChatRoomEnterResponse Response : {k_EChatRoomEnterResponseBanned, k_EChatRoomEnterResponseError})
    {
        Sim.Script("JoinLobby", {FSteamSimValue::Record(LobbyEnter_t{BirchLobby.Value, 0, 0, std::uint32_t(Response)})});
        EXPECT_FALSE(Join(BirchLobby).second) << Response;
    }
}

TEST_F(FMatchmakingAsyncTest, AJoinRecordWithLobbyZeroReportsFailure)
{
    // The opposite of the refusals above: the enter response says success but no lobby is named.
    // Both halves of the record have to hold before a join counts as one.
    Sim.Script("JoinLobby", {FSteamSimValue::Record(LobbyEnter_t{0, 0, 0, k_EChatRoomEnterResponseSuccess})});
    const auto [Data, bOk] = Join(BirchLobby);
    EXPECT_FALSE(bOk);
    EXPECT_EQ(Data.SteamIDLobby, FSteamID());
}

TEST_F(FMatchmakingAsyncTest, TheJoinsChatPermissionsTravelWithEveryCopyOfItsStruct)
{
    // The record has 0x55 as its chat permissions and 1 as its locked flag; both must arrive in
    // the converted data.
    Sim.Script("JoinLobby",
               {FSteamSimValue::Record(LobbyEnter_t{BirchLobby.Value, 0x55, 1, k_EChatRoomEnterResponseSuccess})});
    const auto [Data, bOk] = RunCallback<FJoinLobbyData>(
        [&](const FOnJoinLobbyCallback& Callback) { Matchmaking().JoinLobby(Callback, BirchLobby); });
    EXPECT_TRUE(bOk);
    EXPECT_TRUE(Data.bLocked);
    EXPECT_EQ(Data.ChatPermissions, 0x55u);
    FJoinLobbyData Kept;
    // ChatPermissions is not a reflected property, as the lookup below shows, so a copy made
    // property by property would leave it behind. The struct copy must still carry it, since
    // script values are copied through StaticStruct.
    FJoinLobbyData::StaticStruct()->CopyStruct(&Kept, &Data);
    EXPECT_EQ(Kept.ChatPermissions, 0x55u);
    EXPECT_EQ(FJoinLobbyData::StaticStruct()->FindPropertyByName(FName("ChatPermissions")), nullptr) << "scripts do not see it";
}

TEST_F(FMatchmakingAsyncTest, TheLobbyListCountsWhatSteamFound)
{
    // The limit of 5 is above what the simulation finds, so the count of 1 is the number of
    // matching lobbies and not the filter's value.
    Matchmaking().AddRequestLobbyListResultCountFilter(5);
    const auto [Data, bOk] = RunNode<UQuillonMatchmakingAsyncActionRequestLobbyList>([](UObject* W) {
        return UQuillonMatchmakingAsyncActionRequestLobbyList::RequestLobbyListAsync(W, 30.0f);
    });
    EXPECT_TRUE(bOk);
    EXPECT_EQ(Data.LobbiesMatching, 1);
    EXPECT_EQ(Matchmaking().GetLobbyByIndex(0), BirchLobby);

    // The scripted list holds the same lobby id three times. The expected 3 shows that entries are
    // counted as Steam reports them, with duplicates kept.
    Sim.EditState([](FSteamSimState& State) {
        State.Matchmaking.ScriptedList = std::vector<CSteamID>(3, FSteamSimMatchmakingState::LobbyID(9));
    });
    const auto [Scripted, bScriptedOk] = RunCallback<FLobbyMatchList>(
        [&](const FOnRequestLobbyListCallback& Callback) { Matchmaking().RequestLobbyList(Callback); });
    EXPECT_TRUE(bScriptedOk);
    EXPECT_EQ(Scripted.LobbiesMatching, 3);
}

TEST_F(FMatchmakingAsyncTest, WithoutTheInterfaceNodesFailAndCallbackFormsQueueNothing)
{
    Sim.SetInterfaceEnabled(ESteamSimInterface::Matchmaking, false);
    // The node must still finish, or its caller would wait for good: it reports failure with
    // default data, which does not even name the lobby asked for.
    const auto [Data, bOk] = Join(BirchLobby);
    EXPECT_FALSE(bOk);
    EXPECT_EQ(Data, FJoinLobbyData());

    // Unlike the node, the callback forms stay silent when the interface is missing, so a caller
    // cannot count on its delegate to learn of this failure.
    TScriptRecorder<const FCreateLobbyData&, bool> Created;
    TScriptRecorder<const FJoinLobbyData&, bool> Joined;
    TScriptRecorder<const FLobbyMatchList&, bool> Listed;
    Matchmaking().CreateLobby(Created.Bind<FOnCreateLobbyCallback>(), ESteamLobbyType::Public, 4);
    Matchmaking().JoinLobby(Joined.Bind<FOnJoinLobbyCallback>(), BirchLobby);
    Matchmaking().RequestLobbyList(Listed.Bind<FOnRequestLobbyListCallback>());
    // An answer would arrive on a later frame, so the recorders would be empty here in any case.
    // The ticks give a wrongly queued task the time to report.
    TickFrames(10);
    EXPECT_TRUE(Created.Heard.empty() && Joined.Heard.empty() && Listed.Heard.empty());
    for (const FSteamSimCall& Call : Sim.GetCalls())
        EXPECT_NE(Call.Interface, "ISteamMatchmaking") << Call.Method;
}

// Row is a reference template argument, so each call description makes a task type of its own. The
// task is built with null pointers and empty functions because it is only asked for its name and
// is never queued or run.
template <const auto& Row, typename TCallback>
FString TaskNameOf()
{
    return TOnlineAsyncTaskQuillonCall<Row, TCallback>(nullptr, 1.0f, nullptr, {}, {}).GetTaskName();
}

TEST(MatchmakingTaskNames, AreTheReportedNames)
{
    using namespace MatchmakingCalls;
    // The names are compared in full and do not follow one pattern: only the create task has
    // "Matchmaking" in its name. Deriving them all by one rule would change a reported name.
    EXPECT_EQ((TaskNameOf<CreateLobby, FOnCreateLobbyCallback>()), "FOnlineAsyncTaskQuillonMatchmakingCreateLobby");
    EXPECT_EQ((TaskNameOf<JoinLobby, FOnJoinLobbyCallback>()), "FOnlineAsyncTaskQuillonJoinLobby");
    EXPECT_EQ((TaskNameOf<RequestLobbyList, FOnRequestLobbyListCallback>()), "FOnlineAsyncTaskQuillonRequestLobbyList");
}
}
