#pragma once
// The archives that move export data in and out of a package file: they map object references
// to package indices (see PackageFile.h) and back.
#include "serialization/MemoryArchive.h"
#include <unordered_map>

class FPackageSaveArchive : public FMemoryWriter
{
public:
    FPackageSaveArchive(std::vector<uint8>& InBytes, const std::vector<UObject*>& InExports);

    using FArchive::operator<<;
    FArchive& operator<<(UObject*& Value) override;
    // The paths of the objects outside the package that the data refers to, by import index.
    const std::vector<FString>& GetImports() const { return Imports; }

private:
    int32 IndexOf(UObject* Object);
    std::unordered_map<const UObject*, int32> ExportIndices;
    std::unordered_map<FString, int32> ImportIndices;
    std::vector<FString> Imports;
};

class FPackageLoadArchive : public FMemoryReader
{
public:
    FPackageLoadArchive(const uint8* InData, int64 InNum, const std::vector<UObject*>& InExports,
                        const std::vector<UObject*>& InImports);

    using FArchive::operator<<;
    // An index that names no export or import puts the archive in error.
    FArchive& operator<<(UObject*& Value) override;

private:
    const std::vector<UObject*>& Exports;
    const std::vector<UObject*>& Imports;
};
