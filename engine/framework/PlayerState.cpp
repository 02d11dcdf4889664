/*
 * Publishes the player's net id and name to reflection, readable but not writable from Blueprint.
 */
#include "framework/PlayerState.h"
#include "object/Reflection.h"

VCLASS_REFLECT(APlayerState, "/Script/Engine")
{
    B.Property("UniqueId", &APlayerState::UniqueId, CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    B.Property("PlayerName", &APlayerState::PlayerName, CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}
