#pragma once
// FName: an interned, case-insensitive name. Index 0 is None.
#include "core/CoreTypes.h"
#include <functional>
#include <string_view>

enum EFindName { FNAME_Find, FNAME_Add };

class FName
{
public:
    FName() = default;
    FName(const char* Text) : FName(std::string_view(Text ? Text : ""), FNAME_Add) {}
    FName(const FString& Text) : FName(std::string_view(Text), FNAME_Add) {}
    FName(std::string_view Text, EFindName Mode = FNAME_Add);

    bool IsNone() const { return ComparisonIndex == 0; }
    // The text as first added (case preserved); "None" for None.
    const FString& ToString() const;
    uint32 GetComparisonIndex() const { return ComparisonIndex; }

    bool operator==(const FName& O) const { return ComparisonIndex == O.ComparisonIndex; }
    bool operator!=(const FName& O) const { return ComparisonIndex != O.ComparisonIndex; }
    bool operator<(const FName& O) const { return ComparisonIndex < O.ComparisonIndex; }

    // Number of names interned so far (for tests that a lookup adds nothing).
    static size_t NumNames();

private:
    uint32 ComparisonIndex = 0;
    uint32 DisplayIndex = 0;
};

#define NAME_None FName()

template <>
struct std::hash<FName>
{
    size_t operator()(const FName& N) const noexcept { return std::hash<uint32>()(N.GetComparisonIndex()); }
};
