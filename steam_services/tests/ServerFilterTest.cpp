// The server filter: its setters as scripts call them, the 100-pair block and the 8-bit values.
#include "ServerFilter.h"
#include "object/FunctionParams.h"
#include "object/Object.h"
#include <gtest/gtest.h>

namespace
{
// Each test works on its own new filter, which starts with no pairs. KeyAt and ValueAt read the
// pairs by position, while GetFilters gives them as a map, so the tests can compare the two views.
class FServerFilterTest : public ::testing::Test
{
protected:
    void SetUp() override { Filter = NewObject<UServerFilter>(GetTransientPackage()); }
    void TearDown() override { Filter->MarkAsGarbage(); }

    // Calls the setter by its reflected name, as a script does; Value only when it takes one.
    void CallAsScript(const char* Setter, const FString& Value)
    {
        // The ASSERT below leaves only this helper, so a caller goes on to its next setter. A
        // misspelt name therefore also shows up later as a wrong pair count.
        UFunction* Function = Filter->FindFunction(Setter);
        ASSERT_NE(Function, nullptr) << Setter;
        FFunctionParams Params(Function);
        // Find gives null for a setter without a Value parameter. The text is then dropped and the
        // call still goes ahead.
        if (FString* Slot = Params.Find<FString>(FName("Value")))
            *Slot = Value;
        Filter->ProcessEvent(Function, Params.GetData());
    }

    std::string KeyAt(int32 Index) const { return Filter->GetPairs()[Index].Key; }
    std::string ValueAt(int32 Index) const { return Filter->GetPairs()[Index].Value; }

    UServerFilter* Filter = nullptr;
};

TEST_F(FServerFilterTest, EachSetterStoresItsKeyAndItsValueOrNone)
{
    struct FCase
    {
        const char* Setter;
        const char* Key;
        bool bTakesValue;
    };
    const FCase Cases[] = {
        {"AddFilterAnd", "and", true},
        {"AddFilterDedicated", "dedicated", false},
        {"AddFilterGameAddr", "gameaddr", true},
        {"AddFilterGameDataAnd", "gamedataand", true},
        {"AddFilterGameDataNor", "gamedatanor", true},
        {"AddFilterGameDataOr", "gamedataor", true},
        {"AddFilterGameTagsAnd", "gametagsand", true},
        {"AddFilterGameTagsNor", "gametagsnor", true},
        {"AddFilterHasPlayers", "hasplayers", false},
        {"AddFilterLinux", "linux", false},
        {"AddFilterMap", "map", true},
        {"AddFilterName", "name_match", true},
        {"AddFilterNand", "nand", true},
        {"AddFilterNoPlayers", "noplayers", false},
        {"AddFilterNor", "nor", true},
        {"AddFilterNotAppId", "napp", true},
        {"AddFilterNotFull", "notfull", false},
        {"AddFilterOr", "or", true},
        {"AddFilterPassword", "password", false},
        {"AddFilterProxy", "proxy", false},
        {"AddFilterSecure", "secure", false},
        {"AddFilterVersion", "version_match", true},
        {"AddFilterWhitelisted", "white", false},
    };
    // Each setter is offered "v", including those that take no value, so the empty values expected
    // below show that nothing leaked into them.
    for (const FCase& Case : Cases)
        CallAsScript(Case.Setter, "v");
    // This has to be an ASSERT, because the loop uses the pair's index to read Cases and a surplus
    // pair would read past its end.
    ASSERT_EQ(Filter->GetCount(), static_cast<int32>(std::size(Cases)));
    for (int32 Index = 0; Index < Filter->GetCount(); ++Index)
    {
        EXPECT_EQ(KeyAt(Index), Cases[Index].Key) << Cases[Index].Setter;
        EXPECT_EQ(ValueAt(Index), Cases[Index].bTakesValue ? "v" : "") << Cases[Index].Setter;
    }
}

TEST_F(FServerFilterTest, TheHundredAndFirstPairIsIgnored)
{
    // The pairs share one key and hold "0" to "99", so the block is full although the map has a
    // single entry.
    for (int32 Index = 0; Index < 100; ++Index)
        Filter->AddFilterGameAddr(std::to_string(Index));
    const auto Before = Filter->GetFilters();
    Filter->AddFilterMap("late");
    EXPECT_EQ(Filter->GetCount(), 100);
    EXPECT_EQ(Filter->GetFilters(), Before);
    // The last slot still holds its own value, so the late pair was dropped rather than written
    // over it.
    EXPECT_EQ(ValueAt(99), "99");
}

TEST_F(FServerFilterTest, ValuesAreEightBitTextCutAt255Characters)
{
    Filter->AddFilterName(FString(300, 'n'));
    // Replacement goes by character, not by byte: the two bytes of e-acute and the three of the
    // euro each become one question mark, so nine bytes come out as the six characters "de_?t?".
    Filter->AddFilterMap("de_\xC3\xA9t\xE2\x82\xAC");  // "de_" e-acute "t" euro: two characters above 127
    EXPECT_EQ(ValueAt(0), std::string(255, 'n'));
    EXPECT_EQ(ValueAt(1), "de_?t?");
    EXPECT_EQ(Filter->GetFilters().at("map"), "de_?t?");
}

TEST_F(FServerFilterTest, RepeatedKeysAddPairsAndTheMapKeepsTheLastValue)
{
    Filter->AddFilterDedicated();
    EXPECT_EQ(Filter->GetFilters(), (std::unordered_map<FString, FString>{{"dedicated", ""}}));

    Filter->AddFilterAnd("x");
    Filter->AddFilterAnd("x");
    Filter->AddFilterOr("a");
    Filter->AddFilterOr("b");
    // One dedicated, two "and" and two "or" make five pairs. Equal pairs are not merged, but the
    // map folds them into three keys.
    EXPECT_EQ(Filter->GetCount(), 5);
    const auto Filters = Filter->GetFilters();
    EXPECT_EQ(Filters.size(), 3u);
    EXPECT_EQ(Filters.at("and"), "x");
    EXPECT_EQ(Filters.at("or"), "b");
}
}  // namespace
