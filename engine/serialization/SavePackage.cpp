/*
 * Saves objects in two passes over memory: the exports' data goes into one buffer, then the
 * summary and that data are joined in a second one, which is written to disk. The data must come
 * first because sizes, imports and custom versions are known only once every object has been
 * serialized. The order chosen by CollectExports is used both for the archive's indices and for
 * the export table, so the two agree. Nothing reaches the disk until all steps before have
 * succeeded.
 */
#include "object/Class.h"
#include "object/ObjectArray.h"
#include "serialization/FileHelper.h"
#include "serialization/Package.h"
#include "serialization/PackageArchives.h"
#include "serialization/PackageFile.h"
#include "serialization/PackageObjects.h"
#include "serialization/StructuredArchive.h"
#include <unordered_set>

namespace
{
bool CheckSavable(const std::vector<UObject*>& Objects, FString& OutError)
{
    for (UObject* Object : Objects)
    {
        if (!IsValid(Object))
        {
            OutError = "a null or destroyed object was given";
            return false;
        }
        if (!PackageObjects::IsSavable(Object))
        {
            OutError = Object->GetPathName() + " is a type, package or class default object, which packages do not hold";
            return false;
        }
    }
    return true;
}

// The given objects and every object inside them, outers before what they hold.
std::vector<UObject*> CollectExports(const std::vector<UObject*>& Objects)
{
    const std::unordered_set<const UObject*> Given(Objects.begin(), Objects.end());
    std::vector<UObject*> Candidates(Objects.begin(), Objects.end());
    ObjectArray::ForEachObject([&](UObject* Object) {
        // Given objects are already candidates. They skip the transient test, which applies only
        // to objects found through their outers.
        if (Given.count(Object) || !IsValid(Object) || Object->HasAnyFlags(RF_Transient))
            return;
        // The climb stops at a transient outer, so what lies inside a transient object is left out
        // even when a given object is further up.
        for (const UObject* Outer = Object->GetOuter(); Outer && !Outer->HasAnyFlags(RF_Transient); Outer = Outer->GetOuter())
            if (Given.count(Outer))
            {
                Candidates.push_back(Object);
                return;
            }
    });
    const std::unordered_set<const UObject*> Included(Candidates.begin(), Candidates.end());
    std::vector<UObject*> Ordered;
    std::unordered_set<const UObject*> Emitted;
    // The lambda receives itself as Self because it cannot name itself. Given {Walk, Hero} with
    // Walk inside Hero, Walk first emits Hero, and the later turn of Hero does nothing, leaving
    // Hero, Walk.
    auto Emit = [&](auto& Self, UObject* Object) -> void {
        // Also drops an object the caller listed twice.
        if (!Emitted.insert(Object).second)
            return;
        if (Included.count(Object->GetOuter()))
            Self(Self, Object->GetOuter());
        Ordered.push_back(Object);
    };
    for (UObject* Object : Candidates)
        Emit(Emit, Object);
    return Ordered;
}

bool SerializeExports(FPackageSaveArchive& Ar, const std::vector<UObject*>& Exports, FPackageSummary& Summary, FString& OutError)
{
    std::unordered_map<const UObject*, int32> Indices;
    for (UObject* Object : Exports)
    {
        const int64 Start = Ar.Tell();
        FStructuredArchiveRecord Record(Ar);
        Object->Serialize(Record);
        const int64 Size = Ar.Tell() - Start;
        // The size must fit the 32-bit DataSize field of the export table.
        if (Ar.IsError() || Size > INT32_MAX)
        {
            OutError = "the data of " + Object->GetPathName() + " could not be written";
            return false;
        }
        // Outers come first, so an outer inside the package already has its index.
        const auto Outer = Indices.find(Object->GetOuter());
        FPackageExport Export;
        Export.ClassPath = Object->GetClass()->GetPathName();
        Export.ObjectName = Object->GetFName();
        // An outer that is not being saved becomes 0, so the object sits directly in the package
        // after loading.
        Export.OuterIndex = Outer == Indices.end() ? 0 : Outer->second;
        Export.DataSize = static_cast<int32>(Size);
        Summary.Exports.push_back(Export);
        // Taken after the push, so the first export gets 1, matching the numbering inside
        // FPackageSaveArchive.
        Indices[Object] = static_cast<int32>(Summary.Exports.size());
    }
    Summary.Imports = Ar.GetImports();
    Summary.CustomVersions = Ar.GetCustomVersions();
    return true;
}
}

bool SavePackage(const FString& Path, const std::vector<UObject*>& Objects, FString& OutError,
                 const FCustomVersionContainer& VersionOverrides)
{
    FString Reason;
    const auto Fail = [&](const FString& Why) {
        OutError = "Cannot save " + Path + ": " + Why;
        return false;
    };
    if (!CheckSavable(Objects, Reason))
        return Fail(Reason);
    const std::vector<UObject*> Exports = CollectExports(Objects);

    std::vector<uint8> Data;
    FPackageSaveArchive DataAr(Data, Exports);
    // Set before any object is serialized, because the summary takes its version table from this
    // same archive.
    DataAr.SetCustomVersions(VersionOverrides);
    FPackageSummary Summary;
    if (!SerializeExports(DataAr, Exports, Summary, Reason))
        return Fail(Reason);

    std::vector<uint8> File;
    FMemoryWriter FileAr(File);
    PackageFile::WriteSummary(FileAr, Summary);
    FileAr.Serialize(Data.data(), static_cast<int64>(Data.size()));
    return FFileHelper::SaveArrayToFile(File, Path, OutError);
}
