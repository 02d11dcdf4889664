/*
 * Ties the lifetime of the subsystems and registered objects to the span between Init and
 * Shutdown. Both are reported to the collector along with the world, and the engine loop lists the
 * instance for that same span.
 */
#include "framework/GameInstance.h"
#include "framework/EngineLoop.h"
#include "framework/World.h"
#include "framework/ArrayUtil.h"
#include "object/GarbageCollection.h"
#include "object/Reflection.h"
#include <algorithm>

VCLASS_REFLECT(UGameInstance, "/Script/Engine") {}

void UGameInstance::Init()
{
    if (bInitialized)
        return;
    // Set before the subsystems start, so a subsystem that calls Init again returns at once.
    bInitialized = true;
    FEngineLoop::Get().AddGameInstance(this);
    Subsystems.Initialize(this, UGameInstanceSubsystem::StaticClass());
}

void UGameInstance::Shutdown()
{
    if (!bInitialized)
        return;
    // Subsystems go first, while the objects they registered are still referenced.
    Subsystems.Deinitialize();
    ReferencedObjects.clear();
    FEngineLoop::Get().RemoveGameInstance(this);
    bInitialized = false;
}

void UGameInstance::RegisterReferencedObject(UObject* Obj)
{
    if (IsValid(Obj))
        AddUniqueItem(ReferencedObjects, Obj);
}

void UGameInstance::UnregisterReferencedObject(UObject* Obj)
{
    std::erase(ReferencedObjects, Obj);
}

bool UGameInstance::IsReferencedObjectRegistered(const UObject* Obj) const
{
    return Obj && ContainsItem(ReferencedObjects, const_cast<UObject*>(Obj));
}

void UGameInstance::AddReferencedObjects(FReferenceCollector& Collector)
{
    Subsystems.AddReferencedObjects(Collector);
    Collector.AddReferencedObjects(ReferencedObjects);
    // Entries that are null after the collector's pass are dropped.
    std::erase(ReferencedObjects, nullptr);
    Collector.AddReferencedObject(World);
}
