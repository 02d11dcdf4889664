/*
 * Converts strings and localizable text to and from their archive form. One entry point picks
 * loading or saving by the archive's direction, and text is built from three strings. Failures are
 * reported through the archive's error state, not a return value, so callers check that
 * afterwards.
 */
#include "serialization/ArchiveString.h"
#include "core/StringUtil.h"
#include "core/Text.h"
#include "serialization/Archive.h"
#include <algorithm>
#include <limits>

namespace
{
bool IsPlainAscii(const FString& Value)
{
    // Reading as unsigned char matters: where char is signed, bytes from 128 up would be negative
    // and pass the test.
    for (unsigned char C : Value)
        if (C >= 128)
            return false;
    return true;
}

void SaveString(FArchive& Ar, const FString& Value)
{
    if (Value.empty())
    {
        int32 Zero = 0;
        Ar << Zero;
        return;
    }
    // Leaves room for the terminator, so that size + 1 below still fits in an int32.
    if (Value.size() >= size_t(std::numeric_limits<int32>::max()))
    {
        Ar.SetError();
        return;
    }
    if (IsPlainAscii(Value))
    {
        // "abc" is saved as count 4 followed by four bytes, the last one zero.
        int32 Count = static_cast<int32>(Value.size()) + 1;
        Ar << Count;
        Ar.Serialize(const_cast<char*>(Value.c_str()), Count);
        return;
    }
    std::u16string Wide = FStringUtil::Utf8ToUtf16(Value);
    Wide.push_back(u'\0');
    if (Wide.size() > size_t(std::numeric_limits<int32>::max()))
    {
        Ar.SetError();
        return;
    }
    // The minus sign marks the wide form. A single "é" is one UTF-16 unit plus the terminator, so
    // the count is -2 and 4 bytes follow.
    int32 Count = -static_cast<int32>(Wide.size());
    Ar << Count;
    Ar.Serialize(Wide.data(), int64(Wide.size()) * 2);
}

void LoadString(FArchive& Ar, FString& Value)
{
    Value.clear();
    int32 Count = 0;
    Ar << Count;
    if (Ar.IsError() || Count == 0)
        return;
    const bool bWide = Count < 0;
    // SaveString never writes this value, since its lowest count is the negated int32 maximum, so
    // it is treated as corrupt.
    if (Count == std::numeric_limits<int32>::min())
    {
        Ar.SetError();
        return;
    }
    const int64 Units = bWide ? -int64(Count) : int64(Count);
    const int64 Bytes = Units * (bWide ? 2 : 1);
    // Tested before the buffers are allocated: a count of -1000 needs 2000 bytes and fails here if
    // only 10 are left.
    if (Bytes > Ar.RemainingBytes())
    {
        Ar.SetError();
        return;
    }
    // 8-bit characters are Latin-1 (a peer may send any byte), so both forms become UTF-16 units
    // and convert from there. The last unit is the terminator; an earlier zero ends the text.
    std::u16string Wide(static_cast<size_t>(Units), u'\0');
    if (bWide)
        Ar.Serialize(Wide.data(), Bytes);
    else
    {
        std::string Narrow(static_cast<size_t>(Units), '\0');
        Ar.Serialize(Narrow.data(), Bytes);
        std::transform(Narrow.begin(), Narrow.end(), Wide.begin(), [](char C) { return char16_t(uint8(C)); });
    }
    if (Ar.IsError())
        return;
    Wide.pop_back();
    // Going through c_str() measures the text up to its first zero, so the units "ab", zero, "cd"
    // load as "ab".
    Value = FStringUtil::Utf16ToUtf8(std::u16string_view(Wide.c_str()));
}
}

void SerializeArchiveString(FArchive& Ar, FString& Value)
{
    Ar.IsLoading() ? LoadString(Ar, Value) : SaveString(Ar, Value);
}

void SerializeArchiveText(FArchive& Ar, FText& Value)
{
    // When saving, these hold the parts to write; when loading, the reads replace them. An empty
    // key loads as plain text, and the namespace is then dropped.
    FString Namespace = Value.GetNamespace(), Key = Value.GetKey(), Source = Value.ToString();
    Ar << Namespace << Key << Source;
    if (Ar.IsLoading())
        Value = Ar.IsError() ? FText() : (Key.empty() ? FText::FromString(Source) : FText::AsLocalizable(Namespace, Key, Source));
}
