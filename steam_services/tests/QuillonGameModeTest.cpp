// Joining players are judged by the game session alone, whatever their online platform.
#include "QuillonGameMode.h"
#include "framework/GameSession.h"
#include "framework/World.h"
#include "object/Reflection.h"
#include "testing/EngineTest.h"

// Checks that the error text from PreLogin follows the game session's ApproveLogin and not the
// type of the player's id. The session class here refuses only the options "full"; an empty string
// means approval. Each case attaches or removes the session, calls PreLogin and compares the
// error, while a handler on the pre-login event counts the broadcasts.
class AQuillonTestGameSession : public AGameSession
{
    VCLASS(AQuillonTestGameSession, AGameSession)
public:
    FString ApproveLogin(const FString& Options) override { return Options == "full" ? "Server full." : FString(); }
};

VCLASS_REFLECT(AQuillonTestGameSession, "/Script/QuillonTests") {}

namespace
{
class QuillonGameModeTest : public FEngineFixture
{
protected:
    // With Steam as the default platform, the "Null" ids in the cases come from a different one.
    FString GetConfigText() const override { return "[OnlineSubsystem]\nDefaultPlatformService=Steam\n"; }

    AQuillonGameMode* SpawnGameMode()
    {
        // Spawning is deferred so that GameSessionClass is set before FinishSpawning; the test
        // asserts that the resulting session is of that class.
        auto* GameMode = World->SpawnActorDeferred<AQuillonGameMode>(AQuillonGameMode::StaticClass());
        GameMode->GameSessionClass = AQuillonTestGameSession::StaticClass();
        GameMode->FinishSpawning(FTransform());
        return GameMode;
    }
};

TEST_F(QuillonGameModeTest, PreLoginAsksOnlyTheGameSession)
{
    AQuillonGameMode* GameMode = SpawnGameMode();
    std::vector<FString> Broadcast;
    FDelegateHandle Handle = FGameModeEvents::GameModePreLoginEvent.AddLambda(
        [&](AGameModeBase* Mode, const FUniqueNetIdRepl&, FString& Error) {
            EXPECT_EQ(Mode, GameMode);
            Broadcast.push_back(Error);
        });

    struct FCase
    {
        FString Options;
        FUniqueNetIdRepl Id;
        bool bWithSession;
        FString Expected;
    };
    const std::vector<FCase> Cases = {
        {"", FUniqueNetIdRepl("Steam", "76561197960287930"), true, ""},
        {"", FUniqueNetIdRepl("Null", "player-1"), true, ""},
        {"full", FUniqueNetIdRepl("Null", "player-1"), true, "Server full."},
        {"", FUniqueNetIdRepl("Steam", "76561197960287930"), false, "no_game_session"},
    };
    // Kept aside because the loop overwrites GameMode->GameSession, with null in the last case.
    AGameSession* Session = GameMode->GetGameSession();
    ASSERT_TRUE(Cast<AQuillonTestGameSession>(Session));
    for (const FCase& Case : Cases)
    {
        GameMode->GameSession = Case.bWithSession ? Session : nullptr;
        // Approval must clear this text, not merely leave Error alone.
        FString Error = "stale";
        GameMode->PreLogin(Case.Options, "127.0.0.1", Case.Id, Error);
        EXPECT_EQ(Error, Case.Expected) << Case.Options << " " << Case.Id.GetType().ToString();
    }
    // The handler refers to this test's locals, so it must not stay bound once they are gone.
    FGameModeEvents::GameModePreLoginEvent.Remove(Handle);
    EXPECT_EQ(Broadcast.size(), Cases.size());
}
}  // namespace
