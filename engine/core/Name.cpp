#include "core/Name.h"
#include "core/StringUtil.h"
#include <deque>
#include <limits>
#include <mutex>
#include <unordered_map>

namespace
{
struct FNameTable
{
    std::mutex Lock;
    std::deque<FString> Entries;                  // by display index; 0 is "None"
    std::unordered_map<FString, uint32> ByLower;  // lower-case text -> comparison index
    std::unordered_map<FString, uint32> ByExact;  // exact text -> display index

    FNameTable()
    {
        Entries.push_back("None");
        ByLower.emplace("none", 0);
        ByExact.emplace("None", 0);
    }
};

FNameTable& Table()
{
    static FNameTable T;
    return T;
}
}

namespace
{
// "Sound_17" splits into "Sound" and 18 (one more than shown, so that 0 means none). A suffix
// with a leading zero ("Sound_07"), or too large to keep, stays part of the base text, so the
// text reads back exactly as it was given.
int32 SplitNumber(std::string_view& Text)
{
    const size_t Underscore = Text.rfind('_');
    if (Underscore == std::string_view::npos || Underscore == 0)
        return 0;
    const std::string_view Digits = Text.substr(Underscore + 1);
    if (Digits.empty() || Digits.size() > 10 || (Digits.size() > 1 && Digits[0] == '0'))
        return 0;
    int64 Value = 0;
    for (char Digit : Digits)
    {
        if (Digit < '0' || Digit > '9')
            return 0;
        Value = Value * 10 + (Digit - '0');
    }
    if (Value >= std::numeric_limits<int32>::max())
        return 0;
    Text = Text.substr(0, Underscore);
    return static_cast<int32>(Value + 1);
}
}

FName::FName(std::string_view Text, EFindName Mode)
{
    if (Text.empty())
        return;
    const int32 TextNumber = SplitNumber(Text);
    FNameTable& T = Table();
    std::lock_guard Guard(T.Lock);
    const FString Key = FStringUtil::ToLower(Text);
    auto Found = T.ByLower.find(Key);
    if (Found == T.ByLower.end())
    {
        if (Mode == FNAME_Find)
            return;
        const uint32 Index = static_cast<uint32>(T.Entries.size());
        T.Entries.emplace_back(Text);
        T.ByLower.emplace(Key, Index);
        T.ByExact.emplace(FString(Text), Index);
        ComparisonIndex = DisplayIndex = Index;
        Number = TextNumber;
        return;
    }
    ComparisonIndex = Found->second;
    Number = TextNumber;
    auto Exact = T.ByExact.find(FString(Text));
    if (Exact != T.ByExact.end())
    {
        DisplayIndex = Exact->second;
    }
    else if (Mode == FNAME_Add)
    {
        // Same name in another case: keep the spelling for display, compare as equal.
        DisplayIndex = static_cast<uint32>(T.Entries.size());
        T.Entries.emplace_back(Text);
        T.ByExact.emplace(FString(Text), DisplayIndex);
    }
    else
    {
        DisplayIndex = ComparisonIndex;
    }
}

FString FName::ToString() const
{
    FString Text;
    {
        FNameTable& T = Table();
        std::lock_guard Guard(T.Lock);
        Text = T.Entries[DisplayIndex];
    }
    if (Number != 0)
        Text += "_" + std::to_string(Number - 1);
    return Text;
}

size_t FName::NumNames()
{
    FNameTable& T = Table();
    std::lock_guard Guard(T.Lock);
    return T.ByLower.size();
}
