/*
 * Checks two kinds of work that span several frames. Latent actions are handed to the world's
 * manager, which updates them each frame, calls a named function on the target when they finish
 * and drops them if the target goes away. Async actions are objects that must outlive garbage
 * collection, which registering with a game instance gives them until they say they are ready to
 * be destroyed.
 */
#include "framework/BlueprintAsyncActionBase.h"
#include "framework/GameInstance.h"
#include "framework/World.h"
#include "object/GarbageCollection.h"
#include "object/Reflection.h"
#include "testing/EngineTest.h"

class ULatentCallbackTarget : public UObject
{
    VCLASS(ULatentCallbackTarget, UObject)
public:
    void Resume(int32 Linkage) { Resumed.push_back(Linkage); }
    std::vector<int32> Resumed;
};

class UTestAsyncAction : public UBlueprintAsyncActionBase
{
    VCLASS(UTestAsyncAction, UBlueprintAsyncActionBase)
public:
    void Activate() override { bActivated = true; }
    bool bActivated = false;
};

VCLASS_REFLECT(ULatentCallbackTarget, "/Script/FrameworkTests")
{
    // The latent action info names its callback as the text "Resume", so the function has to be
    // reflected under exactly that name.
    B.Function("Resume", &ULatentCallbackTarget::Resume, {"Linkage"});
}
VCLASS_REFLECT(UTestAsyncAction, "/Script/FrameworkTests") {}

namespace
{
// Finishes after a given number of updates and resumes the script at its linkage.
class FCountdownAction : public FPendingLatentAction
{
public:
    FCountdownAction(int32 InFrames, const FLatentActionInfo& Info) : Frames(InFrames), Info(Info) {}
    void UpdateOperation(FLatentResponse& Response) override
    {
        // The count drops before the test, so 3 finishes on the third update, and a start value of
        // 1 or less finishes on the first.
        Response.FinishAndTriggerIf(--Frames <= 0, Info.ExecutionFunction, Info.Linkage, Info.CallbackTarget);
    }
    void NotifyObjectDestroyed() override { ++GDestroyedNotices; }
    // Static, so it can still be read once the action itself is gone; a test has to reset it
    // before use.
    static inline int32 GDestroyedNotices = 0;

private:
    int32 Frames;
    FLatentActionInfo Info;
};
}

using LatentActionTest = FEngineFixture;

TEST_F(LatentActionTest, FinishedActionCallsItsCallbackWithTheLinkage)
{
    auto* Target = NewObject<ULatentCallbackTarget>(World);
    // 7 is the linkage handed back to Resume, and 1 is the id under which the action is found
    // again.
    const FLatentActionInfo Info(7, 1, "Resume", Target);
    World->GetLatentActionManager().AddNewAction(Target, Info.UUID, new FCountdownAction(3, Info));
    EXPECT_NE(World->GetLatentActionManager().FindExistingAction<FCountdownAction>(Target, 1), nullptr);

    // Two updates take the count from 3 to 1, so nothing has been called yet. The third finishes
    // the action, and the extra fourth frame shows that Resume is called only once.
    TickFrames(2);
    EXPECT_TRUE(Target->Resumed.empty());
    TickFrames(2);
    EXPECT_EQ(Target->Resumed, std::vector<int32>{7});
    EXPECT_EQ(World->GetLatentActionManager().GetNumActionsForObject(Target), 0);
}

TEST_F(LatentActionTest, ActionOfAGoneObjectIsToldAndDropped)
{
    auto* Target = NewObject<ULatentCallbackTarget>(World);
    const FLatentActionInfo Info(0, 2, "Resume", Target);
    // Five frames are more than the single tick below, so the action cannot leave the manager by
    // finishing.
    World->GetLatentActionManager().AddNewAction(Target, Info.UUID, new FCountdownAction(5, Info));
    FCountdownAction::GDestroyedNotices = 0;
    Target->MarkAsGarbage();
    TickFrames(1);
    EXPECT_EQ(FCountdownAction::GDestroyedNotices, 1);
    EXPECT_EQ(World->GetLatentActionManager().GetNumActions(), 0);
}

TEST_F(LatentActionTest, RegisteredAsyncActionSurvivesCollectionUntilReadyToDestroy)
{
    auto* Action = NewObject<UTestAsyncAction>();
    TWeakObjectPtr<UTestAsyncAction> Weak = Action;
    // Nothing else the test holds would keep the action alive; its own handle on it for the checks
    // is weak.
    Action->RegisterWithGameInstance(World);
    Action->Activate();
    EXPECT_EQ(Action->GetRegisteredGameInstance(), GameInstance);

    CollectGarbage();
    ASSERT_TRUE(Weak.IsValid());
    EXPECT_TRUE(Weak->bActivated);

    // Ends the protection only; the object goes away with the next collection.
    Weak->SetReadyToDestroy();
    CollectGarbage();
    EXPECT_FALSE(Weak.IsValid());
}

TEST_F(LatentActionTest, AsyncActionWithoutGameInstanceIsNotKept)
{
    auto* Action = NewObject<UTestAsyncAction>();
    TWeakObjectPtr<UTestAsyncAction> Weak = Action;
    // This world is created without a game instance, so there is nothing to register with and the
    // action is collected like any other unreferenced object.
    Action->RegisterWithGameInstance(UWorld::CreateWorld(nullptr));
    EXPECT_EQ(Action->GetRegisteredGameInstance(), nullptr);
    CollectGarbage();
    EXPECT_FALSE(Weak.IsValid());
}
