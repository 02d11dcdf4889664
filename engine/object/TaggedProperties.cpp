#include "object/TaggedProperties.h"
#include "object/Class.h"
#include "serialization/Archive.h"
#include <limits>

namespace
{
void SerializeValue(FArchive& Ar, const FProperty* Property, void* Value)
{
    if (const FStructProperty* StructProp = CastField<FStructProperty>(Property))
        SerializeTaggedProperties(Ar, StructProp->Struct, Value);
    else
        Property->SerializeItem(Ar, Value);
}

bool IsSaved(const FProperty* Property)
{
    return !Property->HasAnyPropertyFlags(CPF_Transient);
}

// Writes the size as a placeholder, then the value, then goes back to put in the real size.
void SaveTagged(FArchive& Ar, FProperty* Property, void* Data)
{
    FName Name = Property->GetFName();
    uint8 Kind = static_cast<uint8>(Property->GetKind());
    int32 Size = 0;
    Ar << Name << Kind;
    const int64 SizePos = Ar.Tell();
    Ar << Size;
    const int64 Start = Ar.Tell();
    SerializeValue(Ar, Property, Property->ContainerPtrToValuePtr(Data));
    const int64 End = Ar.Tell();
    if (Ar.IsError() || SizePos < 0 || End - Start > std::numeric_limits<int32>::max())
    {
        Ar.SetError();
        return;
    }
    Size = static_cast<int32>(End - Start);
    Ar.Seek(SizePos);
    Ar << Size;
    Ar.Seek(End);
}

void SaveAll(FArchive& Ar, const UStruct* Struct, void* Data)
{
    Struct->ForEachProperty([&](FProperty* Property) {
        if (IsSaved(Property) && !Ar.IsError())
            SaveTagged(Ar, Property, Data);
    });
    FName End;
    Ar << End;
}

// One tag and its value; false at the end of the list or on error.
bool LoadTagged(FArchive& Ar, const UStruct* Struct, void* Data)
{
    FName Name;
    Ar << Name;
    if (Ar.IsError() || Name.IsNone())
        return false;
    uint8 Kind = 0;
    int32 Size = 0;
    Ar << Kind;
    const bool bSizeFits = Ar.ReadCount(Size);  // the value's bytes, bounded like any count
    const int64 Start = Ar.Tell();
    if (!bSizeFits || Start < 0)
    {
        Ar.SetError();
        return false;
    }
    FProperty* Property = Struct->FindPropertyByName(Name);
    if (Property && IsSaved(Property) && static_cast<uint8>(Property->GetKind()) == Kind)
    {
        SerializeValue(Ar, Property, Property->ContainerPtrToValuePtr(Data));
        // A value that reads past its own size would have taken the next tag for data.
        if (Ar.Tell() - Start > Size)
            Ar.SetError();
    }
    Ar.Seek(Start + Size);
    return !Ar.IsError();
}
}

void SerializeTaggedProperties(FArchive& Ar, const UStruct* Struct, void* Data)
{
    if (Ar.IsSaving())
        SaveAll(Ar, Struct, Data);
    else
        while (LoadTagged(Ar, Struct, Data))
        {
        }
}
