#pragma once
// Animation blueprints shared by the graph, instance and component tests.
#include "KestrixAnimBlueprintBuilder.h"
#include "KestrixAnimNodes.h"

// Sink RootName -> PlaySequence "Play" on Sequence, over the flipbook source, with a float
// variable "TickDelta" that the OnTick event sets to its DeltaTime.
FKestrixAnimBlueprintBuilder PlayBlueprint(FName ClassName, UKestrixAnimSequence* Sequence, FName RootName = "AnimGraph");

// The play-sequence node "Play" of an instance built from PlayBlueprint.
FKestrixAnimNode_PlaySequence* PlayNode(UObject* Instance);

// Sink "AnimGraph" -> OverrideSlot "Slot" (SlotName in GroupName) -> PlaySequence "Play" on
// Sequence, over the flipbook source. The slot is not registered: add .OverrideSlot as needed.
FKestrixAnimBlueprintBuilder SlotBlueprint(FName ClassName, UKestrixAnimSequence* Sequence, FName SlotName, FName GroupName);
