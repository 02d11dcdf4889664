/*
 * Checks what a sequence asset reports about itself: length, rate, frame count and the flipbook
 * for a direction, along with the defaults and reflected names that scripts see. The sequences are
 * built in memory and read directly, with no player involved. A flipbook sequence takes its length
 * and rate from the first entry of its data source, and the frame count is the ceiling of their
 * product. UKestrixTestSequence steps in where a test wants to choose length and rate freely or
 * needs a kind without a data source.
 */
#include "KestrixAnimationSource_Flipbook.h"
#include "KestrixPlaybackHandle_Flipbook.h"
#include "KestrixTestTypes.h"
#include "object/ClassBuilder.h"
#include <gtest/gtest.h>

TEST(KestrixAnimSequence, NewFlipbookSequenceHasOneEmptyEntryAndIsNotDirectional)
{
    auto* Sequence = NewObject<UKestrixAnimSequence_Flipbook>();
    ASSERT_EQ(Sequence->AnimDataSource.size(), 1u);
    EXPECT_EQ(Sequence->AnimDataSource[0], nullptr);
    EXPECT_FALSE(Sequence->bDirectionalSequence);
    EXPECT_EQ(Sequence->Category, FName("Default"));

    // The class default object has an empty list, so the single null entry is something a new
    // instance receives and not a default it copies.
    auto* Defaults = UKestrixAnimSequence_Flipbook::StaticClass()->GetDefaultObject<UKestrixAnimSequence_Flipbook>();
    EXPECT_TRUE(Defaults->AnimDataSource.empty());
}

// For these classes NewObject answers null and makes no object, so code that creates from a class
// it was handed has to check the result.
TEST(KestrixAnimSequence, AbstractKindsCannotBeMade)
{
    EXPECT_EQ(NewObject<UKestrixAnimSequence>(), nullptr);
    EXPECT_EQ(NewObject<UKestrixAnimNotify_Base>(), nullptr);
    EXPECT_EQ(NewObject<UKestrixAnimationSource>(), nullptr);
}

struct FFramesCase
{
    float Duration;
    float Rate;
    int32 Frames;
};

class KestrixNumberOfFrames : public testing::TestWithParam<FFramesCase>
{
};

TEST_P(KestrixNumberOfFrames, IsTheCeilingOfRateTimesDuration)
{
    auto* Sequence = NewObject<UKestrixTestSequence>();
    Sequence->Duration = GetParam().Duration;
    Sequence->Rate = GetParam().Rate;
    EXPECT_EQ(Sequence->GetNumberOfFrames(), GetParam().Frames);
}

// 1.05 s at 10 frames per second is 10.5 frames, rounded up to 11. Exactly 10 frames stay 10, and
// a length of 0 gives no frames.
INSTANTIATE_TEST_SUITE_P(Cases, KestrixNumberOfFrames,
                         testing::Values(FFramesCase{1.05f, 10.f, 11}, FFramesCase{1.0f, 10.f, 10}, FFramesCase{0.f, 24.f, 0}));

TEST(KestrixAnimSequence, FlipbookSequenceTakesLengthAndRateFromItsFirstFlipbook)
{
    // The second flipbook, 3 frames at 5 per second, has no say: the length is 21 / 20 = 1.05 s,
    // and the frame count comes back to 21.
    auto* Sequence = MakeSequence({MakeFlipbook(21, 20.f), MakeFlipbook(3, 5.f)});
    EXPECT_FLOAT_EQ(Sequence->GetTotalDuration(), 1.05f);
    EXPECT_FLOAT_EQ(Sequence->GetFramesPerSecond(), 20.f);
    EXPECT_EQ(Sequence->GetNumberOfFrames(), 21);

    // A null first entry counts the same as an empty list, even with a usable flipbook behind it.
    // The length falls back to 0 and the rate to 15.
    for (auto* Unusable : {MakeSequence({nullptr, MakeFlipbook(3, 5.f)}), MakeSequence({})})
    {
        EXPECT_EQ(Unusable->GetTotalDuration(), 0.f);
        EXPECT_EQ(Unusable->GetFramesPerSecond(), 15.f);
    }
}

TEST(KestrixAnimSequence, AnimationDataFollowsDirectionOnlyForDirectionalSequences)
{
    std::vector<UPaperFlipbook*> Flipbooks;
    for (int32 I = 0; I < 4; ++I)
        Flipbooks.push_back(MakeFlipbook(1, 10.f));

    auto* Plain = MakeSequence(Flipbooks, false);
    // Entry 3 is asked for and exists, yet a sequence that is not directional answers with entry
    // 0.
    EXPECT_EQ(Plain->GetAnimationData(3), Flipbooks[0]);

    auto* Directional = MakeSequence(Flipbooks, true);
    EXPECT_EQ(Directional->GetAnimationData(3), Flipbooks[3]);
    // One past the last of the four entries and a negative index both give null; the index is
    // neither wrapped nor clamped.
    EXPECT_EQ(Directional->GetAnimationData(4), nullptr);
    EXPECT_EQ(Directional->GetAnimationData(-1), nullptr);
    EXPECT_EQ(Directional->GetAnimationData<UPaperFlipbook>(2), Flipbooks[2]);

    EXPECT_TRUE(Directional->IsDataSourceEntryValid(3));
    EXPECT_FALSE(Directional->IsDataSourceEntryValid(4));
    EXPECT_FALSE(Directional->IsDataSourceEntryValid(-1));
    // Being in range is not enough for an entry to be valid, it also has to hold a flipbook.
    EXPECT_FALSE(MakeSequence({nullptr})->IsDataSourceEntryValid(0));
}

