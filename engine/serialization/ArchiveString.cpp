#include "serialization/ArchiveString.h"
#include "core/StringUtil.h"
#include "core/Text.h"
#include "serialization/Archive.h"
#include <limits>

namespace
{
bool IsPlainAscii(const FString& Value)
{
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
    if (IsPlainAscii(Value))
    {
        int32 Count = static_cast<int32>(Value.size()) + 1;
        Ar << Count;
        Ar.Serialize(const_cast<char*>(Value.c_str()), Count);
        return;
    }
    std::u16string Wide = FStringUtil::Utf8ToUtf16(Value);
    Wide.push_back(u'\0');
    int32 Count = -static_cast<int32>(Wide.size());
    Ar << Count;
    for (char16_t& Unit : Wide)
    {
        uint16 Raw = static_cast<uint16>(Unit);
        Ar << Raw;
    }
}

void LoadString(FArchive& Ar, FString& Value)
{
    Value.clear();
    int32 Count = 0;
    Ar << Count;
    if (Ar.IsError() || Count == 0)
        return;
    const bool bWide = Count < 0;
    if (Count == std::numeric_limits<int32>::min())
    {
        Ar.SetError();
        return;
    }
    const int64 Units = bWide ? -int64(Count) : int64(Count);
    const int64 Bytes = Units * (bWide ? 2 : 1);
    if (Bytes > Ar.RemainingBytes())
    {
        Ar.SetError();
        return;
    }
    if (!bWide)
    {
        FString Raw(static_cast<size_t>(Units), '\0');
        Ar.Serialize(Raw.data(), Units);
        if (Ar.IsError())
            return;
        Raw.pop_back();  // the terminator
        Value = Raw.c_str();
        return;
    }
    std::u16string Wide(static_cast<size_t>(Units), u'\0');
    for (char16_t& Unit : Wide)
    {
        uint16 Raw = 0;
        Ar << Raw;
        Unit = static_cast<char16_t>(Raw);
    }
    if (Ar.IsError())
        return;
    Wide.pop_back();
    Value = FStringUtil::Utf16ToUtf8(std::u16string_view(Wide.c_str()));
}
}

void SerializeArchiveString(FArchive& Ar, FString& Value)
{
    Ar.IsLoading() ? LoadString(Ar, Value) : SaveString(Ar, Value);
}

void SerializeArchiveText(FArchive& Ar, FText& Value)
{
    FString Namespace = Value.GetNamespace(), Key = Value.GetKey(), Source = Value.ToString();
    Ar << Namespace << Key << Source;
    if (Ar.IsLoading())
        Value = Ar.IsError() ? FText() : (Key.empty() ? FText::FromString(Source) : FText::AsLocalizable(Namespace, Key, Source));
}
