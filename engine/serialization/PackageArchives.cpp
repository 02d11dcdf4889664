/*
 * Translates object pointers to 32-bit indices while saving and back while loading. The save side
 * numbers the exports up front and collects import paths as references turn up, so its import list
 * is complete only after the last object is written. The load side looks indices up in two lists
 * it does not own, which must outlive it.
 */
#include "serialization/PackageArchives.h"
#include "object/Object.h"

namespace
{
// Transient objects (and whatever lives in the transient package) are never saved, so a
// reference to one would not find it again on load.
bool IsTransient(const UObject* Object)
{
    for (const UObject* O = Object; O; O = O->GetOuter())
        if (O->HasAnyFlags(RF_Transient))
            return true;
    return Object->GetOutermost() == GetTransientPackage();
}
}

FPackageSaveArchive::FPackageSaveArchive(std::vector<uint8>& InBytes, const std::vector<UObject*>& InExports)
    : FMemoryWriter(InBytes)
{
    for (size_t I = 0; I < InExports.size(); ++I)
        ExportIndices[InExports[I]] = static_cast<int32>(I) + 1;
}

int32 FPackageSaveArchive::IndexOf(UObject* Object)
{
    if (!IsValid(Object))
        return 0;
    // Checked before transience, so an object in the export list keeps its index even when it or
    // an outer is transient.
    if (auto Found = ExportIndices.find(Object); Found != ExportIndices.end())
        return Found->second;
    if (IsTransient(Object))
        return 0;
    const FString Path = Object->GetPathName();
    // The first new path gets -1, the next -2; a repeated path keeps the index it already has.
    auto [It, bAdded] = ImportIndices.try_emplace(Path, -static_cast<int32>(Imports.size()) - 1);
    if (bAdded)
        Imports.push_back(Path);
    return It->second;
}

FArchive& FPackageSaveArchive::operator<<(UObject*& Value)
{
    int32 Index = IndexOf(Value);
    *this << Index;
    return *this;
}

FPackageLoadArchive::FPackageLoadArchive(const uint8* InData, int64 InNum, const std::vector<UObject*>& InExports,
                                         const std::vector<UObject*>& InImports)
    : FMemoryReader(InData, InNum), Exports(InExports), Imports(InImports)
{
}

FArchive& FPackageLoadArchive::operator<<(UObject*& Value)
{
    int32 Index = 0;
    *this << Index;
    Value = nullptr;
    // The index is widened before it is negated, because INT32_MIN has no positive 32-bit
    // counterpart.
    if (Index > 0 && Index <= static_cast<int32>(Exports.size()))
        Value = Exports[static_cast<size_t>(Index - 1)];
    else if (Index < 0 && -int64(Index) <= static_cast<int64>(Imports.size()))
        Value = Imports[static_cast<size_t>(-int64(Index) - 1)];
    else if (Index != 0)
        SetError();
    return *this;
}
