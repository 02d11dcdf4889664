/*
 * Fills settings objects from config files through reflection. PostInitProperties calls
 * LoadConfig, which picks a section and a file and hands each non-transient property to
 * LoadProperty, where the property's kind decides how the text is read and stored.
 * ReloadAllDefaults repeats the load on the default objects that already exist. Classes without
 * CLASS_Config in their ancestry are left alone.
 */
#include "framework/DeveloperSettings.h"
#include "core/Config.h"
#include "core/Text.h"
#include "object/ObjectArray.h"
#include "object/Reflection.h"
#include <charconv>
#include <cstring>

VCLASS_REFLECT(UDeveloperSettings, "/Script/DeveloperSettings")
{
    B.ClassFlags(CLASS_Abstract);
}

namespace
{
// "EMyEnum::Value" and "Value" name the same entry; a number names the entry with that value.
bool ParseEnumValue(const UEnum* Enum, const FString& Text, int64& Out)
{
    // In "EMyEnum::Value" the last "::" is at index 7, so the name starts at index 9 and is
    // "Value". Text without a scope is used whole.
    const size_t Scope = Text.rfind("::");
    const FString Name = Scope == FString::npos ? Text : Text.substr(Scope + 2);
    const int64 ByName = Enum->GetValueByName(FName(Name, FNAME_Find));
    if (ByName != INDEX_NONE)
    {
        Out = ByName;
        return true;
    }
    int64 Number = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Number);
    // The whole text must be a number that the enum knows: "2x" stops before the end and is
    // refused. Out is untouched on failure.
    if (Error != std::errc() || End != Text.data() + Text.size() || !Enum->IsValidEnumValue(Number))
        return false;
    Out = Number;
    return true;
}

void WriteEnumValue(const FProperty* Property, void* Value, int64 Number)
{
    // Little-endian: the low bytes of the number are the value at the property's width.
    std::memcpy(Value, &Number, static_cast<size_t>(Property->GetSize()));
}

bool LoadStringArray(const FArrayProperty* Property, void* Value, const std::vector<FString>& Items)
{
    const EPropertyKind Inner = Property->Inner->GetKind();
    // Other element kinds are refused before the resize, so such an array keeps its contents.
    if (Inner != EPropertyKind::Str && Inner != EPropertyKind::Name)
        return false;
    FScriptArrayHelper Helper(Property, Value);
    // The array takes exactly the configured length and each slot is then overwritten, so config
    // items replace the defaults and are not appended to them.
    Helper.Resize(static_cast<int32>(Items.size()));
    for (int32 I = 0; I < Helper.Num(); ++I)
    {
        if (Inner == EPropertyKind::Str)
            *static_cast<FString*>(Helper.GetRawPtr(I)) = Items[I];
        else
            *static_cast<FName*>(Helper.GetRawPtr(I)) = FName(Items[I]);
    }
    return true;
}

