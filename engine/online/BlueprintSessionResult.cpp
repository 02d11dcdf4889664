/*
 * Reflects the struct under its script path, listing no members.
 */
#include "online/BlueprintSessionResult.h"

VSTRUCT_REFLECT(FBlueprintSessionResult, "/Script/OnlineSubsystem")
{
}
