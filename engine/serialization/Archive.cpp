/*
 * Gives names, object references, strings and text their default archive form, and records which
 * custom versions a save uses. Names travel as strings, while strings and text go to the shared
 * helpers. Subclasses can override these operators.
 */
#include "serialization/Archive.h"
#include "serialization/ArchiveString.h"
#include "core/Log.h"

DEFINE_LOG_CATEGORY(LogSerialization);

FArchive::~FArchive() = default;

void FArchive::UsingCustomVersion(const FGuid& Key)
{
    // A key already recorded keeps its version, so repeated calls while saving are harmless.
    if (IsLoading() || CustomVersions.Contains(Key))
        return;
    if (std::optional<FCustomVersion> Registered = FCustomVersionRegistry::Find(Key))
        CustomVersions.SetVersion(Key, Registered->Version);
    else
    {
        VLOG(LogSerialization, Error, "Custom version %s is used but not registered", Key.ToString().c_str());
        SetError();
    }
}

FArchive& FArchive::operator<<(FName& Value)
{
    FString Text = Value.IsNone() ? FString() : Value.ToString();
    *this << Text;
    // None is saved as an empty string. After a failed read the name becomes None instead of being
    // built from partial text.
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
