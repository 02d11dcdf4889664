/*
 * Describes small state machines, runs them in a graph and checks the state they settle in, the
 * events they raise and what is shown. Parts supplies the players, events and rules, States the
 * four states, and a test adds its own links before Run creates Instance. The initial state is
 * entered during Run, so Log already holds its enter event before the first Tick, and tests that
 * want only later events clear it. The last tests damage, purge or replace the compiled
 * description.
 */
#include "KestrixAnimNode_StateMachine.h"
#include "KestrixAnimNodes.h"
#include "KestrixGraphTest.h"

// Blueprints whose state machines have the states "A" to "D", each playing its own ten-second
// sequence from the node "PlayA" to "PlayD" and logging its enter and exit events. Rules:
// "Open" answers true, "Closed" false, "NoOutput" returns nothing, "IsGo" reads the variable
// bGo; "Missing" does not exist.
class KestrixStateMachine : public KestrixGraphTest
{
protected:
    // The order fixes the numbering used throughout: state "A" is index 0 and "D" is 3, in the
    // machine, in Sequences and in Letter(). A state that a test adds after these gets index 4.
    static constexpr const char* Letters[] = {"A", "B", "C", "D"};

    void SetUp() override
    {
        KestrixGraphTest::SetUp();
        for (UKestrixAnimSequence*& Sequence : Sequences)
            Sequence = SequenceOf(10.f);
    }

    // A, B, C and D with their players and events, in that order.
    static FKestrixStateMachineBuilder States(FName MachineName = "Locomotion")
    {
        FKestrixStateMachineBuilder Machine(MachineName);
        for (const char* Letter : Letters)
            Machine.State(Letter, FName(FString("Play") + Letter))
                .OnEnter(FName(FString("Enter") + Letter))
                .OnExit(FName(FString("Exit") + Letter));
        return Machine;
    }

    // The players, events and rules every machine here uses, without a graph.
    FKestrixAnimBlueprintBuilder Parts(FName ClassName)
    {
        FKestrixAnimBlueprintBuilder Builder = Blueprint(ClassName);
        for (int32 Index = 0; Index < 4; ++Index)
        {
            const FString Letter = Letters[Index];
            // Letter is captured by value because the events fire long after this loop has ended.
            // They write to the fixture's Log, so every instance of a class built here shares one
            // log.
            Builder.PlaySequence(FName("Play" + Letter), Sequences[Index])
                .StateEvent(FName("Enter" + Letter), [this, Letter](UObject*) { Log.push_back("enter " + Letter); })
                .StateEvent(FName("Exit" + Letter), [this, Letter](UObject*) { Log.push_back("exit " + Letter); });
        }
        // NoOutput is registered as a void function, not as a rule, so that looking it up by name
        // succeeds while calling it gives no answer.
        Builder.Variable<bool>("bGo", false)
            .Rule("Open", [](UObject*) { return true; })
            .Rule("Closed", [](UObject*) { return false; })
            .Rule("IsGo", [](UObject* Self) { return GetValue<bool>(Self, "bGo"); })
            .Function<void>("NoOutput", [](UObject*, FScriptParams&) {});
        return Builder;
    }

    // Root -> the state machine node "Machine" running Machine.
    UKestrixAnimInstance* RunMachine(FName ClassName, FKestrixStateMachineBuilder Machine)
    {
        FKestrixAnimBlueprintBuilder Builder = Parts(ClassName);
        Builder.Sink("Root", "Machine", "AnimGraph").StateMachine("Machine", std::move(Machine));
        return Run(Builder);
    }

    // The default name is the node that RunMachine creates; a test with several machines passes
    // the member name of each.
    FKestrixAnimNode_StateMachine* Machine(FName Member = "Machine") const { return Node<FKestrixAnimNode_StateMachine>(Member); }
    int32 StateOf(FName Member = "Machine") const { return Machine(Member)->GetCurrentState(); }
    // Reads the first character only, so "C" gives 2. It fits the states made by States(), not
    // conduits or states added later.
    static int32 Letter(const char* Name) { return int32(Name[0] - 'A'); }

    UKestrixAnimSequence* Sequences[4] = {};
    // Events in the order they were raised, such as "exit A" before "enter B".
    std::vector<FString> Log;
};

