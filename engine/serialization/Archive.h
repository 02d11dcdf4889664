#pragma once
// FArchive: one interface for loading and saving. Subclasses move the bytes (memory, files,
// packages); the operators here give every value type its archive form.
#include "core/Name.h"
#include "serialization/CustomVersion.h"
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
    // The position in the data, or INDEX_NONE for archives that cannot tell. Seeking is for
    // archives that can tell; elsewhere, and outside the data, it puts the archive in error.
    virtual int64 Tell() const { return INDEX_NONE; }
    virtual void Seek(int64 Position) { SetError(); }

    // Loads a count of entries that each take at least MinEntryBytes, so that a corrupt count
    // cannot make the reader allocate or loop far past the data. A negative count, or one that
    // cannot fit in what is left, puts the archive in error, zeroes Count and gives false.
    bool ReadCount(int32& Count, int64 MinEntryBytes = 1)
    {
        *this << Count;
        if (IsError() || Count < 0 || int64(Count) * MinEntryBytes > RemainingBytes())
        {
            SetError();
            Count = 0;
            return false;
        }
        return true;
    }

    // Declares that this archive's data uses the format Key. Saving records Key with its latest
    // registered version (an unregistered key puts the archive in error); loading does nothing,
    // the versions come with the data.
    void UsingCustomVersion(const FGuid& Key);
    // The version of Key the data was saved with; -1 when the data does not carry Key.
    int32 CustomVer(const FGuid& Key) const { return CustomVersions.GetVersion(Key); }
    void SetCustomVersion(const FGuid& Key, int32 Version) { CustomVersions.SetVersion(Key, Version); }
    const FCustomVersionContainer& GetCustomVersions() const { return CustomVersions; }
    void SetCustomVersions(const FCustomVersionContainer& Versions) { CustomVersions = Versions; }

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

private:
    FCustomVersionContainer CustomVersions;
};
