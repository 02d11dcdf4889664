// The archive string form read from bytes, as a peer or a file would send it, a value at a time:
// strings, texts and names. A failed read leaves its string empty; every string read is UTF-8
// without a zero, and writes and reads back to itself.
#include "FuzzSupport.h"
#include "core/StringUtil.h"
#include "core/Text.h"
#include "serialization/ArchiveString.h"
#include "serialization/MemoryArchive.h"

namespace
{
bool IsUtf8WithoutZero(const FString& Value)
{
    return Value.find('\0') == FString::npos && FStringUtil::Utf16ToUtf8(FStringUtil::Utf8ToUtf16(Value)) == Value;
}

template <typename T>
T WrittenAndReadBack(T Value)
{
    std::vector<uint8> Bytes;
    FMemoryWriter Writer(Bytes);
    Writer << Value;
    FUZZ_CHECK(!Writer.IsError());
    FMemoryReader Reader(Bytes);
    T Back;
    Reader << Back;
    FUZZ_CHECK(!Reader.IsError() && Reader.RemainingBytes() == 0);
    return Back;
}

void CheckString(FMemoryReader& Reader)
{
    FString Value = "untouched";
    SerializeArchiveString(Reader, Value);
    if (Reader.IsError())
        return FUZZ_CHECK(Value.empty());
    FUZZ_CHECK(IsUtf8WithoutZero(Value));
    FUZZ_CHECK(WrittenAndReadBack(Value) == Value);
}

void CheckText(FMemoryReader& Reader)
{
    FText Value = FText::FromString("untouched");
    SerializeArchiveText(Reader, Value);
    if (Reader.IsError())
        return FUZZ_CHECK(Value.ToString().empty());
    const FText Back = WrittenAndReadBack(Value);
    FUZZ_CHECK(Back.GetNamespace() == Value.GetNamespace() && Back.GetKey() == Value.GetKey() &&
               Back.ToString() == Value.ToString());
}

void CheckName(FMemoryReader& Reader)
{
    FName Value;
    Reader << Value;
    if (!Reader.IsError())
        FUZZ_CHECK(WrittenAndReadBack(Value) == Value);
}
}

// The first byte picks the kind of each value in turn; the rest is the archive.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size == 0)
        return 0;
    const uint8 Kinds = Data[0];
    FMemoryReader Reader(Data + 1, static_cast<int64>(Size - 1));
    for (int32 Index = 0; !Reader.IsError() && Reader.RemainingBytes() > 0; ++Index)
    {
        switch ((Kinds >> (2 * (Index % 4))) & 3)
        {
        case 0:
        case 3: CheckString(Reader); break;
        case 1: CheckText(Reader); break;
        case 2: CheckName(Reader); break;
        }
    }
    return 0;
}
