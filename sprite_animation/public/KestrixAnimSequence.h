#pragma once
// The animation sequence asset: what graph nodes, notifies and the anim player play. A sequence
// kind names the reflected array that holds its animation data (one entry, or one per direction
// for directional sequences); the base reads it through reflection.
#include "object/Reflection.h"
#include <vector>

class UKestrixAnimationSource;
class UKestrixAnimNotify_Base;
class UPaperFlipbook;
class FArrayProperty;

class UKestrixAnimSequence : public UObject
{
    VCLASS(UKestrixAnimSequence, UObject)
public:
    UKestrixAnimSequence() = default;

    UKestrixAnimationSource* AnimSource = nullptr;
    FName DisplayName;  // deprecated
    UPaperFlipbook* PaperFlipbook = nullptr;  // deprecated
    bool bDirectionalSequence = false;
    float DirectionalAngleOffset = 0.f;  // degrees, added to the direction angle
    FName Category = "Default";

    virtual FName GetSequenceName() const { return GetFName(); }
    virtual float GetTotalDuration() const { return 0.f; }
    virtual float GetFramesPerSecond() const { return 24.f; }
    virtual int32 GetNumberOfFrames() const;
    virtual bool IsDataSourceEntryValid(int32 Index) const { return false; }
    virtual FName GetDataSourcePropertyName() const { return FName("AnimDataSource"); }
    // Time held between 0 and the length (a negative length counts as 0).
    float ClampTime(float Time) const;

    // The data-source entry for a direction (entry 0 unless the sequence is directional); none
    // when the entry does not exist or the sequence kind has no data source.
    UObject* GetAnimationData(int32 DirectionIndex) const;
    template <typename T>
    T* GetAnimationData(int32 DirectionIndex) const { return Cast<T>(GetAnimationData(DirectionIndex)); }
    // Entries in the data source (0 when the sequence kind has none).
    int32 GetNumDataSourceEntries() const;

    const std::vector<UKestrixAnimNotify_Base*>& GetAnimNotifies() const { return AnimNotifies; }

    void PostInitProperties() override;
    void Serialize(FArchive& Ar) override;
    void Serialize(FStructuredArchiveRecord& Record) override;

private:
    std::vector<UKestrixAnimNotify_Base*> AnimNotifies;
    const FArrayProperty* DataSourceProperty = nullptr;

    void CacheDataSourceProperty();
    void* GetDataSourceArray() const;
};
