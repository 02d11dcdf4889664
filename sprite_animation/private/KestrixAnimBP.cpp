/*
 * Reflects the animation blueprint class and has both of its serialization forms declare the
 * plugin's custom version after the base class's data.
 */
#include "KestrixAnimBP.h"
#include "KestrixCustomVersion.h"
#include "serialization/StructuredArchive.h"

VCLASS_REFLECT(UKestrixAnimBP, "/Script/Kestrix") {}

void UKestrixAnimBP::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    Ar.UsingCustomVersion(Kes_Trix_Version::Key);
}

void UKestrixAnimBP::Serialize(FStructuredArchiveRecord& Record)
{
    Super::Serialize(Record);
    Record.GetUnderlyingArchive().UsingCustomVersion(Kes_Trix_Version::Key);
}
