/*
 * Registers the particle types, exposing the looping test as IsImmortal and the component's asset
 * as its template.
 */
#include "fx/ParticleSystem.h"

VCLASS_REFLECT(UParticleSystem, "/Script/Engine")
{
    B.Function("IsImmortal", &UParticleSystem::IsImmortal, FUNC_BlueprintCallable | FUNC_BlueprintPure);
}

VCLASS_REFLECT(UParticleSystemComponent, "/Script/Engine")
{
    B.Function("GetTemplate", &UParticleSystemComponent::GetTemplate, FUNC_BlueprintCallable | FUNC_BlueprintPure);
    B.Function("SetTemplate", &UParticleSystemComponent::SetTemplate, {"NewTemplate"});
}
