/*
 * Creates, tracks and tears down the subsystems of one outer object. Initialize gathers the
 * eligible classes and passes each to AddAndInitialize, which is also where a dependency request
 * from a running subsystem ends up. An instance sits in InProgress during its own Initialize and
 * moves to Initialized afterwards, so dependencies land earlier in that list and are torn down
 * later.
 */
#include "framework/Subsystem.h"
#include "framework/GameInstance.h"
#include "framework/ArrayUtil.h"
#include "object/GarbageCollection.h"
#include "object/ObjectArray.h"
#include "object/Reflection.h"
#include <algorithm>

VCLASS_REFLECT(USubsystem, "/Script/Engine")
{
    B.ClassFlags(CLASS_Abstract);
}

VCLASS_REFLECT(UGameInstanceSubsystem, "/Script/Engine")
{
    B.ClassFlags(CLASS_Abstract);
}

UGameInstance* UGameInstanceSubsystem::GetGameInstance() const
{
    return Cast<UGameInstance>(GetOuter());
}

void FSubsystemCollectionBase::Initialize(UObject* InOuter, UClass* InBaseType)
{
    // A collection that already has an outer ignores further calls until Deinitialize resets it.
    if (Outer || !InOuter || !InBaseType)
        return;
    Outer = InOuter;
    BaseType = InBaseType;
    // The object table holds classes in the order they were made: parents before children,
    // native classes in registration order, script classes as they were built.
    std::vector<UClass*> Candidates;
    // Candidates are gathered before any is created, because creating subsystems adds objects to
    // the table being walked.
    ObjectArray::ForEachObject([&](UObject* Obj) {
        if (UClass* Class = Cast<UClass>(Obj); Class && IsCandidate(Class))
            Candidates.push_back(Class);
    });
    for (UClass* Class : Candidates)
        AddAndInitialize(Class);
}

bool FSubsystemCollectionBase::IsCandidate(UClass* SubsystemClass) const
{
    return SubsystemClass && BaseType && IsValid(SubsystemClass) && SubsystemClass->IsChildOf(BaseType) &&
           !SubsystemClass->HasAnyClassFlags(CLASS_Abstract) && SubsystemClass->ClassConstructor;
}

USubsystem* FSubsystemCollectionBase::InitializeDependency(UClass* SubsystemClass)
{
    return IsCandidate(SubsystemClass) ? AddAndInitialize(SubsystemClass) : nullptr;
}

USubsystem* FSubsystemCollectionBase::AddAndInitialize(UClass* SubsystemClass)
{
    if (USubsystem* Existing = GetSubsystem(SubsystemClass))
        return Existing;
    // Remembers a refusal, so the default object is asked only once per class until Deinitialize
    // clears the list.
    if (ContainsItem(Declined, SubsystemClass))
        return nullptr;
    const USubsystem* Defaults = Cast<USubsystem>(SubsystemClass->GetDefaultObject());
    if (!Defaults || !Defaults->ShouldCreateSubsystem(Outer))
    {
        Declined.push_back(SubsystemClass);
        return nullptr;
    }
    USubsystem* Subsystem = NewObject<USubsystem>(Outer, SubsystemClass);
    if (!Subsystem)
        return nullptr;
    // Findable from here on: if A asks for B and B asks for A, B gets the partly initialised A
    // back instead of endless recursion. The list then ends up as B, A.
    InProgress.push_back(Subsystem);
    Subsystem->Initialize(*this);
    std::erase(InProgress, Subsystem);
    Initialized.push_back(Subsystem);
    return Subsystem;
}

void FSubsystemCollectionBase::Deinitialize()
{
    while (!Initialized.empty())
    {
        USubsystem* Subsystem = Initialized.back();
        // Removed before its own Deinitialize, so it can no longer be looked up, while the
        // subsystems initialised before it still can.
        Initialized.pop_back();
        Subsystem->Deinitialize();
        Subsystem->MarkAsGarbage();
    }
    Declined.clear();
    Outer = nullptr;
    BaseType = nullptr;
}

USubsystem* FSubsystemCollectionBase::GetSubsystem(UClass* SubsystemClass) const
{
    // Matches the exact class only; asking for a base class does not find a derived subsystem.
    for (const auto* List : {&Initialized, &InProgress})
        for (USubsystem* Subsystem : *List)
            if (Subsystem && Subsystem->GetClass() == SubsystemClass)
                return Subsystem;
    return nullptr;
}

void FSubsystemCollectionBase::AddReferencedObjects(FReferenceCollector& Collector)
{
    Collector.AddReferencedObjects(Initialized);
    Collector.AddReferencedObjects(InProgress);
    std::erase(Initialized, nullptr);
    std::erase(InProgress, nullptr);
}
