#pragma once
// The layout of a package file: a summary (magic, file version, custom-version table, imports,
// exports), then each export's data in export order.
//
// Object references inside export data are 32-bit package indices: 0 is null, k > 0 the export
// k - 1, k < 0 the import -k - 1. An export's outer is 0 for the package itself or an earlier
// export.
#include "core/Name.h"
#include "serialization/CustomVersion.h"
#include <vector>

class FArchive;

struct FPackageExport
{
    FString ClassPath;
    FName ObjectName;
    int32 OuterIndex = 0;
    int32 DataSize = 0;
};

struct FPackageSummary
{
    FCustomVersionContainer CustomVersions;
    std::vector<FString> Imports;  // object paths
    std::vector<FPackageExport> Exports;
};

namespace PackageFile
{
inline constexpr uint32 Magic = 0x4B504C56;  // "VLPK" on disk
inline constexpr int32 FileVersion = 1;

void WriteSummary(FArchive& Ar, FPackageSummary& Summary);
// Reads and checks the summary: every count is bounded by the bytes left, every outer index
// names the package or an earlier export. False with a reason in OutError otherwise.
bool ReadSummary(FArchive& Ar, FPackageSummary& Summary, FString& OutError);
}