TEST(KestrixAnimSequence, EmptiedDataSourceYieldsNothing)
{
    auto* Sequence = MakeSequence({MakeFlipbook(1, 10.f)}, true);
    Sequence->AnimDataSource.clear();
    EXPECT_EQ(Sequence->GetNumDataSourceEntries(), 0);
    EXPECT_EQ(Sequence->GetAnimationData(0), nullptr);
    // The empty list is tried in both modes, because without directions the index asked for is
    // replaced by 0, and entry 0 has to be checked for existence too.
    Sequence->bDirectionalSequence = false;
    EXPECT_EQ(Sequence->GetAnimationData(0), nullptr);
}

TEST(KestrixAnimSequence, KindWithoutDataSourcePropertyYieldsNothing)
{
    // This kind declares no data source property, and the shared accessors answer with zero
    // entries, null and false. The rate of 24 is what it has before a test sets one.
    auto* Sequence = NewObject<UKestrixTestSequence>();
    EXPECT_EQ(Sequence->GetNumDataSourceEntries(), 0);
    EXPECT_EQ(Sequence->GetAnimationData(0), nullptr);
    EXPECT_FALSE(Sequence->IsDataSourceEntryValid(0));
    EXPECT_EQ(Sequence->GetFramesPerSecond(), 24.f);
}

TEST(KestrixAnimSequence, ScriptsSeeTheReflectedInterface)
{
    UClass* Class = UKestrixAnimSequence::StaticClass();
    std::vector<FString> Names;
    // Collects the names in the order they are visited, so moving a property fails the comparison
    // just as renaming one does.
    Class->ForEachProperty([&](FProperty* P) { Names.push_back(P->GetName()); });
    const std::vector<FString> Expected{"AnimSource", "AnimNotifies", "DisplayName", "PaperFlipbook", "bDirectionalSequence",
                                        "DirectionalAngleOffset", "Category"};
    EXPECT_EQ(Names, Expected);
    EXPECT_TRUE(Class->FindPropertyByName("AnimNotifies")->HasAnyPropertyFlags(CPF_Private));
    for (const char* Pure : {"GetTotalDuration", "GetFramesPerSecond"})
    {
        UFunction* Function = Class->FindFunctionByName(Pure);
        // Fatal, so that a missing function is not dereferenced below; the streamed name tells
        // which of the two it was.
        ASSERT_NE(Function, nullptr) << Pure;
        EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_BlueprintPure) && Function->HasAnyFunctionFlags(FUNC_Const)) << Pure;
    }
    EXPECT_EQ(UKestrixAnimSequence_Flipbook::StaticClass()->GetPathName(), "/Script/Kestrix.KestrixAnimSequence_Flipbook");

    std::vector<FString> NotifyFields;
    UKestrixAnimNotify_Base::StaticClass()->ForEachProperty([&](FProperty* P) { NotifyFields.push_back(P->GetName()); });
    EXPECT_EQ(NotifyFields, (std::vector<FString>{"Time", "Name", "Color", "TrackIndex", "SequenceRenderComponent"}));
}

TEST(KestrixAnimationSource, FlipbookSourceNamesItsSequenceHandleAndComponent)
{
    // The three classes have to fit each other: the handle draws sequences of this class on
    // components of this class.
    auto* Source = NewObject<UKestrixAnimationSource_Flipbook>();
    EXPECT_EQ(Source->SupportedAnimSequenceClass.Get(), UKestrixAnimSequence_Flipbook::StaticClass());
    EXPECT_EQ(Source->GetPlaybackHandleClass(), UKestrixPlaybackHandle_Flipbook::StaticClass());
    EXPECT_EQ(Source->GetRenderComponentClass(), UPaperFlipbookComponent::StaticClass());
    EXPECT_FALSE(Source->bSupportsBlending || Source->bSupportsAnimationLayers);
}

TEST(KestrixAnimNotify, DisplayNameIsTheNameUnlessScriptSaysOtherwise)
{
    auto* Notify = NewObject<UKestrixTestNotify>();
    Notify->Name = "Footstep";
    EXPECT_EQ(Notify->GetDisplayName(), FName("Footstep"));
    EXPECT_EQ(Notify->Color, FLinearColor(1.f, 0.f, 0.f, 1.f));

    // A subclass built at run time replaces GetDisplayName. The call below goes through a pointer
    // to the native class and must still reach the script's version, so the native function cannot
    // simply return Name.
    UClass* Scripted = FClassBuilder(UKestrixTestNotify::StaticClass(), "BP_ScriptedNotify")
                           .Override("GetDisplayName", [](UObject*, FScriptParams& P) { P.SetReturn(FName("Scripted")); })
                           .Build();
    EXPECT_EQ(NewObject<UKestrixTestNotify>(nullptr, Scripted)->GetDisplayName(), FName("Scripted"));
}
