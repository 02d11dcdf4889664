/*
 * Marks spawned effects with a tag and later ends just those, by looking through the render
 * component's attached children for the same tag and effect class.
 */
#include "KestrixEffectNotifyHelpers.h"
#include "framework/ArrayUtil.h"
#include "fx/FXSystem.h"
#include <algorithm>

namespace KestrixEffectNotify
{
void TagEffect(UFXSystemComponent* Effect, FName Tag)
{
    if (Effect && !Effect->ComponentHasTag(Tag))
        Effect->ComponentTags.push_back(Tag);
}

void EndTaggedEffects(USceneComponent* RenderComponent, const UClass* EffectClass, FName Tag, bool bDestroy)
{
    if (!RenderComponent)
        return;
    // Ending an effect detaches it, so walk a copy.
    const std::vector<USceneComponent*> Children = RenderComponent->GetAttachChildren();
    for (USceneComponent* Child : Children)
    {
        if (!IsValid(Child) || !Child->IsA(EffectClass) || !Child->ComponentHasTag(Tag))
            continue;
        // The tag goes first, so a deactivated effect that is still attached is not ended again by
        // a later call.
        std::erase(Child->ComponentTags, Tag);
        if (bDestroy)
            Child->DestroyComponent();
        else
            Child->Deactivate();
    }
}
}
