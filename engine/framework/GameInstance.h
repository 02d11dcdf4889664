#pragma once
// The game instance: lives for the whole game session, owns its subsystems and keeps the
// objects registered with it (pending latent nodes) alive until they are released.
#include "framework/Subsystem.h"

class UWorld;

class UGameInstance : public UObject
{
    VCLASS(UGameInstance, UObject)
public:
    // Creates and initialises the subsystems; the engine loop knows the instance from here on.
    virtual void Init();
    // Deinitialises the subsystems in reverse order and releases the registered objects.
    virtual void Shutdown();
    bool IsInitialized() const { return bInitialized; }

    USubsystem* GetSubsystemBase(UClass* SubsystemClass) const { return Subsystems.GetSubsystem(SubsystemClass); }
    template <typename T>
    T* GetSubsystem() const { return static_cast<T*>(GetSubsystemBase(T::StaticClass())); }
    template <typename T>
    static T* GetSubsystem(const UGameInstance* GameInstance) { return GameInstance ? GameInstance->GetSubsystem<T>() : nullptr; }
    const std::vector<USubsystem*>& GetSubsystems() const { return Subsystems.GetSubsystems(); }

    // Keeps Obj alive until unregistered (or the instance shuts down). Registering twice keeps one entry.
    void RegisterReferencedObject(UObject* Obj);
    void UnregisterReferencedObject(UObject* Obj);
    bool IsReferencedObjectRegistered(const UObject* Obj) const;

    UWorld* GetWorld() const override { return World; }
    void SetWorld(UWorld* NewWorld) { World = NewWorld; }

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    FSubsystemCollectionBase Subsystems;
    std::vector<UObject*> ReferencedObjects;
    UWorld* World = nullptr;
    bool bInitialized = false;
};
