#include "QuillonGameMode.h"
#include "framework/GameSession.h"
#include "object/Reflection.h"

VCLASS_REFLECT(AQuillonGameMode, "/Script/Quillon") {}

namespace
{
// A game mode without a session has no one to approve a login, so the player is refused, as the
// engine's own pre-login does.
const char* const NoGameSession = "no_game_session";
}

void AQuillonGameMode::PreLogin(const FString& Options, const FString& Address, const FUniqueNetIdRepl& UniqueId,
                                FString& ErrorMessage)
{
    ErrorMessage = IsValid(GameSession) ? GameSession->ApproveLogin(Options) : FString(NoGameSession);
    FGameModeEvents::GameModePreLoginEvent.Broadcast(this, UniqueId, ErrorMessage);
}
