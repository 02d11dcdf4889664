#include "KestrixTestBlueprints.h"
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
