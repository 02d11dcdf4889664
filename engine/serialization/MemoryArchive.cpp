#include "serialization/MemoryArchive.h"
#include <cstring>

namespace
{
// False when there is nothing to move; a negative count is a caller's fault and an error.
bool HasBytesToMove(FArchive& Ar, int64 Num)
{
    if (Num < 0)
        Ar.SetError();
    return Num > 0;
}

void SeekWithin(FArchive& Ar, int64& Offset, int64 Position, int64 Size)
{
    if (Position < 0 || Position > Size)
        Ar.SetError();
    else
        Offset = Position;
}
}

FMemoryWriter::FMemoryWriter(std::vector<uint8>& InBytes) : Bytes(InBytes)
{
    bLoading = false;
}

void FMemoryWriter::Serialize(void* Data, int64 Num)
{
    if (!HasBytesToMove(*this, Num))
        return;
    const int64 End = Offset + Num;
    if (End > static_cast<int64>(Bytes.size()))
        Bytes.resize(static_cast<size_t>(End));
    std::memcpy(Bytes.data() + Offset, Data, static_cast<size_t>(Num));
    Offset = End;
}

void FMemoryWriter::Seek(int64 Position)
{
    SeekWithin(*this, Offset, Position, static_cast<int64>(Bytes.size()));
}

FMemoryReader::FMemoryReader(const std::vector<uint8>& InBytes) : FMemoryReader(InBytes.data(), static_cast<int64>(InBytes.size()))
{
}

FMemoryReader::FMemoryReader(const uint8* InData, int64 InNum) : Data(InData), Num(InNum < 0 ? 0 : InNum)
{
    bLoading = true;
}

void FMemoryReader::Serialize(void* Out, int64 Count)
{
    if (!HasBytesToMove(*this, Count))
        return;
    // A read that does not fit leaves the archive in error and hands back zeros, so callers
    // never see stale or partial values; once in error, every later read is zeros too.
    if (IsError() || Count > RemainingBytes())
    {
        SetError();
        std::memset(Out, 0, static_cast<size_t>(Count));
        return;
    }
    std::memcpy(Out, Data + Offset, static_cast<size_t>(Count));
    Offset += Count;
}

void FMemoryReader::Seek(int64 Position)
{
    SeekWithin(*this, Offset, Position, Num);
}
