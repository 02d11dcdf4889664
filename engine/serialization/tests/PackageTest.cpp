/*
 * Exercises saving and loading through real files in a temporary directory. Small asset classes
 * record which custom version they saw during Serialize and during PostLoad, so the tests can tell
 * what the file claimed from what the code registers. The tests cover a full round trip, files
 * with an older or absent version, objects that saving refuses, and damaged files, which must fail
 * with the right reason and leave no object behind.
 */
#include "object/ObjectArray.h"
#include "object/Reflection.h"
#include "serialization/FileHelper.h"
#include "serialization/Package.h"
#include "serialization/StructuredArchive.h"
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace
{
const FGuid GAssetVersionKey(0x5E71A001, 0x0B1E4C11, 0x9D2E7A3B, 0x44C0FFEE);
// Above the 4 that one test writes as an override, so a version taken from the file can be told
// from the registered one.
constexpr int32 GAssetLatestVersion = 7;
FCustomVersionRegistration GRegisterAssetVersion(GAssetVersionKey, GAssetLatestVersion, "TestAssetVersion");

// Has no registration on purpose; declaring it must make a save fail.
const FGuid GUnregisteredKey(1, 2, 3, 4);
}

// An asset that declares its custom version from both entry points, as assets do.
class UTestAsset : public UObject
{
    VCLASS(UTestAsset, UObject)
public:
    int32 Value = 0;
    UTestAsset* Ref = nullptr;
    TSubclassOf<UObject> Kind;
    std::vector<UObject*> Items;
    // -2 means never set, which keeps it apart from -1, the answer when the file has no version
    // for the key.
    int32 SerializedVersion = -2;
    int32 PostLoadVersion = -2;

    void Serialize(FArchive& Ar) override
    {
        Super::Serialize(Ar);
        // Declared before the version is read, and on saving too, since that is what puts the key
        // in the file's table.
        Ar.UsingCustomVersion(GAssetVersionKey);
        if (Ar.IsLoading())
            SerializedVersion = Ar.CustomVer(GAssetVersionKey);
    }
    // Saving and loading packages enter through this overload, with a record wrapped around the
    // archive.
    void Serialize(FStructuredArchiveRecord& Record) override
    {
        Super::Serialize(Record);
        Record.GetUnderlyingArchive().UsingCustomVersion(GAssetVersionKey);
    }
    void PostLoad() override
    {
        Super::PostLoad();
        // Gives the file's version only because the loader remembers the versions before it runs
        // PostLoad.
        PostLoadVersion = GetLinkerCustomVersion(this, GAssetVersionKey);
    }
};

// Reads the version without ever declaring it, so its files do not carry the key.
class UTestPlainAsset : public UObject
{
    VCLASS(UTestPlainAsset, UObject)
public:
    int32 Value = 0;
    int32 SerializedVersion = -2;
    using UObject::Serialize;
    void Serialize(FArchive& Ar) override
    {
        Super::Serialize(Ar);
        // Asks for a key this class does not declare, so a file holding only such assets answers
        // -1.
        if (Ar.IsLoading())
            SerializedVersion = Ar.CustomVer(GAssetVersionKey);
    }
};

// Declares a key that nobody registered, which puts the save archive in error.
class UTestUnregisteredAsset : public UObject
{
    VCLASS(UTestUnregisteredAsset, UObject)
public:
    using UObject::Serialize;
    void Serialize(FArchive& Ar) override
    {
        Super::Serialize(Ar);
        Ar.UsingCustomVersion(GUnregisteredKey);
    }
};

VCLASS_REFLECT(UTestAsset, "/Script/SerializationTests")
{
    B.Property("Value", &UTestAsset::Value);
    B.Property("Ref", &UTestAsset::Ref);
    B.Property("Kind", &UTestAsset::Kind);
    B.Property("Items", &UTestAsset::Items);
    // Marked transient, as is PostLoadVersion, so a value seen after loading was set by that load
    // and not carried in the file.
    B.Property("SerializedVersion", &UTestAsset::SerializedVersion, CPF_Transient);
    B.Property("PostLoadVersion", &UTestAsset::PostLoadVersion, CPF_Transient);
}

VCLASS_REFLECT(UTestPlainAsset, "/Script/SerializationTests") { B.Property("Value", &UTestPlainAsset::Value); }
VCLASS_REFLECT(UTestUnregisteredAsset, "/Script/SerializationTests") {}

