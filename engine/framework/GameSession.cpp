/*
 * Approves every login in the base class by returning an empty reason.
 */
#include "framework/GameSession.h"
#include "object/Reflection.h"

VCLASS_REFLECT(AGameSession, "/Script/Engine") {}

FString AGameSession::ApproveLogin(const FString& Options)
{
    return FString();
}
