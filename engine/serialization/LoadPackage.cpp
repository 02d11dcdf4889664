/*
 * Turns a file's bytes into a live package in fixed stages: read the file and its tables, resolve
 * each export's class, construct the objects, look up the imports, fill in the data, then run
 * PostLoad. The stages share one FPackageLoad, whose Classes and Exports run parallel to
 * Summary.Exports, so one index serves all three. A failure before the package is constructed has
 * nothing to undo; a later one goes through DestroyPackage.
 */
#include "object/Class.h"
#include "serialization/FileHelper.h"
#include "serialization/LinkerVersions.h"
#include "serialization/Package.h"
#include "serialization/PackageArchives.h"
#include "serialization/PackageFile.h"
#include "serialization/PackageObjects.h"
#include "serialization/StructuredArchive.h"
#include <filesystem>
#include <unordered_set>

namespace
{
// One load in progress: the file's bytes and tables, the objects made so far.
struct FPackageLoad
{
    // The export archives read straight out of this buffer, so it must not change until
    // LoadExportData is done.
    std::vector<uint8> Bytes;
    FPackageSummary Summary;
    // Where the summary ends and the first export's data begins.
    int64 DataStart = 0;
    std::vector<UClass*> Classes;
    std::vector<UObject*> Exports;
    std::vector<UObject*> Imports;
};

// Runs before any object is constructed, so an unknown or abstract class fails the load without
// clean-up.
bool ResolveClasses(FPackageLoad& Load, FString& OutError)
{
    for (const FPackageExport& Export : Load.Summary.Exports)
    {
        UClass* Class = FindObject<UClass>(nullptr, Export.ClassPath);
        if (!Class || !PackageObjects::IsSavableClass(Class) || Class->HasAnyClassFlags(CLASS_Abstract))
        {
            OutError = "class " + Export.ClassPath + " of " + Export.ObjectName.ToString() + " is not a loaded, concrete object class";
            return false;
        }
        Load.Classes.push_back(Class);
    }
    return true;
}

// An object its outer's constructor already made (a default sub-object) is loaded into;
// anything else of that name is a clash.
UObject* CreateExport(UClass* Class, UObject* Outer, FName Name, const std::unordered_set<UObject*>& Claimed)
{
    const EObjectFlags LoadFlags = RF_WasLoaded | RF_NeedPostLoad;
    if (UObject* Existing = StaticFindObject(nullptr, Outer, Name.ToString()))
    {
        // Claimed catches two exports with the same outer and name: the second would find the
        // first one's object and load over it.
        if (Existing->GetClass() != Class || Claimed.count(Existing))
            return nullptr;
        Existing->SetFlags(LoadFlags);
        return Existing;
    }
    return StaticConstructObject(Class, Outer, Name, LoadFlags);
}

bool CreateExports(FPackageLoad& Load, UPackage* Package, FString& OutError)
{
    std::unordered_set<UObject*> Claimed;
    for (size_t I = 0; I < Load.Summary.Exports.size(); ++I)
    {
        const FPackageExport& Export = Load.Summary.Exports[I];
        // Outer indices are one-based, so 1 means Exports[0]. ReadSummary has refused any index
        // above I, so the slot read here is already filled.
        UObject* Outer = Export.OuterIndex == 0 ? Package : Load.Exports[static_cast<size_t>(Export.OuterIndex - 1)];
        UObject* Object = CreateExport(Load.Classes[I], Outer, Export.ObjectName, Claimed);
        if (!Object)
        {
            OutError = "cannot create " + Export.ObjectName.ToString() + " (its name is taken or its class refused it)";
            return false;
        }
        Claimed.insert(Object);
        Load.Exports.push_back(Object);
    }
    return true;
}

// A missing import loads as a null reference, as a reference to a destroyed object would.
void ResolveImports(FPackageLoad& Load)
{
    // Nulls are pushed too; dropping one would shift the later imports away from their indices.
    for (const FString& Path : Load.Summary.Imports)
        Load.Imports.push_back(StaticFindObject(nullptr, nullptr, Path));
}

bool LoadExportData(FPackageLoad& Load, FString& OutError)
{
    int64 Offset = Load.DataStart;
    for (size_t I = 0; I < Load.Exports.size(); ++I)
    {
        const int64 Size = Load.Summary.Exports[I].DataSize;
        // Each export gets an archive of just its own bytes, so reading too much is an error
        // instead of a run into the next export's data. DataFits has already checked that the
        // sizes together fit the file.
        FPackageLoadArchive Ar(Load.Bytes.data() + Offset, Size, Load.Exports, Load.Imports);
        Ar.SetCustomVersions(Load.Summary.CustomVersions);
        FStructuredArchiveRecord Record(Ar);
        Load.Exports[I]->Serialize(Record);
        if (Ar.IsError())
        {
            OutError = "the data of " + Load.Exports[I]->GetName() + " is truncated or corrupt";
            return false;
        }
        // Advances by the recorded size, not by what Serialize consumed: sizes 10 and 6 put the
        // second export at DataStart + 10 even if the first read only 8.
        Offset += Size;
    }
    return true;
}

bool LoadInto(FPackageLoad& Load, UPackage* Package, FString& OutError)
{
    // Every object must exist before data is read, since an export may refer to a later one or to
    // its own inner objects.
    if (!CreateExports(Load, Package, OutError))
        return false;
    ResolveImports(Load);
    return LoadExportData(Load, OutError);
}

void RunPostLoad(const std::vector<UObject*>& Exports)
{
    for (UObject* Object : Exports)
        if (Object->HasAnyFlags(RF_NeedPostLoad))
        {
            Object->ClearFlags(RF_NeedPostLoad);
            Object->PostLoad();
        }
}

bool ReadFile(FPackageLoad& Load, const FString& Path, FString& OutError)
{
    if (!FFileHelper::LoadFileToArray(Load.Bytes, Path, OutError))
        return false;
    FMemoryReader Ar(Load.Bytes);
    if (!PackageFile::ReadSummary(Ar, Load.Summary, OutError))
        return false;
    Load.DataStart = Ar.Tell();
    return ResolveClasses(Load, OutError);
}
}