namespace
{
class PackageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test name keep test runs that happen at the same time out of each
        // other's files.
        Dir = std::filesystem::temp_directory_path() /
              ("velmor_packages_" + std::to_string(getpid()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(Dir);
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }

    FString PathFor(const FString& Name) const { return (Dir / (Name + ".vpkg")).string(); }

    // A, with B inside it; each refers to the other, A also to a reflected class.
    UTestAsset* MakeAssets()
    {
        UTestAsset* A = NewObject<UTestAsset>(nullptr, nullptr, "Hero");
        // Only A is handed to SavePackage; B gets into the file because A is its outer.
        UTestAsset* B = NewObject<UTestAsset>(A, nullptr, "Walk");
        A->Value = 42;
        // Refers forward, as B is exported after A, so it resolves only if all objects are created
        // before any data is read.
        A->Ref = B;
        // The class lies outside the package, so it is saved as an import by path.
        A->Kind = UTestPlainAsset::StaticClass();
        A->Items = {B, nullptr};
        B->Value = 7;
        // Closes a cycle between the two objects.
        B->Ref = A;
        return A;
    }

    static int32 CountObjectsOf(UClass* Class)
    {
        int32 Count = 0;
        // Objects marked as garbage may still be in the array, so they are not counted.
        ObjectArray::ForEachObject([&](UObject* Obj) { Count += Obj->IsA(Class) && !Obj->IsGarbage() ? 1 : 0; });
        return Count;
    }

    std::filesystem::path Dir;
};
}

TEST_F(PackageTest, RoundTripKeepsValuesReferencesAndCustomVersion)
{
    const FString Path = PathFor("Hero");
    FString Error;
    ASSERT_TRUE(SavePackage(Path, {MakeAssets()}, Error)) << Error;

    UPackage* Package = LoadPackage(Path, Error);
    ASSERT_NE(Package, nullptr) << Error;
    EXPECT_EQ(Package->GetName(), PackageNameForFile(Path));
    // Hero is found directly under the package, because its original outer was not saved.
    UTestAsset* A = FindObject<UTestAsset>(Package, "Hero");
    ASSERT_NE(A, nullptr);
    UTestAsset* B = FindObject<UTestAsset>(A, "Walk");
    ASSERT_NE(B, nullptr);
    EXPECT_EQ(A->Value, 42);
    EXPECT_EQ(B->Value, 7);
    // Compares pointers: the references must lead to the loaded copies, not to the objects that
    // were saved and still exist.
    EXPECT_EQ(A->Ref, B);
    EXPECT_EQ(B->Ref, A);
    EXPECT_EQ(A->Items, (std::vector<UObject*>{B, nullptr}));
    EXPECT_EQ(A->Kind.Get(), UTestPlainAsset::StaticClass());
    EXPECT_TRUE(A->HasAnyFlags(RF_WasLoaded));
    // RunPostLoad clears the flag just before it calls PostLoad.
    EXPECT_FALSE(A->HasAnyFlags(RF_NeedPostLoad));
    for (UTestAsset* Loaded : {A, B})
    {
        EXPECT_EQ(Loaded->SerializedVersion, GAssetLatestVersion);
        EXPECT_EQ(Loaded->PostLoadVersion, GAssetLatestVersion);
    }
}

TEST_F(PackageTest, VersionsFollowWhatTheFileRecords)
{
    FString Error;
    const FString OldPath = PathFor("Old");
    FCustomVersionContainer SavedAsOld;
    // The file claims version 4 although the running code registers 7.
    SavedAsOld.SetVersion(GAssetVersionKey, 4);
    ASSERT_TRUE(SavePackage(OldPath, {MakeAssets()}, Error, SavedAsOld)) << Error;
    UPackage* Old = LoadPackage(OldPath, Error);
    ASSERT_NE(Old, nullptr) << Error;
    EXPECT_EQ(FindObject<UTestAsset>(Old, "Hero")->PostLoadVersion, 4);

    // Saved without the key: older than every version.
    const FString PlainPath = PathFor("Plain");
    ASSERT_TRUE(SavePackage(PlainPath, {NewObject<UTestPlainAsset>(nullptr, nullptr, "Plain")}, Error)) << Error;
    UPackage* Plain = LoadPackage(PlainPath, Error);
    ASSERT_NE(Plain, nullptr) << Error;
    UTestPlainAsset* Loaded = FindObject<UTestPlainAsset>(Plain, "Plain");
    EXPECT_EQ(Loaded->SerializedVersion, -1);
    EXPECT_EQ(GetLinkerCustomVersion(Loaded, GAssetVersionKey), -1);
    // An object that was constructed and never loaded has no saved version either.
    EXPECT_EQ(GetLinkerCustomVersion(NewObject<UTestAsset>(), GAssetVersionKey), -1);
}

