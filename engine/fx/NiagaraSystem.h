/*
 * Gives Niagara-typed access to the asset pointer held by the base component.
 */
#pragma once
// Niagara systems and the component that runs one.
#include "fx/FXSystem.h"

class UNiagaraSystem : public UFXSystemAsset
{
    VCLASS(UNiagaraSystem, UFXSystemAsset)
public:
    UNiagaraSystem() = default;
};

class UNiagaraComponent : public UFXSystemComponent
{
    VCLASS(UNiagaraComponent, UFXSystemComponent)
public:
    UNiagaraComponent() = default;

    // The cast is unchecked, and the base setter accepts other asset types.
    UNiagaraSystem* GetAsset() const { return static_cast<UNiagaraSystem*>(Asset); }
    void SetAsset(UNiagaraSystem* NewAsset) { Asset = NewAsset; }
};
