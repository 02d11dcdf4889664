#pragma once
// Notify states that keep an effect attached to the render component for their span. The effect
// spawned at the begin is tagged with the notify's object name, so the end finds it again among
// the component's children, and several instances sharing the notify end only their own. At the
// end it is destroyed (bDestroyAtEnd) or deactivated, and then goes once it has finished.
#include "KestrixAnimNotifyState.h"
#include "KestrixEffectNotify.h"
#include "fx/NiagaraSystem.h"
#include "fx/ParticleSystem.h"

class UKestrixNotifyState_ParticleEffect : public TKestrixEffectNotify<UKestrixAnimNotifyState, UParticleSystem>
{
    VCLASS(UKestrixNotifyState_ParticleEffect, UKestrixAnimNotifyState)
public:
    UKestrixNotifyState_ParticleEffect() = default;

    bool bDestroyAtEnd = false;

    void OnNotifyBegin_Implementation(UKestrixAnimInstance* OwningInstance) const override;
    void OnNotifyEnd_Implementation(UKestrixAnimInstance* OwningInstance) const override;
};

class UKestrixNotifyState_NiagaraEffect : public TKestrixEffectNotify<UKestrixAnimNotifyState, UNiagaraSystem>
{
    VCLASS(UKestrixNotifyState_NiagaraEffect, UKestrixAnimNotifyState)
public:
    UKestrixNotifyState_NiagaraEffect() = default;

    bool bDestroyAtEnd = false;

    void OnNotifyBegin_Implementation(UKestrixAnimInstance* OwningInstance) const override;
    void OnNotifyEnd_Implementation(UKestrixAnimInstance* OwningInstance) const override;
};
