/*
 * Collects key and value pairs for a Steam server query in a fixed array of
 * MatchMakingKeyValuePair_t. The constructor allocates the array and empties its strings, AddPair
 * appends at Count until Capacity is reached, and GetFilters copies the filled part back out as a
 * map for scripts.
 */
#include "ServerFilter.h"
#include "QuillonText.h"
#include <cstring>

VCLASS_REFLECT(UServerFilter, "/Script/Quillon")
{
    B.Function("AddFilterAnd", &UServerFilter::AddFilterAnd, {"Value"});
    B.Function("AddFilterDedicated", &UServerFilter::AddFilterDedicated);
    B.Function("AddFilterGameAddr", &UServerFilter::AddFilterGameAddr, {"Value"});
    B.Function("AddFilterGameDataAnd", &UServerFilter::AddFilterGameDataAnd, {"Value"});
    B.Function("AddFilterGameDataNor", &UServerFilter::AddFilterGameDataNor, {"Value"});
    B.Function("AddFilterGameDataOr", &UServerFilter::AddFilterGameDataOr, {"Value"});
    B.Function("AddFilterGameTagsAnd", &UServerFilter::AddFilterGameTagsAnd, {"Value"});
    B.Function("AddFilterGameTagsNor", &UServerFilter::AddFilterGameTagsNor, {"Value"});
    B.Function("AddFilterHasPlayers", &UServerFilter::AddFilterHasPlayers);
    B.Function("AddFilterLinux", &UServerFilter::AddFilterLinux);
    B.Function("AddFilterMap", &UServerFilter::AddFilterMap, {"Value"});
    B.Function("AddFilterName", &UServerFilter::AddFilterName, {"Value"});
    B.Function("AddFilterNand", &UServerFilter::AddFilterNand, {"Value"});
    B.Function("AddFilterNoPlayers", &UServerFilter::AddFilterNoPlayers);
    B.Function("AddFilterNor", &UServerFilter::AddFilterNor, {"Value"});
    B.Function("AddFilterNotAppId", &UServerFilter::AddFilterNotAppId, {"Value"});
    B.Function("AddFilterNotFull", &UServerFilter::AddFilterNotFull);
    B.Function("AddFilterOr", &UServerFilter::AddFilterOr, {"Value"});
    B.Function("AddFilterPassword", &UServerFilter::AddFilterPassword);
    B.Function("AddFilterProxy", &UServerFilter::AddFilterProxy);
    B.Function("AddFilterSecure", &UServerFilter::AddFilterSecure);
    B.Function("AddFilterVersion", &UServerFilter::AddFilterVersion, {"Value"});
    B.Function("AddFilterWhitelisted", &UServerFilter::AddFilterWhitelisted);
    B.Function("GetFilters", &UServerFilter::GetFilters);
}

namespace
{
// At most the field's size, zero-filled after the text, and its last byte always zero.
template <size_t N>
void CopyField(char (&Field)[N], const char* Text)
{
    // Stopping at N - 1 keeps one byte free for the terminator. In a 256-byte field a
    // 300-character text is cut to 255, while "map" gives a length of 3.
    const size_t Length = strnlen(Text, N - 1);
    std::memcpy(Field, Text, Length);
    // N - Length is at least 1, so the terminator is written even when the text was cut.
    std::memset(Field + Length, 0, N - Length);
}
}  // namespace

// One zero byte at the front makes a string empty; the bytes behind it are filled only when
// CopyField writes the slot.
UServerFilter::UServerFilter() : Pairs(new MatchMakingKeyValuePair_t[MaxPairs])
{
    for (int32 Index = 0; Index < MaxPairs; ++Index)
    {
        Pairs[Index].Key[0] = '\0';
        Pairs[Index].Value[0] = '\0';
    }
}

// Count is both the number of pairs held and the index of the next free slot. Once it reaches
// Capacity, a further pair is dropped without any sign to the caller.
void UServerFilter::AddPair(const char* Key, const FString& Value)
{
    if (Count >= Capacity)
        return;
    MatchMakingKeyValuePair_t& Pair = Pairs[Count];
    CopyField(Pair.Key, Key);
    // The narrowed string is a temporary that lives until the end of this statement, long enough
    // for CopyField to finish reading it.
    CopyField(Pair.Value, QuillonText::Narrow8Bit(Value).c_str());
    ++Count;
}

// The array may hold the same key twice, but the map keeps one entry per key and the later value
// wins. The result can therefore be smaller than Count, and it loses the order in which the pairs
// were added.
std::unordered_map<FString, FString> UServerFilter::GetFilters() const
{
    std::unordered_map<FString, FString> Filters;
    for (int32 Index = 0; Index < Count; ++Index)
    {
        const MatchMakingKeyValuePair_t& Pair = Pairs[Index];
        Filters[QuillonText::WidenLatin1(Pair.Key, sizeof(Pair.Key))] =
            QuillonText::WidenLatin1(Pair.Value, sizeof(Pair.Value));
    }
    return Filters;
}
