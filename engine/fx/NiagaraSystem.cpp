/*
 * Registers the Niagara types and exposes the component's asset getter and setter to reflection.
 */
#include "fx/NiagaraSystem.h"

VCLASS_REFLECT(UNiagaraSystem, "/Script/Niagara") {}

VCLASS_REFLECT(UNiagaraComponent, "/Script/Niagara")
{
    B.Function("GetAsset", &UNiagaraComponent::GetAsset, FUNC_BlueprintCallable | FUNC_BlueprintPure);
    B.Function("SetAsset", &UNiagaraComponent::SetAsset, {"InAsset"});
}