void LoadProperty(const FConfigCacheIni& Config, const FString& Section, const FString& File, FProperty* Property, void* Object)
{
    const FString Key = Property->GetName();
    void* Value = Property->ContainerPtrToValuePtr(Object);
    FString Text;
    // The kind is what makes the casts below valid, so a new case must cast to the type its kind
    // stores.
    switch (Property->GetKind())
    {
    case EPropertyKind::Bool:
        Config.GetBool(Section, Key, *static_cast<bool*>(Value), File);
        break;
    case EPropertyKind::Float:
        Config.GetFloat(Section, Key, *static_cast<float*>(Value), File);
        break;
    case EPropertyKind::Double:
        Config.GetDouble(Section, Key, *static_cast<double*>(Value), File);
        break;
    case EPropertyKind::Int8: case EPropertyKind::Byte: case EPropertyKind::Int16: case EPropertyKind::UInt16:
    case EPropertyKind::Int: case EPropertyKind::UInt32: case EPropertyKind::Int64: case EPropertyKind::UInt64:
        // Integer kinds of each width are read as an int32 and stored by the property itself,
        // which knows its width. Nothing is written when GetInt fails.
        if (int32 Number = 0; Config.GetInt(Section, Key, Number, File))
            static_cast<FNumericProperty*>(Property)->SetIntPropertyValue(Value, Number);
        break;
    case EPropertyKind::Str:
        Config.GetString(Section, Key, *static_cast<FString*>(Value), File);
        break;
    case EPropertyKind::Name:
        if (Config.GetString(Section, Key, Text, File))
            *static_cast<FName*>(Value) = FName(Text);
        break;
    case EPropertyKind::Text:
        if (Config.GetString(Section, Key, Text, File))
            *static_cast<FText*>(Value) = FText::FromString(Text);
        break;
    case EPropertyKind::Enum:
        // Both the read and the parse must succeed; an unknown entry name leaves the current value
        // in place.
        if (int64 Number = 0; Config.GetString(Section, Key, Text, File) &&
                              ParseEnumValue(static_cast<FEnumProperty*>(Property)->GetEnum(), Text, Number))
            WriteEnumValue(Property, Value, Number);
        break;
    case EPropertyKind::Array:
        if (std::vector<FString> Items; Config.GetArray(Section, Key, Items, File))
            LoadStringArray(static_cast<FArrayProperty*>(Property), Value, Items);
        break;
    // Kinds not listed above keep the value they already have.
    default:
        break;
    }
}
}

void UDeveloperSettings::PostInitProperties()
{
    UObject::PostInitProperties();
    // Objects flagged RF_ArchetypeObject keep the values they were built with.
    if (!HasAnyFlags(RF_ArchetypeObject))
        LoadConfig();
}

FString UDeveloperSettings::GetConfigSectionName() const
{
    const UClass* Class = GetClass();
    // The nearest class that names a section wins, so a derived class shares its parent's section
    // unless it sets its own.
    for (const UClass* C = Class; C && C != UDeveloperSettings::StaticClass(); C = C->GetSuperClass())
        if (!C->ConfigSection.empty())
            return C->ConfigSection;
    const UObject* Package = Class->GetOuter();
    // With no named section, a class MySettings in package /Script/Game reads from
    // "/Script/Game.MySettings".
    return (Package ? Package->GetName() : FString("/Script/Engine")) + "." + Class->GetName();
}

bool UDeveloperSettings::IsConfigClass() const
{
    // The flag counts when set on a parent too, but the walk stops before UDeveloperSettings
    // itself.
    for (const UClass* C = GetClass(); C && C != UDeveloperSettings::StaticClass(); C = C->GetSuperClass())
        if (C->HasAnyClassFlags(CLASS_Config))
            return true;
    return false;
}

void UDeveloperSettings::LoadConfig(const FString& Filename)
{
    // Settings that fill themselves (from other sections) have no section of their own.
    if (!IsConfigClass())
        return;
    const FString File = Filename.empty() ? GEngineIni : Filename;
    // Found once from the object's actual class, so the properties visited below all read from the
    // same section.
    const FString Section = GetConfigSectionName();
    GetClass()->ForEachProperty([&](FProperty* Property) {
        if (!Property->HasAnyPropertyFlags(CPF_Transient))
            LoadProperty(*GConfig, Section, File, Property, this);
    });
}

void UDeveloperSettings::ReloadAllDefaults()
{
    // Defaults are gathered first and loaded afterwards, so loading does not run in the middle of
    // the walk over the object array.
    std::vector<UDeveloperSettings*> Defaults;
    ObjectArray::ForEachObject([&](UObject* Obj) {
        // The HasDefaultObject test limits the reload to classes whose default object already
        // exists.
        if (const UClass* Class = Cast<UClass>(Obj); Class && Class->IsChildOf(StaticClass()) && Class->HasDefaultObject())
            if (auto* Settings = Cast<UDeveloperSettings>(const_cast<UClass*>(Class)->GetDefaultObject(false)))
                Defaults.push_back(Settings);
    });
    for (UDeveloperSettings* Settings : Defaults)
        Settings->LoadConfig();
}
