/*
 * Takes a sequence through a package file and back to see what loading does with assets of
 * different saved versions. MakeWalk builds a sequence holding both the legacy flipbook and the
 * newer list, SaveAndLoad stores it under a chosen version number, and loading goes by that
 * number. Assets saved as -1 or 4 come back with the legacy flipbook alone, those saved as 5 or
 * the latest version with their list. Each test works in a temporary directory of its own.
 */
#include "KestrixCustomVersion.h"
#include "KestrixPlaybackHandle_Flipbook.h"
#include "KestrixTestTypes.h"
#include "framework/ModuleManager.h"
#include "serialization/CustomVersion.h"
#include "serialization/FileHelper.h"
#include "serialization/MemoryArchive.h"
#include "serialization/Package.h"
#include "serialization/PackageFile.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <unistd.h>

namespace
{
// Saves a flipbook sequence (its flipbooks inside it) to a package file and loads it back.
class KestrixAssetLoadTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test name keep test programs that run at the same time, and the
        // tests within one run, out of each other's files.
        Dir = std::filesystem::temp_directory_path() /
              ("kestrix_assets_" + std::to_string(getpid()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name of a parameterised test contains a slash, as in
        // OldAssetsKeepOnlyTheirLegacyFlipbook/0, so the path can be two levels deep and both have
        // to be made.
        std::filesystem::create_directories(Dir);
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }

    // A directional sequence of three flipbooks that also carries a legacy flipbook.
    UKestrixAnimSequence_Flipbook* MakeWalk()
    {
        // SaveAndLoad looks the loaded sequence up by this name, so the two have to match.
        auto* Walk = NewObject<UKestrixAnimSequence_Flipbook>(nullptr, nullptr, "Walk");
        // Walk is the outer of its flipbooks, which puts them into the same package when it is
        // saved.
        Walk->Flipbook = NewObject<UPaperFlipbook>(Walk, nullptr, "Legacy");
        for (const char* Name : {"North", "East", "South"})
            Walk->AnimDataSource.push_back(NewObject<UPaperFlipbook>(Walk, nullptr, Name));
        Walk->AnimDataSource.erase(Walk->AnimDataSource.begin());  // the empty entry every new sequence starts with
        Walk->bDirectionalSequence = true;
        return Walk;
    }

    // A saved version of -1 saves without the module's key, as packages from before it did.
    UKestrixAnimSequence_Flipbook* SaveAndLoad(UKestrixAnimSequence_Flipbook* Sequence, int32 SavedVersion)
    {
        const FString Path = (Dir / ("Walk_v" + std::to_string(SavedVersion) + ".vpkg")).string();
        FCustomVersionContainer Versions;
        // The upgrade cases all save the same content, legacy flipbook and list alike, so the
        // number stored here is what decides which of them a load keeps.
        Versions.SetVersion(Kes_Trix_Version::Key, SavedVersion);
        FString Error;
        EXPECT_TRUE(SavePackage(Path, {Sequence}, Error, Versions)) << Error;
        // A file whose table lacks the key reads back as version -1, which the upgrade test
        // confirms through GetLinkerCustomVersion.
        if (SavedVersion < 0)
            DropCustomVersions(Path);
        UPackage* Package = LoadPackage(Path, Error);
        EXPECT_NE(Package, nullptr) << Error;
        // The check above does not leave the function, so a failed load is passed on as null for
        // the caller to assert on.
        return Package ? FindObject<UKestrixAnimSequence_Flipbook>(Package, "Walk") : nullptr;
    }

    // Rewrites the package file with an empty custom-version table.
    static void DropCustomVersions(const FString& Path)
    {
        std::vector<uint8> File;
        FString Error;
        // ASSERT_TRUE returns from this helper alone, which is why it has to be void; SaveAndLoad
        // carries on afterwards.
        ASSERT_TRUE(FFileHelper::LoadFileToArray(File, Path, Error)) << Error;
        FMemoryReader Reader(File);
        FPackageSummary Summary;
        ASSERT_TRUE(PackageFile::ReadSummary(Reader, Summary, Error)) << Error;
        // Once the summary is read, the reader stands at the first byte behind it, so everything
        // from there on is copied unchanged behind the new summary.
        const std::vector<uint8> Data(File.begin() + Reader.Tell(), File.end());
        Summary.CustomVersions.Empty();
        std::vector<uint8> Rewritten;
        FMemoryWriter Writer(Rewritten);
        PackageFile::WriteSummary(Writer, Summary);
        Rewritten.insert(Rewritten.end(), Data.begin(), Data.end());
        ASSERT_TRUE(FFileHelper::SaveArrayToFile(Rewritten, Path, Error)) << Error;
    }

    static std::vector<FString> Names(const std::vector<UPaperFlipbook*>& Flipbooks)
    {
        std::vector<FString> Result;
        // A null entry becomes "None", so it shows up as a readable mismatch and is not
        // dereferenced.
        for (const UPaperFlipbook* Flipbook : Flipbooks)
            Result.push_back(Flipbook ? Flipbook->GetName() : "None");
        return Result;
    }

    std::filesystem::path Dir;
};
}

