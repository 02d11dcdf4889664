/*
 * Writes and reads the summary at the front of a package file, with the fields in the same order
 * both ways. Reading checks as it goes: magic, then file version, then the three tables, and last
 * whether the export data fits in the bytes that remain. On success the archive stands at the
 * first byte of export data, which the loader relies on.
 */
#include "serialization/PackageFile.h"
#include "serialization/Archive.h"

namespace
{
void SerializeGuid(FArchive& Ar, FGuid& Guid)
{
    Ar << Guid.A << Guid.B << Guid.C << Guid.D;
}

// The least bytes each entry takes on disk, so that a count can be checked against what is left.
constexpr int64 MinCustomVersionBytes = 16 + 4;
// An empty path still takes its four-byte count.
constexpr int64 MinImportBytes = 4;
// Two string counts, for the class path and the name, then the outer index and the data size.
constexpr int64 MinExportBytes = 4 + 4 + 4 + 4;

template <typename T, typename F>
void WriteList(FArchive& Ar, std::vector<T>& List, F&& WriteOne)
{
    int32 Count = static_cast<int32>(List.size());
    Ar << Count;
    for (T& Entry : List)
        WriteOne(Entry);
}

template <typename T, typename F>
bool ReadList(FArchive& Ar, int64 MinEntryBytes, std::vector<T>& List, F&& ReadOne)
{
    int32 Count = 0;
    // Checked before the resize, so a corrupt count such as INT32_MAX fails here instead of asking
    // for a huge allocation.
    if (!Ar.ReadCount(Count, MinEntryBytes))
        return false;
    List.resize(static_cast<size_t>(Count));
    for (T& Entry : List)
        if (!ReadOne(Entry) || Ar.IsError())
            return false;
    return true;
}

void SerializeExport(FArchive& Ar, FPackageExport& Export)
{
    Ar << Export.ClassPath << Export.ObjectName << Export.OuterIndex << Export.DataSize;
}

bool ReadTables(FArchive& Ar, FPackageSummary& Summary)
{
    std::vector<FCustomVersion> Versions;
    const bool bVersions = ReadList(Ar, MinCustomVersionBytes, Versions, [&](FCustomVersion& V) {
        SerializeGuid(Ar, V.Key);
        Ar << V.Version;
        return true;
    });
    if (!bVersions)
        return false;
    for (const FCustomVersion& V : Versions)
        Summary.CustomVersions.SetVersion(V.Key, V.Version);
    if (!ReadList(Ar, MinImportBytes, Summary.Imports, [&](FString& Path) { Ar << Path; return true; }))
        return false;
    int32 Index = 0;
    return ReadList(Ar, MinExportBytes, Summary.Exports, [&](FPackageExport& Export) {
        SerializeExport(Ar, Export);
        // The export at position 2 may name outer 0, 1 or 2, that is the package or one of the two
        // exports before it; 3 would be itself. This also rules out cycles of outers.
        const bool bOuterBefore = Export.OuterIndex >= 0 && Export.OuterIndex <= Index++;
        return bOuterBefore && Export.DataSize >= 0 && !Export.ObjectName.IsNone();
    });
}

bool DataFits(const FArchive& Ar, const FPackageSummary& Summary)
{
    // Summed in 64 bits, since two sizes near INT32_MAX would already overflow 32.
    int64 Total = 0;
    for (const FPackageExport& Export : Summary.Exports)
        Total += Export.DataSize;
    return Total <= Ar.RemainingBytes();
}
}

void PackageFile::WriteSummary(FArchive& Ar, FPackageSummary& Summary)
{
    uint32 FileMagic = Magic;
    int32 Version = FileVersion;
    Ar << FileMagic << Version;
    std::vector<FCustomVersion> Versions = Summary.CustomVersions.GetAll();
    WriteList(Ar, Versions, [&](FCustomVersion& V) {
        SerializeGuid(Ar, V.Key);
        Ar << V.Version;
    });
    WriteList(Ar, Summary.Imports, [&](FString& Path) { Ar << Path; });
    WriteList(Ar, Summary.Exports, [&](FPackageExport& Export) { SerializeExport(Ar, Export); });
}

bool PackageFile::ReadSummary(FArchive& Ar, FPackageSummary& Summary, FString& OutError)
{
    uint32 FileMagic = 0;
    int32 Version = 0;
    Ar << FileMagic << Version;
    // A file shorter than these eight bytes leaves the archive in error and gets the same message
    // as a wrong magic.
    if (Ar.IsError() || FileMagic != Magic)
    {
        OutError = "not a package file";
        return false;
    }
    if (Version != FileVersion)
    {
        OutError = "file version " + std::to_string(Version) + " is not supported";
        return false;
    }
    // The order matters: DataFits compares against the bytes left after the tables, so they must
    // have been read first.
    if (!ReadTables(Ar, Summary) || !DataFits(Ar, Summary))
    {
        OutError = "the file is truncated or corrupt";
        return false;
    }
    return true;
}
