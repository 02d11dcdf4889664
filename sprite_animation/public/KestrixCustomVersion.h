#pragma once
// The format version of the module's assets. Assets are written at the latest version; loaders
// read the version an asset was saved with to upgrade older data.
#include "core/Guid.h"
#include "serialization/Archive.h"
#include "serialization/StructuredArchive.h"

namespace Kes_Trix_Version
{
inline constexpr FGuid Key{0x11310AED, 0x2E554D61, 0xAF679AA3, 0xC5A1082A};

// Up to this version a flipbook sequence kept its one flipbook in the deprecated `Flipbook`.
inline constexpr int32 SingleFlipbookSequences = 4;
inline constexpr int32 LatestVersion = 7;
}

// Defines both serialize entry points of a module class whose data is in the module's format:
// the base class's step, then the declaration of the format on the archive.
#define KESTRIX_IMPLEMENT_VERSIONED_SERIALIZE(Class)                                     \
    void Class::Serialize(FArchive& Ar)                                                  \
    {                                                                                    \
        Super::Serialize(Ar);                                                            \
        Ar.UsingCustomVersion(Kes_Trix_Version::Key);                                    \
    }                                                                                    \
    void Class::Serialize(FStructuredArchiveRecord& Record)                              \
    {                                                                                    \
        Super::Serialize(Record);                                                        \
        Record.GetUnderlyingArchive().UsingCustomVersion(Kes_Trix_Version::Key);         \
    }
