/*
 * Assembles two small blueprints for other tests: a player directly below the root sink, and the
 * same player behind an override slot. Both return the builder unrun, so a caller can add nodes,
 * events or slots before creating the class.
 */
#include "KestrixTestBlueprints.h"
#include "KestrixAnimNode_OverrideSlot.h"
#include "KestrixAnimationSource_Flipbook.h"

FKestrixAnimBlueprintBuilder PlayBlueprint(FName ClassName, UKestrixAnimSequence* Sequence, FName RootName)
{
    FKestrixAnimBlueprintBuilder Builder(ClassName);
    // TickDelta starts at -1, which no ordinary tick delivers, so a test can tell whether OnTick
    // has run at all.
    Builder.AnimationSource(NewObject<UKestrixAnimationSource_Flipbook>())
        .Variable<float>("TickDelta", -1.f)
        .Event("OnTick", [](UObject* Self, FScriptParams& Params) { SetValue<float>(Self, "TickDelta", Params.Get<float>("DeltaTime")); })
        .Sink("Root", "Play", RootName)
        .PlaySequence("Play", Sequence);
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
        .Sink("Root", "Slot", "AnimGraph")
        .Node<FKestrixAnimNode_OverrideSlot>("Slot",
                                             [SlotName, GroupName](FKestrixAnimNode_OverrideSlot& Node, const FKestrixNodeIndexer& Index) {
                                                 // The names are captured by value because the
                                                 // returned builder outlives this function's
                                                 // parameters.
                                                 Node.SlotName = SlotName;
                                                 Node.GroupName = GroupName;
                                                 Node.Animation.LinkID = Index.Front("Play");
                                             })
        .PlaySequence("Play", Sequence);
    return Builder;
}
