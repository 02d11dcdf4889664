/*
 * Gives sequences of different asset types one way to reach their animation data. A subclass names
 * its array property, PostInitProperties looks it up by reflection, and the other methods count
 * and read entries through the cached property. That property is null when the lookup fails, and
 * GetDataSourceArray does not test for it, so its callers must.
 */
#include "KestrixAnimSequence.h"
#include "KestrixAnimNotify_Base.h"
#include "KestrixAnimationSource.h"
#include "KestrixCustomVersion.h"
#include "core/Math.h"
#include "paper2d/PaperFlipbook.h"
#include <algorithm>

VCLASS_REFLECT(UKestrixAnimSequence, "/Script/Kestrix")
{
    B.ClassFlags(CLASS_Abstract);
    B.Property("AnimSource", &UKestrixAnimSequence::AnimSource, CPF_Edit | CPF_EditConst);
    B.Property("AnimNotifies", &UKestrixAnimSequence::AnimNotifies, CPF_Edit | CPF_InstancedReference | CPF_Private);
    B.Property("DisplayName", &UKestrixAnimSequence::DisplayName, CPF_None);
    B.Property("PaperFlipbook", &UKestrixAnimSequence::PaperFlipbook, CPF_None);
    B.Property("bDirectionalSequence", &UKestrixAnimSequence::bDirectionalSequence);
    B.Property("DirectionalAngleOffset", &UKestrixAnimSequence::DirectionalAngleOffset);
    B.Property("Category", &UKestrixAnimSequence::Category);
    B.Function("GetTotalDuration", &UKestrixAnimSequence::GetTotalDuration, FUNC_BlueprintCallable | FUNC_BlueprintPure);
    B.Function("GetFramesPerSecond", &UKestrixAnimSequence::GetFramesPerSecond, FUNC_BlueprintCallable | FUNC_BlueprintPure);
}

int32 UKestrixAnimSequence::GetNumberOfFrames() const
{
    // A part of a frame counts as a whole one: 10 frames per second over 1.25 seconds is 12.5,
    // giving 13.
    return FMath::CeilToInt(GetFramesPerSecond() * GetTotalDuration());
}

float UKestrixAnimSequence::ClampTime(float Time) const
{
    // The upper bound is kept at zero or more because std::clamp is undefined when its bounds are
    // reversed.
    return std::clamp(Time, 0.f, std::max(GetTotalDuration(), 0.f));
}

void UKestrixAnimSequence::PostInitProperties()
{
    Super::PostInitProperties();
    if (HasAnyFlags(RF_ClassDefaultObject))
        return;
    CacheDataSourceProperty();
    if (!DataSourceProperty)
        return;
    FScriptArrayHelper Data(DataSourceProperty, GetDataSourceArray());
    // A new sequence starts with one empty entry, which suits a sequence without directions.
    if (Data.Num() == 0)
    {
        Data.AddValue();
        bDirectionalSequence = false;
    }
}

void UKestrixAnimSequence::CacheDataSourceProperty()
{
    DataSourceProperty = nullptr;
    const FName Wanted = GetDataSourcePropertyName();
    GetClass()->ForEachProperty([&](FProperty* Property) {
        // A property with the right name that is not an array casts to null, which leaves the
        // sequence without data entries.
        if (!DataSourceProperty && Property->GetFName() == Wanted)
            DataSourceProperty = CastField<FArrayProperty>(Property);
    });
}

void* UKestrixAnimSequence::GetDataSourceArray() const
{
    return DataSourceProperty->ContainerPtrToValuePtr(const_cast<UKestrixAnimSequence*>(this));
}

int32 UKestrixAnimSequence::GetNumDataSourceEntries() const
{
    return DataSourceProperty ? FScriptArrayHelper(DataSourceProperty, GetDataSourceArray()).Num() : 0;
}

UObject* UKestrixAnimSequence::GetAnimationData(int32 DirectionIndex) const
{
    const FObjectProperty* Element = DataSourceProperty ? CastField<FObjectProperty>(DataSourceProperty->Inner) : nullptr;
    if (!Element)
        return nullptr;
    // Without directions each request reads entry 0, so direction 3 gives the same asset as
    // direction 0. With directions, index 3 of a two-entry array gives null.
    const int32 Index = bDirectionalSequence ? DirectionIndex : 0;
    // The array may have been emptied since it was loaded; an entry that is not there is none.
    FScriptArrayHelper Data(DataSourceProperty, GetDataSourceArray());
    return Data.IsValidIndex(Index) ? Element->GetObjectPropertyValue(Data.GetRawPtr(Index)) : nullptr;
}

KESTRIX_IMPLEMENT_VERSIONED_SERIALIZE(UKestrixAnimSequence)