FString PackageNameForFile(const FString& Path)
{
    // Only the last extension is removed; other dots are replaced below, so
    // "/tmp/a.b/Hero.v2.vpkg" becomes "/tmp/a_b/Hero_v2".
    FString Name = std::filesystem::path(Path).replace_extension().string();
    // Object paths split at '.' and ':', so a package name holds neither.
    for (char& C : Name)
        if (C == '.' || C == ':')
            C = '_';
    return Name;
}

UPackage* LoadPackage(const FString& Path, FString& OutError)
{
    FString Reason;
    const auto Fail = [&](const FString& Why) -> UPackage* {
        OutError = "Cannot load " + Path + ": " + Why;
        return nullptr;
    };
    FPackageLoad Load;
    if (!ReadFile(Load, Path, Reason))
        return Fail(Reason);
    const FString PackageName = PackageNameForFile(Path);
    if (FindObject<UPackage>(nullptr, PackageName))
        return Fail("package " + PackageName + " is already loaded");

    UPackage* Package = static_cast<UPackage*>(StaticConstructObject(UPackage::StaticClass(), nullptr, FName(PackageName), RF_Public | RF_WasLoaded));
    if (!LoadInto(Load, Package, Reason))
    {
        PackageObjects::DestroyPackage(Package);
        return Fail(Reason);
    }
    // Must come before RunPostLoad, because PostLoad may ask GetLinkerCustomVersion for these
    // versions.
    LinkerVersions::Remember(Package, Load.Summary.CustomVersions);
    RunPostLoad(Load.Exports);
    return Package;
}
