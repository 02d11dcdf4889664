#pragma once
// Subsystems: objects created with their outer (a game instance), one per concrete subclass
// whose default object agrees to be created, initialised in class registration order (a
// dependency first when asked) and deinitialised in reverse order.
#include "object/Class.h"
#include <vector>

class UGameInstance;
class USubsystem;

class FSubsystemCollectionBase
{
public:
    // Creates one subsystem of every concrete subclass of BaseType that should be created.
    void Initialize(UObject* InOuter, UClass* InBaseType);
    void Deinitialize();
    bool IsInitialized() const { return Outer != nullptr; }

    // From a subsystem's Initialize: makes sure another subsystem is initialised first.
    // Null when the class is not a concrete subclass of the base or declines to be created.
    USubsystem* InitializeDependency(UClass* SubsystemClass);
    template <typename T>
    T* InitializeDependency() { return static_cast<T*>(InitializeDependency(T::StaticClass())); }

    // The subsystem of exactly this class, or null.
    USubsystem* GetSubsystem(UClass* SubsystemClass) const;
    // Every live subsystem, in initialisation order.
    const std::vector<USubsystem*>& GetSubsystems() const { return Initialized; }

    void AddReferencedObjects(FReferenceCollector& Collector);

private:
    USubsystem* AddAndInitialize(UClass* SubsystemClass);
    bool IsCandidate(UClass* SubsystemClass) const;
    UObject* Outer = nullptr;
    UClass* BaseType = nullptr;
    std::vector<USubsystem*> Initialized;
    std::vector<UClass*> Declined;
    // Created, inside their Initialize (findable, not yet in the initialisation order).
    std::vector<USubsystem*> InProgress;
};

class USubsystem : public UObject
{
    VCLASS(USubsystem, UObject)
public:
    // Asked of the class's default object before an instance is made.
    virtual bool ShouldCreateSubsystem(UObject* Outer) const { return true; }
    virtual void Initialize(FSubsystemCollectionBase& Collection) {}
    virtual void Deinitialize() {}
};

class UGameInstanceSubsystem : public USubsystem
{
    VCLASS(UGameInstanceSubsystem, USubsystem)
public:
    UGameInstance* GetGameInstance() const;
};