struct FPriorityCase
{
    const char* Name;
    const char* FirstRule;  // of the link A -> B; the link A -> C after it is always open
    const char* Expected;
};

class KestrixTransitionPriority : public KestrixStateMachine, public testing::WithParamInterface<FPriorityCase>
{
};

TEST_P(KestrixTransitionPriority, FirstPassableLinkInOrderWins)
{
    // The second link is always open, so the machine leaves A in each case, and the state it
    // reaches tells whether the first link was passable.
    RunMachine("ABP_Priority", States().Transition("A", "B", GetParam().FirstRule).Transition("A", "C", true));
    // Run has entered the initial state but crossed no link yet; that takes an update.
    ASSERT_EQ(StateOf(), Letter("A"));

    Instance->Tick(0.1f);

    EXPECT_EQ(StateOf(), Letter(GetParam().Expected));
    EXPECT_EQ(Shown(), Sequences[Letter(GetParam().Expected)]);
}

// With both links open the earlier one wins, so B is reached. A rule that answers false, returns
// nothing or cannot be found counts as closed, and the search goes on to C.
INSTANTIATE_TEST_SUITE_P(Cases, KestrixTransitionPriority,
                         testing::Values(FPriorityCase{"BothOpen", "Open", "B"}, FPriorityCase{"FirstFalse", "Closed", "C"},
                                         FPriorityCase{"FirstReturnsNothing", "NoOutput", "C"}, FPriorityCase{"FirstMissing", "Missing", "C"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(KestrixStateMachine, ScriptVariableDrivesTheRule)
{
    RunMachine("ABP_Variable", States().Transition("A", "B", "IsGo"));

    Instance->Tick(0.1f);
    EXPECT_EQ(StateOf(), Letter("A"));
    SetValue<bool>(Instance, "bGo", true);
    Instance->Tick(0.1f);

    EXPECT_EQ(StateOf(), Letter("B"));
    // The update that crosses the link also counts towards the new state, so the time is 0.1. The
    // 0.1 spent in A is not carried over, which would give 0.2.
    EXPECT_FLOAT_EQ(Machine()->GetTimeInState(), 0.1f);
}

// A chain of open conduits leads to the state behind it; the conduits are never entered.
TEST_F(KestrixStateMachine, ConduitChainResolvesToTheStateBehindIt)
{
    // The conduits are given enter events only so that entering one by mistake would show up in
    // Log as "enter B" or "enter C".
    RunMachine("ABP_Conduits", States()
                                   .Conduit("First", "Open").OnEnter("EnterB")
                                   .Conduit("Second", true).OnEnter("EnterC")
                                   .Transition("A", "First", true)
                                   .Transition("First", "Second", "Open")
                                   .Transition("Second", "D", true));

    Instance->Tick(0.1f);

    EXPECT_EQ(StateOf(), Letter("D"));
    // Log was not cleared, so it starts with the "enter A" raised during Run.
    EXPECT_EQ(Log, (std::vector<FString>{"enter A", "exit A", "enter D"}));
}

// An open conduit with no way on, or a closed one, does not stop the search from A.
TEST_F(KestrixStateMachine, DeadEndConduitsLetTheNextLinkBeTried)
{
    // Each wrong answer would point to a different mistake: C means that the closed link behind
    // DeadEnd was crossed, D that the closed rule of Shut itself was ignored, and A that the
    // search gave up at a dead end before trying its last link.
    RunMachine("ABP_DeadEnd", States()
                                  .Conduit("DeadEnd", true)
                                  .Conduit("Shut", "Closed")
                                  .Transition("A", "DeadEnd", true)
                                  .Transition("DeadEnd", "C", "Closed")
                                  .Transition("A", "Shut", true)
                                  .Transition("Shut", "D", true)
                                  .Transition("A", "B", true));

    Instance->Tick(0.1f);

    EXPECT_EQ(StateOf(), Letter("B"));
}

class KestrixTransitionalStates : public KestrixStateMachine, public testing::WithParamInterface<bool>
{
};

TEST_P(KestrixTransitionalStates, OpenRulesAreCrossedInOneUpdateOnlyWhenAllowed)
{
    RunMachine("ABP_Crossing", States().Transition("A", "B", true).Transition("B", "C", true));
    // Set on the running instance before its first tick, so the only update in this test already
    // sees the value.
    SetValue<bool>(Instance, "bAllowTransitionalStates", GetParam());
    Log.clear();

    Instance->Tick(0.1f);

    if (GetParam())
    {
        // B is passed through within the update but still entered and exited in full, so its
        // events fire even though it is never shown.
        EXPECT_EQ(StateOf(), Letter("C"));
        EXPECT_EQ(Log, (std::vector<FString>{"exit A", "enter B", "exit B", "enter C"}));
    }
    else
    {
        // The open link from B to C has to wait for another update.
        EXPECT_EQ(StateOf(), Letter("B"));
        EXPECT_EQ(Log, (std::vector<FString>{"exit A", "enter B"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Allowed, KestrixTransitionalStates, testing::Bool());

struct FCycleCase
{
    const char* Name;
    // Pairs of from and to, added in this order.
    std::vector<std::pair<const char*, const char*>> Links;  // all open
    const char* Expected;
};

class KestrixTransitionCycle : public KestrixStateMachine, public testing::WithParamInterface<FCycleCase>
{
};

TEST_P(KestrixTransitionCycle, OpenRulesStopBeforeRevisitingAState)
{
    FKestrixStateMachineBuilder Description = States();
    for (const auto& [From, To] : GetParam().Links)
        Description.Transition(From, To, true);
    RunMachine("ABP_Cycle", std::move(Description));

    // One tick must end by itself although the links form a loop. The test leaves
    // bAllowTransitionalStates alone, so the second case also relies on crossing several links per
    // update being the default.
    Instance->Tick(0.1f);

    EXPECT_EQ(StateOf(), Letter(GetParam().Expected));
}

// In the first case A leads to B, and the link back is refused because A was already visited in
// this update, so B stays. In the second the path is A, B, C, and the link from C to B is refused
// for the same reason, although B is not where the update began.
INSTANTIATE_TEST_SUITE_P(Cases, KestrixTransitionCycle,
                         testing::Values(FCycleCase{"BackToTheStart", {{"A", "B"}, {"B", "A"}}, "B"},
                                         FCycleCase{"AvoidingTheStart", {{"A", "B"}, {"B", "C"}, {"C", "B"}}, "C"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The transitional node plays until its non-looping sequence completes; from the next frame
// the state's own node plays.
TEST_F(KestrixStateMachine, TransitionalNodePlaysUntilItsSequenceCompletes)
{
    UKestrixAnimSequence* Blend = SequenceOf(0.5f);
    FKestrixAnimBlueprintBuilder Builder = Parts("ABP_Transitional");
    // Through names a sink, not the player itself: the transitional node has to be a sink, and
    // "Blend" forwards to "PlayBlend".
    Builder.Sink("Root", "Machine", "AnimGraph")
        .StateMachine("Machine", States().Transition("A", "B", true).Through("Blend"))
        .Sink("Blend", "PlayBlend")
        .PlaySequence("PlayBlend", Blend, false);
    Run(Builder);

    // The machine listens for completions only while it updates.
    const FOnPlaybackSequenceCompleteNative& Completions = Instance->GetPlayer()->OnPlaybackSequenceCompleteNative;

    Instance->Tick(0.2f);
    EXPECT_EQ(StateOf(), Letter("B"));
    EXPECT_EQ(Machine()->GetTransitionalNode(), Node<FKestrixAnimNode_Sink>("Blend"));
    EXPECT_EQ(Shown(), Blend);
    // Checked after each tick, since a binding left behind would let completions raised outside
    // the machine's update reach it.
    EXPECT_FALSE(Completions.IsBound());

    Instance->Tick(0.4f);  // the blend completes
    // The blend stands at 0.2 and gets 0.4, which takes it past its end at 0.5. It is still what
    // this frame shows, and PlayB has not moved.
    EXPECT_EQ(Shown(), Blend);
    EXPECT_FLOAT_EQ(Node<FKestrixAnimNode_PlaySequence>("PlayB")->GetTime(), 0.f);
    EXPECT_FALSE(Completions.IsBound());

    Instance->Tick(0.3f);
    EXPECT_EQ(Machine()->GetTransitionalNode(), nullptr);
    EXPECT_EQ(Shown(), Sequences[Letter("B")]);
    // PlayB receives just this tick's 0.3. The 0.1 by which the last tick overshot the blend is
    // not handed on to it.
    EXPECT_FLOAT_EQ(Node<FKestrixAnimNode_PlaySequence>("PlayB")->GetTime(), 0.3f);
    EXPECT_FALSE(Completions.IsBound());
}

TEST_F(KestrixStateMachine, ReinitialisingLeavesTheCurrentStateForTheInitialOne)
{
    RunMachine("ABP_Reinit", States().Transition("A", "B", true));
    Instance->Tick(0.1f);
    Log.clear();

    // Called on a machine that is already running in B, so B has to be exited before the initial
    // state is entered; otherwise its enter event would have no matching exit.
    Machine()->Initialize(FKestrixAnimationInitializeContext{Instance});

    EXPECT_EQ(StateOf(), Letter("A"));
    EXPECT_EQ(Log, (std::vector<FString>{"exit B", "enter A"}));
}

struct FJumpCase
{
    const char* Name;
    const char* StateMachineName;  // "" for none
    const char* ExpectedUpper;
    const char* ExpectedLower;
};

class KestrixJump : public KestrixStateMachine, public testing::WithParamInterface<FJumpCase>
{
};

// Two machines, both in B, know the jump "Reset" to A; a third is never initialised.
TEST_P(KestrixJump, JumpToNodeJumpsTheNamedOrEveryMachine)
{
    FKestrixAnimBlueprintBuilder Builder = Parts("ABP_Jump");
    // Only Upper and Lower are linked below Root. Unused belongs to the class but no link leads to
    // it, so it is not initialised and its state stays -1.
    AddLayers(Builder, "Layers", "Upper", "Lower");
    Builder.Sink("Root", "Layers", "AnimGraph")
        .StateMachine("Upper", States("Upper").Initial("B").Jump("Reset", "A"))
        .StateMachine("Lower", States("Lower").Initial("B").Jump("Reset", "A"))
        .StateMachine("Unused", States("Unused").Jump("Reset", "A"));
    Run(Builder);
    // Drops the enter events of both initial states, leaving only what the jump causes.
    Log.clear();

    // As a script calls it.
    UFunction* JumpToNode = Instance->FindFunction("JumpToNode");
    ASSERT_NE(JumpToNode, nullptr);
    FFunctionParams Parms(JumpToNode);
    // Parameters are found by their reflected names, so these strings must match the declaration
    // of JumpToNode.
    Parms.Get<FName>("JumpName") = "Reset";
    Parms.Get<FName>("StateMachineName") = FName(GetParam().StateMachineName);
    Instance->ProcessEvent(JumpToNode, Parms.GetData());

    EXPECT_EQ(StateOf("Upper"), Letter(GetParam().ExpectedUpper));
    EXPECT_EQ(StateOf("Lower"), Letter(GetParam().ExpectedLower));
    EXPECT_EQ(StateOf("Unused"), -1);
    // Counts the machines that reached A, which is state 0. Each of them logs one exit and one
    // enter, so the log holds 4, 2 or 0 entries in the three cases.
    const size_t Jumped = (StateOf("Upper") == 0) + (StateOf("Lower") == 0);
    EXPECT_EQ(Log.size(), 2 * Jumped);
    if (Jumped > 0)
    {
        // The first pair reads the same whichever machine jumped first, so the test does not
        // depend on their order.
        EXPECT_EQ((std::vector<FString>{Log[0], Log[1]}), (std::vector<FString>{"exit B", "enter A"}));
    }
}

// Without a machine name both jump to A. "Lower" moves that machine and leaves Upper in B, and a
// name that matches no machine moves neither.
INSTANTIATE_TEST_SUITE_P(Cases, KestrixJump,
                         testing::Values(FJumpCase{"EveryMachine", "", "A", "A"}, FJumpCase{"NamedMachine", "Lower", "B", "A"},
                                         FJumpCase{"UnknownMachine", "Nowhere", "B", "B"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// What an asset may hold that names nothing, or the wrong kind of node.
struct FCorruptCase
{
    const char* Name;
    // Edits the description after it is built and before the class uses it; null leaves it intact.
    // The indexer gives the numbers of real nodes by name.
    void (*Corrupt)(FKestrixAnimStateMachine& Machine, const FKestrixNodeIndexer& Index);
    // The class holds one machine, so 0 is the only valid index.
    int32 StateMachineIndex;
    int32 ExpectedState;  // after an update, the jump "Go" (to C) and another update
    // Whether evaluating the graph at the end gives any playback entries.
    bool bExpectOutput;
};

class KestrixCorruptMachine : public KestrixStateMachine, public testing::WithParamInterface<FCorruptCase>
{
};

// A -> B through the transitional sink "Blend"; the jump "Go" leads to C.
TEST_P(KestrixCorruptMachine, IsRejectedWithoutReadingOutOfRange)
{
    // Undamaged, this goes from A to B in the first update, then jumps to C and stays there, as C
    // has no links. The cases below are judged against that path.
    const FKestrixStateMachineBuilder Description = States().Transition("A", "B", true).Through("Blend").Jump("Go", "C");
    FKestrixAnimBlueprintBuilder Builder = Parts("ABP_Corrupt");
    Builder.Sink("Root", "Machine", "AnimGraph")
        .Sink("Blend", "PlayD")
        .StateMachine([Description, Corrupt = GetParam().Corrupt](const FKestrixNodeIndexer& Index) {
            // The description is captured by copy and built in the callback, because node names
            // can be turned into indices only once the indexer exists.
            FKestrixAnimStateMachine Machine = Description.Build(Index);
            if (Corrupt)
                Corrupt(Machine, Index);
            return Machine;
        })
        .Node<FKestrixAnimNode_StateMachine>("Machine", [](FKestrixAnimNode_StateMachine& Node, const FKestrixNodeIndexer&) {
            // The node is added apart from its description so that its index can point past the
            // class's list of machines.
            Node.StateMachineIndex = GetParam().StateMachineIndex;
        });
    Run(Builder);

    Instance->Tick(0.1f);
    // An empty machine name addresses every initialised machine.
    Instance->JumpToNode("Go", FName());
    Instance->Tick(0.1f);

    EXPECT_EQ(StateOf(), GetParam().ExpectedState);
    EXPECT_EQ(Evaluate().Entries.empty(), !GetParam().bExpectOutput);
}

using FMachine = FKestrixAnimStateMachine;
using FIndex = FKestrixNodeIndexer;

// Damage to the link from A leaves the jump working, so those cases end in C, which is 2. A jump
// to 12 is refused and the machine stays in B. With node 50 behind C the state is still entered
// but yields no output. A state whose node is the machine itself must not make it call itself
// without end. Machine index 3 finds no description, so the state is -1 and nothing is shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, KestrixCorruptMachine,
    testing::Values(
        FCorruptCase{"TargetPastTheStates", [](FMachine& M, const FIndex&) { M.Nodes[0].OutwardLinks[0].TargetNodeIndex = 9; }, 0, 2, true},
        FCorruptCase{"TargetBelowZero", [](FMachine& M, const FIndex&) { M.Nodes[0].OutwardLinks[0].TargetNodeIndex = -2; }, 0, 2, true},
        FCorruptCase{"RulePastTheRules", [](FMachine& M, const FIndex&) { M.Nodes[0].OutwardLinks[0].TransitionRuleIndex = 5; }, 0, 2, true},
        FCorruptCase{"TransitionalPastTheNodes", [](FMachine& M, const FIndex&) { M.Nodes[0].OutwardLinks[0].TransitionalAnimNodeIndex = 99; }, 0, 2, true},
        FCorruptCase{"TransitionalNotASink",
                     [](FMachine& M, const FIndex& I) { M.Nodes[0].OutwardLinks[0].TransitionalAnimNodeIndex = I.Back("PlayD"); }, 0, 2, true},
        FCorruptCase{"JumpPastTheStates", [](FMachine& M, const FIndex&) { M.JumpLinks["Go"] = 12; }, 0, 1, true},
        FCorruptCase{"StateNodePastTheNodes", [](FMachine& M, const FIndex&) { M.Nodes[2].AnimNodeIndex = 50; }, 0, 2, false},
        FCorruptCase{"StateNodeIsTheMachineItself", [](FMachine& M, const FIndex& I) { M.Nodes[1].AnimNodeIndex = I.Back("Machine"); }, 0, 2, true},
        FCorruptCase{"InitialStatePastTheStates", [](FMachine& M, const FIndex&) { M.InitialState = 4; }, 0, 2, true},
        FCorruptCase{"MachinePastTheClassList", nullptr, 3, -1, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(KestrixStateMachine, PurgedClassStopsItsRunningMachines)
{
    RunMachine("ABP_Purge", States().Transition("A", "B", "IsGo"));
    auto* Class = static_cast<UKestrixAnimBPGeneratedClass*>(Instance->GetClass());
    // The node lives in the instance, not in the class, so this pointer remains usable after the
    // class is purged.
    FKestrixAnimNode_StateMachine* Running = Machine();

    Class->PurgeClass();
    // Updates the node directly instead of ticking the instance, so only the machine's own
    // handling of the lost description is exercised. It must drop its machine and go back to state
    // -1.
    Running->Update(FKestrixAnimationUpdateContext{Instance, 0.1f, 1.f});

    EXPECT_EQ(Running->GetMachine(), nullptr);
    EXPECT_EQ(Running->GetCurrentState(), -1);
    EXPECT_FALSE(Running->Jump("Go", FKestrixAnimationInitializeContext{Instance}));
}

// The compiled description changed where it lies (as a recompile writes it): the functions it
// names are found again, the new state's included.
TEST_F(KestrixStateMachine, DescriptionEditedInPlaceHasItsFunctionsFoundAgain)
{
    RunMachine("ABP_Edited", States());
    Instance->Tick(0.1f);
    auto* Class = static_cast<UKestrixAnimBPGeneratedClass*>(Instance->GetClass());
    // A reference into the class's own list. Assigning to element 0 keeps its address, so a
    // running machine cannot notice the change by comparing pointers.
    auto& Described = *FindValuePtr<std::vector<FKestrixAnimStateMachine>>(Class, "StateMachines");
    // E is the fifth state, index 4. It borrows PlayA and EnterC because the class was compiled
    // with no player or event for a fifth state.
    Described[0] = States().State("E", "PlayA").OnEnter("EnterC").Transition("A", "E", true).Build(FKestrixNodeIndexer(Class));
    Log.clear();

    Instance->Tick(0.1f);

    EXPECT_EQ(StateOf(), 4);
    // "enter C" is the borrowed event of state E; C itself was not entered.
    EXPECT_EQ(Log, (std::vector<FString>{"exit A", "enter C"}));
}

// The names are checked once for all the instances ticking in a frame: an edit between two
// frames reaches every instance of the class, the ones that did not check it included.
TEST_F(KestrixStateMachine, DescriptionEditedInPlaceReachesEveryInstanceOfTheClass)
{
    RunMachine("ABP_EditedForTwo", States());
    auto* Other = World->SpawnActor<AKestrixCharacter>();
    // The second character makes its own instance of the same class, so both instances run from
    // one shared description.
    Other->AnimationComponent->SetAnimInstanceClass(Instance->GetClass());
    UKestrixAnimInstance* Instances[] = {Instance, Other->GetAnimInstance()};
    // Both instances run once on the old description, so each has found its functions before the
    // edit.
    for (UKestrixAnimInstance* Each : Instances)
        Each->Tick(0.1f);
    auto* Class = static_cast<UKestrixAnimBPGeneratedClass*>(Instance->GetClass());
    auto& Described = *FindValuePtr<std::vector<FKestrixAnimStateMachine>>(Class, "StateMachines");
    Described[0] = States().State("E", "PlayA").OnEnter("EnterC").Transition("A", "E", true).Build(FKestrixNodeIndexer(Class));
    Log.clear();

    for (UKestrixAnimInstance* Each : Instances)
        Each->Tick(0.1f);

    // StateOf looks only at Instance, so the machine of each instance is fetched by name here.
    for (UKestrixAnimInstance* Each : Instances)
        EXPECT_EQ(FindValuePtr<FKestrixAnimNode_StateMachine>(Each, "Machine")->GetCurrentState(), 4);
    // Both instances write to the same Log, and each finishes its transition within its own tick,
    // so the pairs follow one another without mixing.
    EXPECT_EQ(Log, (std::vector<FString>{"exit A", "enter C", "exit A", "enter C"}));
}
