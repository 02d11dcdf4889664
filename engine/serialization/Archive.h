#pragma once
// FArchive: one interface for loading and saving. Subclasses move the bytes (memory, files,
// packages); the operators here give every value type its archive form.
#include "core/Name.h"
#include <type_traits>

class UObject;
class FText;

class FArchive
{
public:
    virtual ~FArchive();

    bool IsLoading() const { return bLoading; }
    bool IsSaving() const { return !bLoading; }
    bool IsError() const { return bError; }
    void SetError() { bError = true; }

    // Moves Num raw bytes between the archive and Data. On a short read the archive is in
    // error and Data is zero-filled.
    virtual void Serialize(void* Data, int64 Num) = 0;
    // Bytes left to read (loading); large when unknown.
    virtual int64 RemainingBytes() const { return INT64_MAX; }

    virtual FArchive& operator<<(FName& Value);
    virtual FArchive& operator<<(UObject*& Value);
    // The engine's archive string form: a signed 32-bit count including the terminator, then
    // 8-bit characters when all are below 128, else the negated count and UTF-16 code units.
    virtual FArchive& operator<<(FString& Value);
    virtual FArchive& operator<<(FText& Value);

    template <typename T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    FArchive& operator<<(T& Value)
    {
        Serialize(&Value, sizeof(T));
        return *this;
    }
    FArchive& operator<<(bool& Value)
    {
        uint32 Word = Value ? 1 : 0;
        Serialize(&Word, sizeof(Word));
        Value = Word != 0;
        return *this;
    }

protected:
    bool bLoading = false;
    bool bError = false;
};
