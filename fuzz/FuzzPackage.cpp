// Package loading from bytes. A load that fails says why and leaves no object of the package
// behind; one that succeeds saves again and loads back to the same objects and values.
#include "FuzzSupport.h"
#include "core/StringUtil.h"
#include "object/ObjectArray.h"
#include "object/Reflection.h"
#include "serialization/FileHelper.h"
#include "serialization/Package.h"
#include "serialization/PackageObjects.h"
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <unistd.h>
#include <unordered_map>

// An asset with a property of each kind a package holds; the seeds are packages of these.
class UFuzzAsset : public UObject
{
    VCLASS(UFuzzAsset, UObject)
public:
    int32 Value = 0;
    bool bFlag = false;
    float Ratio = 0.0f;
    FString Text;
    FName Label;
    FText Caption;
    UFuzzAsset* Ref = nullptr;
    TSubclassOf<UObject> Kind;
    std::vector<UObject*> Items;
    std::vector<int32> Numbers;
    std::unordered_map<FString, int32> Scores;
};

// DescribeAsset prints each property registered here. One added here must be added there too, or
// its loss in a save and load would go unnoticed.
VCLASS_REFLECT(UFuzzAsset, "/Script/Fuzz")
{
    B.Property("Value", &UFuzzAsset::Value);
    B.Property("bFlag", &UFuzzAsset::bFlag);
    B.Property("Ratio", &UFuzzAsset::Ratio);
    B.Property("Text", &UFuzzAsset::Text);
    B.Property("Label", &UFuzzAsset::Label);
    B.Property("Caption", &UFuzzAsset::Caption);
    B.Property("Ref", &UFuzzAsset::Ref);
    B.Property("Kind", &UFuzzAsset::Kind);
    B.Property("Items", &UFuzzAsset::Items);
    B.Property("Numbers", &UFuzzAsset::Numbers);
    B.Property("Scores", &UFuzzAsset::Scores);
}

