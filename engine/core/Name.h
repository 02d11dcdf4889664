#pragma once
// FName: an interned, case-insensitive name. Index 0 is None. A name ending in "_" and a number
// ("Sound_17") is kept as its base text ("Sound") and the number apart, so that numbered names
// (every object's unique name) share one entry in the table.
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

    bool IsNone() const { return ComparisonIndex == 0 && Number == 0; }
    // The text as given (the base in the case it was first added in that case, then the number);
    // "None" for None.
    FString ToString() const;
    uint32 GetComparisonIndex() const { return ComparisonIndex; }
    // One more than the number after the base text; 0 when the name has none.
    int32 GetNumber() const { return Number; }

    bool operator==(const FName& O) const { return ComparisonIndex == O.ComparisonIndex && Number == O.Number; }
    bool operator!=(const FName& O) const { return !(*this == O); }
    bool operator<(const FName& O) const { return ComparisonIndex != O.ComparisonIndex ? ComparisonIndex < O.ComparisonIndex : Number < O.Number; }

    // Number of base texts interned so far (for tests that a lookup adds nothing).
    static size_t NumNames();

private:
    uint32 ComparisonIndex = 0;
    uint32 DisplayIndex = 0;
    int32 Number = 0;
};

#define NAME_None FName()

template <>
struct std::hash<FName>
{
    size_t operator()(const FName& N) const noexcept
    {
        return std::hash<uint64>()((uint64(N.GetComparisonIndex()) << 32) | uint32(N.GetNumber()));
    }
};
