/*
 * Checks how a game mode decides on a login before the player joins. PreLogin compares the
 * platform of the player's id with the configured one, asks the game session for approval and
 * reports the outcome through its Error argument, where an empty string means accepted. A listener
 * on the pre-login event counts the attempts.
 */
#include "framework/GameModeBase.h"
#include "framework/GameSession.h"
#include "framework/World.h"
#include "object/Reflection.h"
#include "testing/EngineTest.h"

class ATestGameSession : public AGameSession
{
    VCLASS(ATestGameSession, AGameSession)
public:
    FString ApproveLogin(const FString& Options) override { return Options == "full" ? "Server full." : FString(); }
};

VCLASS_REFLECT(ATestGameSession, "/Script/FrameworkTests") {}

class GameModeTest : public FEngineFixture
{
protected:
    // Makes Steam the expected platform, which is why the id of type "Null" is turned down below.
    FString GetConfigText() const override { return "[OnlineSubsystem]\nDefaultPlatformService=Steam\n"; }
};

TEST_F(GameModeTest, PreLoginChecksThePlatformThenAsksTheSession)
{
    // Spawning is deferred because the session class must be set before FinishSpawning; the
    // session is already there right after it.
    auto* GameMode = World->SpawnActorDeferred<AGameModeBase>(AGameModeBase::StaticClass());
    GameMode->GameSessionClass = ATestGameSession::StaticClass();
    GameMode->FinishSpawning(FTransform());
    EXPECT_EQ(World->GetAuthGameMode(), GameMode);
    ASSERT_TRUE(Cast<ATestGameSession>(GameMode->GetGameSession()));

    std::vector<FString> Broadcast;
    // The lambda captures a local by reference, so it must be removed before the test returns.
    FDelegateHandle Handle = FGameModeEvents::GameModePreLoginEvent.AddLambda(
        [&](AGameModeBase* Mode, const FUniqueNetIdRepl&, FString& Error) { Broadcast.push_back(Error); });

    struct FCase
    {
        FString Options;
        FUniqueNetIdRepl Id;
        FString Expected;
    };
    const std::vector<FCase> Cases = {
        {"", FUniqueNetIdRepl("Steam", "76561197960287930"), ""},
        {"", FUniqueNetIdRepl(), ""},
        {"full", FUniqueNetIdRepl("Steam", "76561197960287930"), "Server full."},
        {"", FUniqueNetIdRepl("Null", "player-1"), "incompatible_unique_net_id"},
    };
    for (const FCase& Case : Cases)
    {
        // A leftover text shows that PreLogin also resets Error when the login is accepted.
        FString Error = "stale";
        GameMode->PreLogin(Case.Options, "127.0.0.1", Case.Id, Error);
        EXPECT_EQ(Error, Case.Expected) << Case.Options << " " << Case.Id.GetType().ToString();
    }
    FGameModeEvents::GameModePreLoginEvent.Remove(Handle);
    // The event fires once per attempt, refused ones included: four cases, four broadcasts.
    EXPECT_EQ(Broadcast.size(), Cases.size());
}
