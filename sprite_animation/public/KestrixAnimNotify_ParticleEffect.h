#pragma once
// One-shot notifies that spawn an effect when playback passes them: attached to the render
// component at SocketName with the offsets relative to it, or placed once in the world at the
// socket with the offsets applied. The particle notify spawns a particle system (never an
// immortal one, which would run for ever), the Niagara notify a Niagara system.
#include "KestrixAnimNotify.h"
#include "KestrixEffectNotify.h"
#include "fx/NiagaraSystem.h"
#include "fx/ParticleSystem.h"

class UKestrixAnimNotify_ParticleEffect : public TKestrixEffectNotify<UKestrixAnimNotify, UParticleSystem>
{
    VCLASS(UKestrixAnimNotify_ParticleEffect, UKestrixAnimNotify)
public:
    UKestrixAnimNotify_ParticleEffect() = default;

    bool bAttached = true;

    void OnReceiveNotify_Implementation(UKestrixAnimInstance* OwningInstance) const override;
};

class UKestrixAnimNotify_NiagaraEffect : public TKestrixEffectNotify<UKestrixAnimNotify, UNiagaraSystem>
{
    VCLASS(UKestrixAnimNotify_NiagaraEffect, UKestrixAnimNotify)
public:
    UKestrixAnimNotify_NiagaraEffect() = default;

    bool bAttached = true;

    void OnReceiveNotify_Implementation(UKestrixAnimInstance* OwningInstance) const override;
};
