// Steam's result codes keep their numbers in the mirror; everything else is None.
#include "SteamResult.h"
#include <gtest/gtest.h>

namespace
{
TEST(SteamResult, MapsSteamCodesByNumber)
{
    // Code 4 lies inside the range and still maps to None, so a plain range check and cast would
    // not do. 114 is one past the last code.
    const std::vector<std::pair<int32, ESteamResult>> Cases = {
        {0, ESteamResult::None},
        {1, ESteamResult::OK},
        {3, ESteamResult::NoConnection},
        {4, ESteamResult::None},
        {5, ESteamResult::InvalidPassword},
        {113, ESteamResult::CantRemoveItem},
        {114, ESteamResult::None},
        {-1, ESteamResult::None},
    };
    for (const auto& [Code, Expected] : Cases)
        EXPECT_EQ(ToSteamResult(Code), Expected) << Code;
}

TEST(SteamResult, ReflectsEveryNameAtItsNumber)
{
    const UEnum* Enum = StaticEnum<ESteamResult>();
    // The values run from 0 to 113, which makes 114 entries.
    ASSERT_EQ(Enum->NumEnums(), 114);
    const std::vector<std::pair<int64, FString>> Cases = {
        {0, "None"}, {4, "sultNoConnectionRetry"}, {74, "AccountLogonDeniedVerifiedEmailRequired"},
        {112, "LimitedUserAccount"}, {113, "CantRemoveItem"},
    };
    for (const auto& [Value, Name] : Cases)
        EXPECT_EQ(Enum->GetNameStringByValue(Value), Name) << Value;
    // With index equal to value throughout, the reflected enum has no gaps, not even at 4, which
    // the conversion above turns into None.
    for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
        EXPECT_EQ(Enum->GetValueByIndex(Index), Index);
}
}  // namespace
