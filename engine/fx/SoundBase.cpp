/*
 * Exposes a sound's duration to reflection, as property and getter.
 */
#include "fx/SoundBase.h"

VCLASS_REFLECT(USoundBase, "/Script/Engine")
{
    B.Property("Duration", &USoundBase::Duration);
    B.Function("GetDuration", &USoundBase::GetDuration, FUNC_BlueprintCallable | FUNC_BlueprintPure);
}
