// The game-search subsystem: forwarding functions against the simulated Steam's call log, values
// joined into one text, game ids read back as unsigned decimal, connection details set and
// retrieved through a bounded buffer, and the seven events with their ids as decimal text.
#include "QuillonTestFixture.h"
#include "SteamGameSearch.h"
#include "framework/GameInstance.h"
#include <functional>

namespace
{
using namespace QuillonTestIDs;
using ECode = ESteamGameSearchErrorCode;

// A chat account with the lobby flag, which is the form of a lobby's id, so it can't be mistaken
// for one of the players' ids in the log.
const FSteamID Lobby(CSteamID(300001, CSteamID::ChatFlagLobby, k_EAccountTypeChat, k_EUniversePublic));

class FSteamGameSearchTest : public FQuillonTest
{
public:
    // Public for the rows of the forwarding table.
    USteamGameSearch& Search() const { return *GameInstance->GetSubsystem<USteamGameSearch>(); }
};

// One row of the table: the call to make, the arguments that must reach Steam as the call log
// writes them, and the code that must come back.
struct FForward
{
    const char* Method;  // as the call log names it
    std::function<ECode(USteamGameSearch&)> Call;
    FString Arguments;
    ECode Answer;  // over the default simulated Steam, the rows run in this order
};

// The rows share one simulated Steam and depend on their order. AcceptGame comes before any search
// and fails, the solo search then starts one, and so the lobby search is told that one is already
// running. Moving or adding a row can change the answers of those after it.
std::vector<FForward> Forwards()
{
    using S = USteamGameSearch;
    // A list of values is joined by commas into one text, so "a", "b" and "c" are sent as "a,b,c"
    // and an empty list as an empty text. Kicked is logged as its number, 3, and a game id without
    // digits as 0.
    return {
        {"AddGameSearchParams", [](S& G) { return G.AddGameSearchParams("map", {"a", "b", "c"}); },
         "\"map\", \"a,b,c\"", ECode::OK},
        {"AddGameSearchParams", [](S& G) { return G.AddGameSearchParams("mode", {}); }, "\"mode\", \"\"", ECode::OK},
        {"AcceptGame", [](S& G) { return G.AcceptGame(); }, "", ECode::Failed_No_Search_In_Progress},
        {"SearchForGameSolo", [](S& G) { return G.SearchForGameSolo(1, 4); }, "1, 4", ECode::OK},
        {"SearchForGameWithLobby", [](S& G) { return G.SearchForGameWithLobby(Lobby, 2, 8); },
         Logged(Lobby) + ", 2, 8", ECode::Failed_Search_Already_In_Progress},
        {"DeclineGame", [](S& G) { return G.DeclineGame(); }, "", ECode::OK},
        {"EndGameSearch", [](S& G) { return G.EndGameSearch(); }, "", ECode::OK},
        {"SetGameHostParams", [](S& G) { return G.SetGameHostParams("region", {"eu"}); }, "\"region\", \"eu\"",
         ECode::OK},
        {"RequestPlayersForGame", [](S& G) { return G.RequestPlayersForGame(2, 8, 4); }, "2, 8, 4", ECode::OK},
        {"CancelRequestPlayersForGame", [](S& G) { return G.CancelRequestPlayersForGame(); }, "", ECode::OK},
        {"HostConfirmGameStart", [](S& G) { return G.HostConfirmGameStart("42"); }, "42", ECode::OK},
        {"SubmitPlayerResult", [](S& G) { return G.SubmitPlayerResult("42", Ash, ESteamPlayerResult::Kicked); },
         "42, " + Logged(Ash) + ", 3", ECode::OK},
        {"EndGame", [](S& G) { return G.EndGame("abc"); }, "0", ECode::OK},
    };
}

TEST_F(FSteamGameSearchTest, FunctionsCallSteamOnceAndAnswerItsCode)
{
    EXPECT_EQ(Search().GetSubsystemType(), ESteamSubsystem::GameSearch);
    for (const FForward& Row : Forwards())
    {
        // Cleared for each row, because OnlyCallArguments expects a single call and
        // AddGameSearchParams appears twice in the table.
        Sim.ClearCalls();
        EXPECT_EQ(Row.Call(Search()), Row.Answer) << Row.Method << " " << Row.Arguments;
        EXPECT_EQ(OnlyCallArguments(FString("ISteamGameSearch::") + Row.Method), Row.Arguments) << Row.Method;
    }
    // The simulated Steam's own state confirms that both parameters were stored, the empty one
    // included.
    const FSteamSimGameSearchState State = Sim.GetState().GameSearch;
    EXPECT_EQ(State.SearchParams.at("map"), "a,b,c");
    EXPECT_EQ(State.SearchParams.at("mode"), "");
}

TEST_F(FSteamGameSearchTest, WithoutTheInterfaceEveryFunctionAnswersUnknownError)
{
    Sim.SetInterfaceEnabled(ESteamSimInterface::GameSearch, false);
    // Only the error code is compared here. The rows' own answers and their order don't matter
    // once the interface is gone.
    for (const FForward& Row : Forwards())
        EXPECT_EQ(Row.Call(Search()), ECode::Failed_Unknown_Error) << Row.Method;
    // A marker text: a failed retrieve must leave the caller's string alone rather than empty it.
    FString Details = "kept";
    EXPECT_EQ(Search().SetConnectionDetails("10.0.0.7"), ECode::Failed_Unknown_Error);
    EXPECT_EQ(Search().RetrieveConnectionDetails(User, Details, 64), ECode::Failed_Unknown_Error);
    EXPECT_EQ(Details, "kept");
    // Not even a failed call may be logged, which shows that the functions return before they
    // reach Steam.
    for (const FSteamSimCall& Call : Sim.GetCalls())
        EXPECT_NE(Call.Interface, "ISteamGameSearch") << Call.Method;
}

TEST_F(FSteamGameSearchTest, GameIDsAreReadAsUnsignedDecimal)
{
    struct FCase
    {
        const char* Text;
        const char* Sent;
    };
    // Parsing is decimal, skips leading blanks and a plus sign, and stops at the first character
    // that is not a digit: "  +42x" gives 42 and "0x10" gives 0. A leading zero does not mean
    // octal, so "010" is 10. "-1" wraps round to 2^64 - 1, and text without leading digits gives
    // 0.
    const FCase Cases[] = {
        {"18446744073709551615", "18446744073709551615"},
        {"9223372036854775808", "9223372036854775808"},  // 2^63: the signed parse stopped at 2^63 - 1
        {"76561197960287930", "76561197960287930"},
        {"-1", "18446744073709551615"},  // the bits the signed parse gave
        {"  +42x", "42"},
        {"010", "10"},
        {"0x10", "0"},
        {"abc", "0"},
        {"", "0"},
    };
    // Each text goes through the three functions that take a game id, so they can't drift apart in
    // how they read it. Completed is logged as 5.
    for (const FCase& Case : Cases)
    {
        Sim.ClearCalls();
        Search().HostConfirmGameStart(Case.Text);
        Search().EndGame(Case.Text);
        Search().SubmitPlayerResult(Case.Text, Ash, ESteamPlayerResult::Completed);
        EXPECT_EQ(OnlyCallArguments("ISteamGameSearch::HostConfirmGameStart"), Case.Sent) << '"' << Case.Text << '"';
        EXPECT_EQ(OnlyCallArguments("ISteamGameSearch::EndGame"), Case.Sent) << '"' << Case.Text << '"';
        EXPECT_EQ(OnlyCallArguments("ISteamGameSearch::SubmitPlayerResult"),
                  FString(Case.Sent) + ", " + Logged(Ash) + ", 5");
    }
}

TEST_F(FSteamGameSearchTest, AGameIDFromAnEventGoesBackToSteamUnchanged)
{
    RequestPlayersForGameResultCallback_t Found{};
    Found.Result = k_EResultOK;
    // All bits set is 2^64 - 1, the largest id. The game id is one less, so a mix-up of the two
    // fields would show, and neither would fit a signed 64-bit number.
    Found.SearchID = ~0ull;
    Found.UniqueGameID = ~0ull - 1;
    const auto Event =
        Deliver<FRequestPlayersForGameResultCallback>(Search().RequestPlayersForGameResultDelegate, Found);
    EXPECT_EQ(Event.SearchID, "18446744073709551615") << "all 64 bits, as 20 digits";
    ASSERT_EQ(Event.UniqueGameID, "18446744073709551614");

    Sim.ClearCalls();
    // The event's text is passed back as a script would do it, without any conversion in between.
    EXPECT_EQ(Search().HostConfirmGameStart(Event.UniqueGameID), ECode::OK);
    EXPECT_EQ(Search().EndGame(Event.UniqueGameID), ECode::OK);
    // Compared as numbers in Steam's state, so the trip from number to text and back has lost no
    // bits.
    EXPECT_EQ(Sim.GetState().GameSearch.ConfirmedGames, (std::vector<uint64>{~0ull - 1}));
    EXPECT_EQ(Sim.GetState().GameSearch.EndedGames, (std::vector<uint64>{~0ull - 1}));
}

TEST_F(FSteamGameSearchTest, ConnectionDetailsRoundTripThroughABoundedBuffer)
{
    const FString Details = "caf\xC3\xA9:7777";  // 10 bytes of UTF-8
    EXPECT_EQ(Search().SetConnectionDetails(Details), ECode::OK);
    // The size sent to Steam counts the terminating zero, so the 10 bytes go out as 11.
    EXPECT_EQ(OnlyCallArguments("ISteamGameSearch::SetConnectionDetails"),
              "<63 61 66 c3 a9 3a 37 37 37 37 00>, 11") << "its bytes and the terminating zero";

    FString Out = "kept";
    Sim.ClearCalls();
    EXPECT_EQ(Search().RetrieveConnectionDetails(User, Out, 64), ECode::OK);
    EXPECT_EQ(Out, Details);
    EXPECT_EQ(OnlyCallArguments("ISteamGameSearch::RetrieveConnectionDetails"), Logged(User) + ", ptr, 64");
    // The limit counts bytes, and no place is kept for a terminating zero: a buffer of 3 gives
    // three characters. The cut text still answers OK, so the code alone doesn't tell a caller
    // that something is missing.
    EXPECT_EQ(Search().RetrieveConnectionDetails(User, Out, 3), ECode::OK);
    EXPECT_EQ(Out, "caf") << "never beyond the buffer";

    Out = "kept";
    // Ash has no connection details, so Steam gives another code and the marker text must survive.
    EXPECT_EQ(Search().RetrieveConnectionDetails(Ash, Out, 64), ECode::Failed_No_Host_Available);
    EXPECT_EQ(Out, "kept") << "left as it was on any other answer";
    Sim.ClearCalls();
    // A negative count is sent as a null buffer of size 0. The call still reaches Steam, and the
    // error code is Steam's answer.
    EXPECT_EQ(Search().RetrieveConnectionDetails(User, Out, -5), ECode::Failed_Search_Params_Invalid);
    EXPECT_EQ(Out, "kept");
    // 2^30 is cut to 2^28, the 268435456 in the log, which limits how much memory a script's count
    // can ask for. The result still ends with the details themselves and is not padded to the
    // buffer's size.
    EXPECT_EQ(Search().RetrieveConnectionDetails(User, Out, 1 << 30), ECode::OK);
    EXPECT_EQ(Out, Details);
    EXPECT_EQ(ArgumentsOf("ISteamGameSearch::RetrieveConnectionDetails"),
              (std::vector<FString>{Logged(User) + ", null, 0", Logged(User) + ", ptr, 268435456"}))
        << "script counts pass the shared bound";
}

// Every event is sent as Steam's own structure and read back as the script's record. Neighbouring
// numbers mostly differ, so that a swapped field would be noticed.
TEST_F(FSteamGameSearchTest, EventsRegisterInTheirOrderAndCarryTheirRecords)
{
    // The list is compared in order, so registering the same events in another order would fail
    // too.
    EXPECT_EQ(RegisteredOnInitialize(Search()),
              (std::vector<FString>{"5201", "5202", "5211", "5212", "5213", "5214", "5215"}));

    // The structure is filled by position, so the values must follow the order of Steam's fields.
    // The -2 shows that a negative count is passed on as it is.
    const auto Progress = Deliver<FSearchForGameProgressCallback>(
        Search().SearchForGameProgressDelegate,
        SearchForGameProgressCallback_t{7, k_EResultOK, Lobby.ToCSteamID(), Ash.ToCSteamID(), 30, -2});
    EXPECT_EQ(Progress.SearchID, "7");
    EXPECT_EQ(Progress.Result, ESteamResult::OK);
    EXPECT_EQ(Progress.LobbyID, Lobby);
    EXPECT_EQ(Progress.SteamIDEndedSearch, Ash);
    EXPECT_EQ(Progress.SecondsRemainingEstimate, 30);
    EXPECT_EQ(Progress.PlayersSearching, -2);

    // 2^63 would turn negative if read as signed, so its decimal text shows that the id is treated
    // as unsigned. The final 2 stands for a flag that is set without being exactly 1.
    const auto Result = Deliver<FSearchForGameResultCallback>(
        Search().SearchForGameResultDelegate,
        SearchForGameResultCallback_t{1ull << 63, k_EResultFail, 4, 3, Birch.ToCSteamID(), 2});
    EXPECT_EQ(Result.SearchID, "9223372036854775808");
    EXPECT_EQ(Result.Result, ESteamResult::Fail);
    EXPECT_EQ(Result.CountPlayersInGame, 4);
    EXPECT_EQ(Result.CountAcceptedGame, 3);
    EXPECT_EQ(Result.SteamIDHost, Birch);
    EXPECT_TRUE(Result.bFinalCallback) << "any non-zero byte";

    // Only the search id is checked here, with 9 expected as the text "9".
    EXPECT_EQ(Deliver<FRequestPlayersForGameProgressCallback>(Search().RequestPlayersForGameProgressDelegate,
                                                              RequestPlayersForGameProgressCallback_t{k_EResultOK, 9})
                  .SearchID,
              "9");

    // The player and the lobby are different ids, and the index, totals and team are 1, 6, 5 and
    // 2, so each field can be told from the others.
    RequestPlayersForGameResultCallback_t Found{k_EResultOK, 9, Ash.ToCSteamID(), Lobby.ToCSteamID(),
                                                k_EStatePlayerDeclined, 1, 6, 5, 2, 77};
    const auto Player =
        Deliver<FRequestPlayersForGameResultCallback>(Search().RequestPlayersForGameResultDelegate, Found);
    EXPECT_EQ(Player.SteamIDPlayerFound, Ash);
    EXPECT_EQ(Player.SteamIDLobby, Lobby);
    EXPECT_EQ(Player.PlayerAcceptState, ESteamPlayerAcceptState::PlayerDeclined);
    EXPECT_EQ(Player.PlayerIndex, 1);
    EXPECT_EQ(Player.TotalPlayersFound, 6);
    EXPECT_EQ(Player.TotalPlayersAcceptedGame, 5);
    EXPECT_EQ(Player.SuggestedTeamIndex, 2);
    EXPECT_EQ(Player.UniqueGameID, "77");

    // The last three events carry the game id 77, which must arrive as text in each of them, as it
    // did with the player found above.
    const auto Final = Deliver<FRequestPlayersForGameFinalResultCallback>(
        Search().RequestPlayersForGameFinalResultDelegate,
        RequestPlayersForGameFinalResultCallback_t{k_EResultOK, 9, 77});
    EXPECT_EQ(Final.SearchID, "9");
    EXPECT_EQ(Final.UniqueGameID, "77");
    const auto Submitted = Deliver<FSubmitPlayerResultResultCallback>(
        Search().SubmitPlayerResultResultDelegate,
        SubmitPlayerResultResultCallback_t{k_EResultAccessDenied, 77, Cedar.ToCSteamID()});
    EXPECT_EQ(Submitted.Result, ESteamResult::AccessDenied);
    EXPECT_EQ(Submitted.UniqueGameID, "77");
    EXPECT_EQ(Submitted.SteamIDPlayer, Cedar);
    EXPECT_EQ(Deliver<FEndGameResultCallback>(Search().EndGameResultDelegate, EndGameResultCallback_t{k_EResultOK, 77})
                  .UniqueGameID,
              "77");
}
}  // namespace