TEST(KestrixModule, ModuleAndAssetVersionAreRegisteredAtLoad)
{
    EXPECT_TRUE(FModuleManager::Get().IsModuleRegistered("Kestrix"));

    const std::optional<FCustomVersion> Registered = FCustomVersionRegistry::Find(Kes_Trix_Version::Key);
    ASSERT_TRUE(Registered.has_value());
    // Written out as a number, so raising the asset version means changing this line as well.
    EXPECT_EQ(Registered->Version, 7);
    EXPECT_EQ(Registered->FriendlyName, "Kes_Trix_Version");
    // Saved packages store their version under this key. With a different key they would read as
    // having no version at all.
    EXPECT_EQ(Kes_Trix_Version::Key.ToString(), "11310AED-2E55-4D61-AF67-9AA3C5A1082A");
}

struct FUpgradeCase
{
    int32 SavedVersion;
    std::vector<FString> Flipbooks;
    bool bDirectional;
};

class KestrixFlipbookUpgrade : public KestrixAssetLoadTest, public testing::WithParamInterface<FUpgradeCase>
{
};

TEST_P(KestrixFlipbookUpgrade, OldAssetsKeepOnlyTheirLegacyFlipbook)
{
    UKestrixAnimSequence_Flipbook* Loaded = SaveAndLoad(MakeWalk(), GetParam().SavedVersion);
    ASSERT_NE(Loaded, nullptr);
    // Makes sure the file carried the intended version, since otherwise the checks below would say
    // nothing about the upgrade.
    EXPECT_EQ(GetLinkerCustomVersion(Loaded, Kes_Trix_Version::Key), GetParam().SavedVersion);
    EXPECT_EQ(Names(Loaded->AnimDataSource), GetParam().Flipbooks);
    EXPECT_EQ(Loaded->bDirectionalSequence, GetParam().bDirectional);
    // Holds for the legacy flipbook as well, which belongs to the loaded sequence after it has
    // moved into the list.
    EXPECT_EQ(Loaded->AnimDataSource[0]->GetOuter(), Loaded);
}

// 4 and 5 sit on either side of the switch. At 4 the three directions give way to the legacy
// flipbook and the directional flag is cleared; at 5 both stay as saved.
INSTANTIATE_TEST_SUITE_P(Versions, KestrixFlipbookUpgrade,
                         testing::Values(FUpgradeCase{-1, {"Legacy"}, false}, FUpgradeCase{4, {"Legacy"}, false},
                                         FUpgradeCase{5, {"North", "East", "South"}, true},
                                         FUpgradeCase{Kes_Trix_Version::LatestVersion, {"North", "East", "South"}, true}));

TEST_F(KestrixAssetLoadTest, LoadedSequenceWithEmptyDataSourceDrawsNothing)
{
    UKestrixAnimSequence_Flipbook* Walk = MakeWalk();
    // Saved with no entries at all, not even a null one, and loading must not put one back.
    Walk->AnimDataSource.clear();
    UKestrixAnimSequence_Flipbook* Loaded = SaveAndLoad(Walk, Kes_Trix_Version::LatestVersion);
    ASSERT_NE(Loaded, nullptr);
    ASSERT_TRUE(Loaded->AnimDataSource.empty());
    EXPECT_EQ(Loaded->GetAnimationData(0), nullptr);
    EXPECT_EQ(Loaded->GetTotalDuration(), 0.f);

    auto* Component = NewObject<UPaperFlipbookComponent>();
    // The component starts with a flipbook, so the null at the end shows that the handle took it
    // away.
    Component->SetFlipbook(NewObject<UPaperFlipbook>());
    // The sequence is directional, so an angle of 90 would normally choose one of its entries;
    // with none there is no direction to choose.
    NewObject<UKestrixPlaybackHandle_Flipbook>()->UpdateRenderComponent(Component, MakeOutput(Loaded, 0.f, 90.f), false);
    EXPECT_EQ(Component->GetFlipbook(), nullptr);
}