namespace
{
const std::filesystem::path& WorkDir()
{
    // Made on the first call and kept for the whole run; the process id keeps fuzzers running side
    // by side out of each other's files.
    static const std::filesystem::path Dir = [] {
        auto Made = std::filesystem::temp_directory_path() / ("velmor_fuzz_package_" + std::to_string(getpid()));
        std::filesystem::create_directories(Made);
        return Made;
    }();
    return Dir;
}

// The same name gives the same file, so each input overwrites the last one's package instead of
// adding another.
FString PathFor(const char* Name) { return (WorkDir() / (FString(Name) + ".vpkg")).string(); }

std::vector<UObject*> ObjectsIn(const UPackage* Package)
{
    std::vector<UObject*> Out;
    ObjectArray::ForEachObject([&](UObject* Object) {
        // Comparing the outermost object finds nested objects at any depth, not just the package's
        // direct children.
        if (Object != Package && IsValid(Object) && Object->GetOutermost() == Package)
            Out.push_back(Object);
    });
    return Out;
}

// Counts over all packages, so an asset left behind outside the loaded package shows up as well.
int32 CountFuzzAssets()
{
    int32 Count = 0;
    ObjectArray::ForEachObject([&](UObject* Object) { Count += IsValid(Object) && Object->IsA(UFuzzAsset::StaticClass()); });
    return Count;
}

// A reference as a save and load sees it: objects of the package by their path inside it,
// transient ones as null (they are never saved), others by their full path.
FString Describe(const UObject* Object, const UPackage* Package)
{
    if (!Object)
        return "null";
    // The package's own path is cut off because the two packages compared are loaded from
    // different files. If that path has 10 characters, the text from index 10 on is kept; the
    // package itself becomes a bare "~".
    if (Object->GetOutermost() == Package)
        return "~" + Object->GetPathName().substr(Package->GetPathName().size());
    // The flag counts on any outer, not only on the object itself.
    for (const UObject* O = Object; O; O = O->GetOuter())
        if (O->HasAnyFlags(RF_Transient))
            return "null";
    return Object->GetOutermost() == GetTransientPackage() ? FString("null") : Object->GetPathName();
}

FString DescribeAsset(const UFuzzAsset& Asset, const UPackage* Package)
{
    // The bits are compared instead of the number: a NaN then equals itself, and -0 differs from
    // 0. A ratio of 1 prints as 3f800000.
    uint32 RatioBits = 0;
    std::memcpy(&RatioBits, &Asset.Ratio, sizeof(RatioBits));
    FString Out = Printf("%d %d %08x [%s] [%s] [%s|%s|%s] %s %s", Asset.Value, Asset.bFlag, RatioBits, Asset.Text.c_str(),
                         Asset.Label.ToString().c_str(), Asset.Caption.GetNamespace().c_str(), Asset.Caption.GetKey().c_str(),
                         Asset.Caption.ToString().c_str(), Describe(Asset.Ref, Package).c_str(),
                         Describe(Asset.Kind.Get(), Package).c_str());
    for (const UObject* Item : Asset.Items)
        Out += " item " + Describe(Item, Package);
    for (const int32 Number : Asset.Numbers)
        Out += " n" + std::to_string(Number);
    // Two equal unordered maps may iterate in different orders, so the scores are sorted by key
    // before they are printed. Items and Numbers keep their order, which is part of their value.
    std::vector<std::pair<FString, int32>> Scores(Asset.Scores.begin(), Asset.Scores.end());
    std::sort(Scores.begin(), Scores.end());
    for (const auto& [Key, Score] : Scores)
        Out += " [" + Key + "]=" + std::to_string(Score);
    return Out;
}

// Every object of the package by its path inside it, with its class and, for assets, its values.
std::map<FString, FString> DescribePackage(const UPackage* Package)
{
    std::map<FString, FString> Out;
    for (const UObject* Object : ObjectsIn(Package))
    {
        FString& Entry = Out[Describe(Object, Package)];
        Entry = Object->GetClass()->GetPathName();
        if (const UFuzzAsset* Asset = Cast<UFuzzAsset>(const_cast<UObject*>(Object)))
            Entry += " " + DescribeAsset(*Asset, Package);
    }
    return Out;
}

// The objects handed to SavePackage. DescribePackage covers nested objects too, so one that the
// save dropped would be missing from the comparison.
std::vector<UObject*> TopLevelObjects(const UPackage* Package)
{
    std::vector<UObject*> Out;
    for (UObject* Object : ObjectsIn(Package))
        if (Object->GetOuter() == Package)
            Out.push_back(Object);
    return Out;
}

UPackage* Load(const std::vector<uint8>& Bytes, const char* Name, FString& Error)
{
    const FString Path = PathFor(Name);
    // A failed write trips its own check, so what follows judges the load alone.
    FUZZ_CHECK(FFileHelper::SaveArrayToFile(Bytes, Path, Error));
    UPackage* Package = LoadPackage(Path, Error);
    if (!Package)
    {
        FUZZ_CHECK(!Error.empty());
        FUZZ_CHECK(FindObject<UPackage>(nullptr, PackageNameForFile(Path)) == nullptr);
    }
    return Package;
}

void CheckSavesAndLoadsBack(UPackage* Package)
{
    // A second file, as Package stays loaded until both have been compared. Only Again is
    // destroyed here; Package remains the caller's to destroy.
    const FString Path = PathFor("Again");
    FString Error;
    FUZZ_CHECK(SavePackage(Path, TopLevelObjects(Package), Error));
    UPackage* Again = LoadPackage(Path, Error);
    FUZZ_CHECK(Again != nullptr);
    FUZZ_CHECK(DescribePackage(Again) == DescribePackage(Package));
    PackageObjects::DestroyPackage(Again);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    // Taken before the load, so that assets which exist regardless of the input do not matter.
    const int32 AssetsBefore = CountFuzzAssets();
    FString Error;
    UPackage* Package = Load(std::vector<uint8>(Data, Data + Size), "Input", Error);
    if (Package)
    {
        CheckSavesAndLoadsBack(Package);
        PackageObjects::DestroyPackage(Package);
    }
    // Holds on both paths: after a failed load, and after a good one once Again and Package are
    // destroyed.
    FUZZ_CHECK(CountFuzzAssets() == AssetsBefore);
    return 0;
}
