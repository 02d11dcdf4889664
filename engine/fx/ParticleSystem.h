#pragma once
// Particle systems and the component that runs one.
#include "fx/FXSystem.h"

class UParticleSystem : public UFXSystemAsset
{
    VCLASS(UParticleSystem, UFXSystemAsset)
public:
    UParticleSystem() = default;

    // Never finishes by itself: spawned once and left alone it would run for ever.
    bool IsImmortal() const { return IsLooping(); }
};

class UParticleSystemComponent : public UFXSystemComponent
{
    VCLASS(UParticleSystemComponent, UFXSystemComponent)
public:
    UParticleSystemComponent() = default;

    UParticleSystem* GetTemplate() const { return static_cast<UParticleSystem*>(Asset); }
    void SetTemplate(UParticleSystem* NewTemplate) { Asset = NewTemplate; }
};
