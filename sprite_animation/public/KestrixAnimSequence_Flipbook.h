#pragma once
// A sequence over flipbooks: one flipbook, or one per direction.
#include "KestrixAnimSequence.h"

class UKestrixAnimSequence_Flipbook : public UKestrixAnimSequence
{
    VCLASS(UKestrixAnimSequence_Flipbook, UKestrixAnimSequence)
public:
    UKestrixAnimSequence_Flipbook() = default;

    UPaperFlipbook* Flipbook = nullptr;  // deprecated: the one flipbook of older assets
    std::vector<UPaperFlipbook*> AnimDataSource;

    // Both from the first flipbook; without one, 0 seconds and 15 frames per second.
    float GetTotalDuration() const override;
    float GetFramesPerSecond() const override;
    bool IsDataSourceEntryValid(int32 Index) const override;

    void PostLoad() override;
    void Serialize(FArchive& Ar) override;
    void Serialize(FStructuredArchiveRecord& Record) override;

private:
    const UPaperFlipbook* GetFirstFlipbook() const;
};
