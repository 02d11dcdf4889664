#pragma once
// A character in a world that runs blueprints built by a test, with the graph's nodes and
// results at hand.
#include "KestrixAnimBlueprintBuilder.h"
#include "KestrixAnimNode_LayerAnimations.h"
#include "KestrixAnimPlayer.h"
#include "KestrixAnimationComponent.h"
#include "KestrixAnimationSource_Flipbook.h"
#include "KestrixCharacter.h"
#include "KestrixTestTypes.h"
#include "framework/World.h"
#include "testing/EngineTest.h"

class KestrixGraphTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Character = World->SpawnActor<AKestrixCharacter>();
        Source = NewObject<UKestrixAnimationSource_Flipbook>();
        Source->AddToRoot();
    }

    void TearDown() override
    {
        Source->RemoveFromRoot();
        EngineTest::TearDown();
    }

    // A sequence of one flipbook, Seconds long at 10 frames per second.
    static UKestrixAnimSequence_Flipbook* SequenceOf(float Seconds) { return MakeSequence({MakeFlipbook(int32(Seconds * 10.f + 0.5f), 10.f)}); }

    // A blueprint over the flipbook source.
    FKestrixAnimBlueprintBuilder Blueprint(FName ClassName) const
    {
        FKestrixAnimBlueprintBuilder Builder(ClassName);
        Builder.AnimationSource(Source);
        return Builder;
    }

    // A layers node whose two layers are the node members Lower and Upper.
    static void AddLayers(FKestrixAnimBlueprintBuilder& Builder, FName Member, FName Lower, FName Upper, std::vector<float> Weights = {1.f, 1.f})
    {
        Builder.Node<FKestrixAnimNode_LayerAnimations>(Member, [Lower, Upper, Weights](FKestrixAnimNode_LayerAnimations& Node, const FKestrixNodeIndexer& Index) {
            Node.AnimationLayer[0].LinkID = Index.Front(Lower);
            Node.AnimationLayer[1].LinkID = Index.Front(Upper);
            Node.LayerWeight = Weights;
        });
    }

    // Builds the blueprint and makes the character run it.
    UKestrixAnimInstance* Run(FKestrixAnimBlueprintBuilder& Builder)
    {
        Character->AnimationComponent->SetAnimInstanceClass(Builder.Build());
        Instance = Character->GetAnimInstance();
        return Instance;
    }

    template <typename TNode>
    TNode* Node(FName Member) const
    {
        return FindValuePtr<TNode>(Instance, Member);
    }

    // What the root yields now, into an output of its own.
    FKestrixEvaluationOutput Evaluate() const
    {
        FKestrixEvaluationOutput Output;
        if (FKestrixAnimNode_Base* Root = Instance->GetRootNode())
            Root->Evaluate(Output);
        return Output;
    }

    // The sequence of the primary entry the player was last handed.
    UKestrixAnimSequence* Shown() const { return Instance->GetPlayer()->GetCurrentAnimSequence(); }

    AKestrixCharacter* Character = nullptr;
    UKestrixAnimationSource_Flipbook* Source = nullptr;
    UKestrixAnimInstance* Instance = nullptr;
};
