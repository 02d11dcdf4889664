/*
 * Decides which objects a package may hold and tears down a package with everything in it, finding
 * its members by their outermost object.
 */
#include "serialization/PackageObjects.h"
#include "object/Class.h"
#include "object/GarbageCollection.h"
#include "object/ObjectArray.h"
#include <algorithm>

bool PackageObjects::IsSavableClass(const UClass* Class)
{
    return Class && !Class->IsChildOf(UStruct::StaticClass()) && !Class->IsChildOf(UEnum::StaticClass()) &&
           !Class->IsChildOf(UPackage::StaticClass());
}

bool PackageObjects::IsSavable(const UObject* Object)
{
    return !Object->IsTemplate() && IsSavableClass(Object->GetClass());
}

namespace
{
int32 Depth(const UObject* Object)
{
    int32 Result = 0;
    for (const UObject* O = Object->GetOuter(); O; O = O->GetOuter())
        ++Result;
    return Result;
}
}

void PackageObjects::DestroyPackage(UPackage* Package)
{
    // Gathered first and destroyed afterwards, so the object array is not changed while it is
    // being walked.
    std::vector<std::pair<int32, UObject*>> Doomed;
    ObjectArray::ForEachObject([&](UObject* Object) {
        if (Object->GetOutermost() == Package)
            Doomed.emplace_back(Depth(Object), Object);
    });
    // Deepest first: with Walk inside Hero inside the package, the depths 2, 1 and 0 put the
    // package last, so no object outlives its outer.
    std::stable_sort(Doomed.begin(), Doomed.end(), [](const auto& A, const auto& B) { return A.first > B.first; });
    for (auto& [ObjectDepth, Object] : Doomed)
    {
        Object->MarkAsGarbage();
        FGarbageCollector::DestroyObject(Object);
    }
}
