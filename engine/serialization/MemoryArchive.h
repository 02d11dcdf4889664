#pragma once
// Archives over bytes in memory: the writer appends to (or overwrites within) a byte vector, the
// reader reads a byte range it does not own.
#include "serialization/Archive.h"
#include <vector>

class FMemoryWriter : public FArchive
{
public:
    explicit FMemoryWriter(std::vector<uint8>& InBytes);

    void Serialize(void* Data, int64 Num) override;
    int64 Tell() const override { return Offset; }
    // Within the bytes written so far.
    void Seek(int64 Position) override;

private:
    std::vector<uint8>& Bytes;
    int64 Offset = 0;
};

class FMemoryReader : public FArchive
{
public:
    explicit FMemoryReader(const std::vector<uint8>& InBytes);
    FMemoryReader(const uint8* InData, int64 InNum);

    void Serialize(void* Data, int64 Num) override;
    int64 RemainingBytes() const override { return Num - Offset; }
    int64 Tell() const override { return Offset; }
    void Seek(int64 Position) override;

private:
    const uint8* Data;
    int64 Num;
    int64 Offset = 0;
};
