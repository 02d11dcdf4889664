/*
 * Sets up a world's game mode and decides whether a player may join. PreInitializeComponents
 * spawns the session that PreLogin later asks, so a login before that is refused. The verdict
 * travels in ErrorMessage, through the checks here and then through the event's listeners.
 */
#include "framework/GameModeBase.h"
#include "core/Config.h"
#include "framework/GameSession.h"
#include "framework/World.h"
#include "object/Reflection.h"

VCLASS_REFLECT(AGameModeBase, "/Script/Engine")
{
    B.Property("GameSessionClass", &AGameModeBase::GameSessionClass);
    B.Property("GameSession", &AGameModeBase::GameSession, CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Transient);
}

VCLASS_REFLECT(AGameMode, "/Script/Engine") {}

FGameModeEvents::FGameModePreLoginEvent FGameModeEvents::GameModePreLoginEvent;

namespace
{
const char* const IncompatibleUniqueNetId = "incompatible_unique_net_id";
const char* const NoGameSession = "no_game_session";
}

AGameModeBase::AGameModeBase() : GameSessionClass(AGameSession::StaticClass()) {}

FName AGameModeBase::GetOnlinePlatformName()
{
    FString Name;
    // Name stays empty when the key is absent, which gives None; a valid id of a named platform is
    // then refused by PreLogin.
    GConfig->GetString(OnlinePlatformSection, OnlinePlatformKey, Name, GEngineIni);
    return Name.empty() ? FName() : FName(Name);
}

void AGameModeBase::PreInitializeComponents()
{
    AActor::PreInitializeComponents();
    UWorld* World = GetWorld();
    if (!World)
        return;
    if (!GameSession)
    {
        // A cleared GameSessionClass falls back to the base session, so there is a class to spawn.
        UClass* SessionClass = GameSessionClass.Get() ? GameSessionClass.Get() : AGameSession::StaticClass();
        GameSession = World->SpawnActor<AGameSession>(SessionClass);
    }
    // The first game mode keeps the role; a later one in the same world does not replace it.
    if (!World->GetAuthGameMode())
        World->SetAuthGameMode(this);
}

void AGameModeBase::PreLogin(const FString& Options, const FString& Address, const FUniqueNetIdRepl& UniqueId, FString& ErrorMessage)
{
    // A player without an id is the game's business; an id of another platform can never be
    // checked by this server's platform, so it is refused.
    if (UniqueId.IsValid() && UniqueId.GetType() != GetOnlinePlatformName())
        ErrorMessage = IncompatibleUniqueNetId;
    else if (IsValid(GameSession))
        ErrorMessage = GameSession->ApproveLogin(Options);
    else
        ErrorMessage = NoGameSession;
    // ErrorMessage is passed by reference, so a listener can still refuse an admitted player or
    // clear a refusal.
    FGameModeEvents::GameModePreLoginEvent.Broadcast(this, UniqueId, ErrorMessage);
}
