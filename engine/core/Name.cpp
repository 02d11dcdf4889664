#include "core/Name.h"
#include "core/StringUtil.h"
#include <deque>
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

FName::FName(std::string_view Text, EFindName Mode)
{
    if (Text.empty())
        return;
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
        return;
    }
    ComparisonIndex = Found->second;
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

const FString& FName::ToString() const
{
    FNameTable& T = Table();
    std::lock_guard Guard(T.Lock);
    return T.Entries[DisplayIndex];
}

size_t FName::NumNames()
{
    FNameTable& T = Table();
    std::lock_guard Guard(T.Lock);
    return T.ByLower.size();
}
