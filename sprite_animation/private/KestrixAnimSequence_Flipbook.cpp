/*
 * Keeps a sequence's flipbooks in an array, one per direction, and takes duration and frame rate
 * from the first, which therefore stands for the others.
 */
#include "KestrixAnimSequence_Flipbook.h"
#include "KestrixCustomVersion.h"
#include "paper2d/PaperFlipbook.h"
#include "serialization/Package.h"

VCLASS_REFLECT(UKestrixAnimSequence_Flipbook, "/Script/Kestrix")
{
    B.Property("Flipbook", &UKestrixAnimSequence_Flipbook::Flipbook, CPF_None);
    B.Property("AnimDataSource", &UKestrixAnimSequence_Flipbook::AnimDataSource);
}

const UPaperFlipbook* UKestrixAnimSequence_Flipbook::GetFirstFlipbook() const
{
    return AnimDataSource.empty() ? nullptr : AnimDataSource[0];
}

float UKestrixAnimSequence_Flipbook::GetTotalDuration() const
{
    const UPaperFlipbook* First = GetFirstFlipbook();
    return First ? First->GetTotalDuration() : 0.f;
}

float UKestrixAnimSequence_Flipbook::GetFramesPerSecond() const
{
    const UPaperFlipbook* First = GetFirstFlipbook();
    // Without a first flipbook the duration is 0, so the frame count is still 0 despite this rate.
    return First ? First->GetFramesPerSecond() : 15.f;
}

bool UKestrixAnimSequence_Flipbook::IsDataSourceEntryValid(int32 Index) const
{
    return Index >= 0 && Index < static_cast<int32>(AnimDataSource.size()) && AnimDataSource[Index] != nullptr;
}

void UKestrixAnimSequence_Flipbook::PostLoad()
{
    Super::PostLoad();
    // Assets saved at this version or earlier hold their flipbook in the single Flipbook property.
    // It becomes the only array entry, replacing the empty one made at construction.
    if (GetLinkerCustomVersion(this, Kes_Trix_Version::Key) > Kes_Trix_Version::SingleFlipbookSequences)
        return;
    AnimDataSource.resize(1);
    AnimDataSource[0] = Flipbook;
    bDirectionalSequence = false;
}

KESTRIX_IMPLEMENT_VERSIONED_SERIALIZE(UKestrixAnimSequence_Flipbook)
