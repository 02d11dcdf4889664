#include "serialization/Archive.h"
#include "serialization/ArchiveString.h"

FArchive::~FArchive() = default;

FArchive& FArchive::operator<<(FName& Value)
{
    FString Text = Value.IsNone() ? FString() : Value.ToString();
    *this << Text;
    if (IsLoading())
        Value = IsError() ? FName() : FName(Text);
    return *this;
}

FArchive& FArchive::operator<<(UObject*& Value)
{
    // Plain archives cannot hold object references; package archives map them.
    if (IsLoading())
        Value = nullptr;
    return *this;
}

FArchive& FArchive::operator<<(FString& Value)
{
    SerializeArchiveString(*this, Value);
    return *this;
}

FArchive& FArchive::operator<<(FText& Value)
{
    SerializeArchiveText(*this, Value);
    return *this;
}