TEST_F(PackageTest, SaveRefusesWhatItCannotWrite)
{
    FString Error;
    // Refused by CheckSavable, before anything is serialized.
    EXPECT_FALSE(SavePackage(PathFor("Default"), {UTestAsset::StaticClass()->GetDefaultObject()}, Error));
    EXPECT_NE(Error.find("class default object"), FString::npos) << Error;
    // Gets past CheckSavable and fails only when its Serialize declares the unregistered key.
    EXPECT_FALSE(SavePackage(PathFor("Unregistered"), {NewObject<UTestUnregisteredAsset>()}, Error));
    EXPECT_NE(Error.find("could not be written"), FString::npos) << Error;
    // The file is written as the last step, so a failed save leaves none.
    EXPECT_FALSE(std::filesystem::exists(PathFor("Unregistered")));
}

TEST_F(PackageTest, DamagedFilesFailAndLeaveNoObjects)
{
    const FString Source = PathFor("Source");
    FString Error;
    ASSERT_TRUE(SavePackage(Source, {MakeAssets()}, Error)) << Error;
    std::vector<uint8> Good;
    ASSERT_TRUE(FFileHelper::LoadFileToArray(Good, Source, Error));

    // Takes the bytes by value, so each case damages its own copy and Good stays intact.
    const auto PutInt = [](std::vector<uint8> Bytes, size_t Offset, int32 Value) {
        std::memcpy(Bytes.data() + Offset, &Value, sizeof(Value));
        return Bytes;
    };
    // The first 12 bytes are magic, file version and the version count, four each; the one entry
    // adds a 16-byte key and a 4-byte version. The import count is therefore at 32, which holds
    // only while the file carries exactly one custom version.
    const size_t ImportCountAt = 12 + 20;  // magic, file version, one custom version
    struct FCase
    {
        const char* Name;
        std::vector<uint8> Bytes;
        const char* Reason;
    };
    // The cases fail at successively later checks. Cutting at 20 leaves 8 bytes after the version
    // count, too few for one 20-byte entry. Dropping the last byte keeps the tables whole, but the
    // export sizes then add up to one more than what is left. CorruptData passes every summary
    // check and fails while Walk is being read, when the package and both objects already exist,
    // so it is the case that needs DestroyPackage.
    const std::vector<FCase> Cases = {
        {"Empty", {}, "not a package file"},
        {"CutInMagic", {Good.begin(), Good.begin() + 3}, "not a package file"},
        {"CutInTables", {Good.begin(), Good.begin() + 20}, "truncated or corrupt"},
        {"CutInData", {Good.begin(), Good.end() - 1}, "truncated or corrupt"},
        {"CutHalfway", {Good.begin(), Good.begin() + Good.size() / 2}, "truncated or corrupt"},
        {"FlippedMagic", PutInt(Good, 0, 0x4B504C57), "not a package file"},
        {"FutureFileVersion", PutInt(Good, 4, 99), "file version 99"},
        {"HugeVersionCount", PutInt(Good, 8, INT32_MAX), "truncated or corrupt"},
        {"NegativeImportCount", PutInt(Good, ImportCountAt, -1), "truncated or corrupt"},
        {"HugeImportCount", PutInt(Good, ImportCountAt, INT32_MAX), "truncated or corrupt"},
        // The last export's data ends with the empty name that closes its properties.
        {"CorruptData", PutInt(Good, Good.size() - 4, 0x7FFFFFF0), "data of Walk"},
    };
    // Taken after the source assets were made, since those stay alive and must not count as
    // leftovers.
    const int32 AssetsBefore = CountObjectsOf(UTestAsset::StaticClass());
    for (const FCase& Case : Cases)
    {
        const FString Path = PathFor(Case.Name);
        ASSERT_TRUE(FFileHelper::SaveArrayToFile(Case.Bytes, Path, Error));
        // Emptied so that the reason checked below can only come from this load.
        Error.clear();
        EXPECT_EQ(LoadPackage(Path, Error), nullptr) << Case.Name;
        EXPECT_NE(Error.find(Case.Reason), FString::npos) << Case.Name << ": " << Error;
        EXPECT_EQ(FindObject<UPackage>(nullptr, PackageNameForFile(Path)), nullptr) << Case.Name;
        // Catches objects that were created and then left behind, even if they can no longer be
        // found through the package.
        EXPECT_EQ(CountObjectsOf(UTestAsset::StaticClass()), AssetsBefore) << Case.Name;
    }
    // A file that does not exist fails in the read itself, and the file helper's reason must come
    // through.
    EXPECT_EQ(LoadPackage(PathFor("Missing"), Error), nullptr);
    EXPECT_NE(Error.find("Cannot open"), FString::npos) << Error;
}
