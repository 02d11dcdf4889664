/*
 * Ties the flipbook types together: a source of this kind accepts flipbook sequences, plays them
 * through the flipbook playback handle and shows them on a flipbook component, so the three
 * classes must match.
 */
#include "KestrixAnimationSource_Flipbook.h"
#include "KestrixAnimSequence_Flipbook.h"
#include "KestrixPlaybackHandle_Flipbook.h"
#include "paper2d/PaperFlipbookComponent.h"

VCLASS_REFLECT(UKestrixAnimationSource_Flipbook, "/Script/Kestrix") {}

UKestrixAnimationSource_Flipbook::UKestrixAnimationSource_Flipbook()
{
    SupportedAnimSequenceClass = UKestrixAnimSequence_Flipbook::StaticClass();
}

UClass* UKestrixAnimationSource_Flipbook::GetPlaybackHandleClass() const
{
    return UKestrixPlaybackHandle_Flipbook::StaticClass();
}

UClass* UKestrixAnimationSource_Flipbook::GetRenderComponentClass() const
{
    return UPaperFlipbookComponent::StaticClass();
}
