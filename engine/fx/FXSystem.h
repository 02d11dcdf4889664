#pragma once
// What particle and Niagara effects share. An effect asset runs for its duration, or until it is
// deactivated when it has none (a looping effect); its component then finishes, and one made to
// be destroyed when finished is destroyed then.
#include "framework/ActorComponent.h"
#include "object/Reflection.h"

class UFXSystemAsset : public UObject
{
    VCLASS(UFXSystemAsset, UObject)
public:
    UFXSystemAsset() = default;

    // Seconds one run lasts; 0 or less loops until the component is deactivated.
    float Duration = 1.f;

    bool IsLooping() const { return Duration <= 0.f; }
};

class UFXSystemComponent : public UPrimitiveComponent
{
    VCLASS(UFXSystemComponent, UPrimitiveComponent)
public:
    UFXSystemComponent();

    bool bAutoDestroy = false;

    UFXSystemAsset* GetFXSystemAsset() const { return Asset; }
    void SetFXSystemAsset(UFXSystemAsset* NewAsset) { Asset = NewAsset; }
    // Seconds since the last activation.
    float GetAge() const { return Age; }

    void Activate(bool bReset = false) override;
    // Finishes the effect at once.
    void Deactivate() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

protected:
    UFXSystemAsset* Asset = nullptr;

private:
    float Age = 0.f;
};
