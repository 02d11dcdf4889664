#include "KestrixTestBlueprints.h"
#include "KestrixAnimNode_OverrideSlot.h"
#include "KestrixAnimationSource_Flipbook.h"

FKestrixAnimBlueprintBuilder PlayBlueprint(FName ClassName, UKestrixAnimSequence* Sequence, FName RootName)
{
    FKestrixAnimBlueprintBuilder Builder(ClassName);
    Builder.AnimationSource(NewObject<UKestrixAnimationSource_Flipbook>())
        .Variable<float>("TickDelta", -1.f)
        .Event("OnTick", [](UObject* Self, FScriptParams& Params) { SetValue<float>(Self, "TickDelta", Params.Get<float>("DeltaTime")); })
        .Node<FKestrixAnimNode_Sink>("Root",
                                     [RootName](FKestrixAnimNode_Sink& Node, const FKestrixNodeIndexer& Index) {
                                         Node.Name = RootName;
                                         Node.Result.LinkID = Index.Front("Play");
                                     })
        .Node<FKestrixAnimNode_PlaySequence>("Play", [Sequence](FKestrixAnimNode_PlaySequence& Node, const FKestrixNodeIndexer&) {
            Node.AnimSequence = Sequence;
        });
    return Builder;
}

FKestrixAnimNode_PlaySequence* PlayNode(UObject* Instance)
{
    return FindValuePtr<FKestrixAnimNode_PlaySequence>(Instance, "Play");
}

FKestrixAnimBlueprintBuilder SlotBlueprint(FName ClassName, UKestrixAnimSequence* Sequence, FName SlotName, FName GroupName)
{
    FKestrixAnimBlueprintBuilder Builder(ClassName);
    Builder.AnimationSource(NewObject<UKestrixAnimationSource_Flipbook>())
        .Node<FKestrixAnimNode_Sink>("Root",
                                     [](FKestrixAnimNode_Sink& Node, const FKestrixNodeIndexer& Index) {
                                         Node.Name = "AnimGraph";
                                         Node.Result.LinkID = Index.Front("Slot");
                                     })
        .Node<FKestrixAnimNode_OverrideSlot>("Slot",
                                             [SlotName, GroupName](FKestrixAnimNode_OverrideSlot& Node, const FKestrixNodeIndexer& Index) {
                                                 Node.SlotName = SlotName;
                                                 Node.GroupName = GroupName;
                                                 Node.Animation.LinkID = Index.Front("Play");
                                             })
        .Node<FKestrixAnimNode_PlaySequence>("Play", [Sequence](FKestrixAnimNode_PlaySequence& Node, const FKestrixNodeIndexer&) {
            Node.AnimSequence = Sequence;
        });
    return Builder;
}
