/*
 * Declares a few reflected classes, a struct, an interface and a delegate, registers them under
 * one script package, and runs the object system against them: lookup by name and path, property
 * walks, calls through ProcessEvent, classes built at run time, weak references, garbage
 * collection and delegates. The tests look members up by the strings used at registration, so the
 * two must agree. The shared fixture collects garbage after each test, so a test that roots an
 * object must unroot it before it ends.
 */
#include "core/Delegate.h"
#include "object/ClassBuilder.h"
#include "object/CoreStructs.h"
#include "object/GarbageCollection.h"
#include "object/NativeEvent.h"
#include "object/Reflection.h"
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

// The parameter names become text in the delegate type and then the names of its signature's
// properties; the multicast test reads "Label" back from there.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnTestFired, int32, Count, const FString&, Label);

// Holds an object reference inside a plain value, so the collector has to look into struct
// properties to find it.
struct FTestInner
{
    VSTRUCT(FTestInner)
    UObject* Ref = nullptr;
    int32 Value = 0;
};

class UTestThing : public UObject
{
    VCLASS(UTestThing, UObject)
public:
    // Other, Items and Inner.Ref give the collector three routes to an object: directly, through
    // an array and through a struct.
    UTestThing* Other = nullptr;
    std::vector<UObject*> Items;
    FTestInner Inner;
    int32 Score = 7;
    FOnTestFired OnFired;
    // Counts runs of the native tick body; it stays at 0 while a script override takes the event.
    int32 NativeTicks = 0;
    float LastDelta = 0.f;
    int32 LastCount = 0;
    FString LastLabel;

    // Adding Score shows that a reflected call reached this instance: 2 + 3 with the default 7
    // gives 12.
    int32 Add(int32 A, int32 B) { return A + B + Score; }
    // The non-const reference is reflected as an out parameter, which the caller reads from the
    // parameter block after the call.
    void Split(int32 In, int32& OutHalf) const { OutHalf = In / 2; }
    void HandleFired(int32 Count, const FString& Label)
    {
        LastCount = Count;
        LastLabel = Label;
    }

    // The entry point callers use. It dispatches by name so that a script override can take the
    // event, with the lambda as the native body; calling OnTick_Implementation directly would
    // bypass such an override.
    void OnTick(float DeltaTime)
    {
        DispatchNativeEvent(this, "OnTick", [&] { OnTick_Implementation(DeltaTime); }, DeltaTime);
    }
    virtual void OnTick_Implementation(float DeltaTime)
    {
        ++NativeTicks;
        LastDelta = DeltaTime;
    }
};

class UTestChild : public UTestThing
{
    VCLASS(UTestChild, UTestThing)
public:
    int32 ChildValue = 3;
};

// The reflected half of the interface: it gives the interface a class object that other classes
// can name when they register.
class UTestScorer : public UInterface
{
    VCLASS(UTestScorer, UInterface)
};

// The native half, which holds the virtual functions. It does not derive from UObject, so a class
// can inherit it beside UObject; UClassType leads from here to the reflected half.
class ITestScorer
{
public:
    using UClassType = UTestScorer;
    virtual ~ITestScorer() = default;
    virtual int32 GetScore() const = 0;
};

class UTestScoringThing : public UObject, public ITestScorer
{
    VCLASS(UTestScoringThing, UObject)
public:
    int32 GetScore() const override { return 42; }
};

IMPLEMENT_DYNAMIC_DELEGATE(FOnTestFired, "/Script/EngineTests")

VCLASS_REFLECT(UTestScorer, "/Script/EngineTests") {}

VCLASS_REFLECT(UTestScoringThing, "/Script/EngineTests")
{
    B.Interface<UTestScorer>();
}

VSTRUCT_REFLECT(FTestInner, "/Script/EngineTests")
{
    B.Property("Ref", &FTestInner::Ref);
    B.Property("Value", &FTestInner::Value);
}

VCLASS_REFLECT(UTestThing, "/Script/EngineTests")
{
    // The property walk reports properties in the order of these calls, so reordering them changes
    // what that test expects.
    B.Property("Other", &UTestThing::Other);
    B.Property("Items", &UTestThing::Items);
    B.Property("Inner", &UTestThing::Inner);
    B.Property("Score", &UTestThing::Score);
    B.Property("OnFired", &UTestThing::OnFired, CPF_BlueprintAssignable);
    B.Function("Add", &UTestThing::Add, FUNC_BlueprintCallable, {"A", "B"});
    B.Function("Split", &UTestThing::Split, FUNC_BlueprintCallable, {"In", "OutHalf"});
    B.Function("HandleFired", &UTestThing::HandleFired, {"Count", "Label"});
    // Registered as "OnTick" but bound to OnTick_Implementation; the name must match the one
    // OnTick passes to DispatchNativeEvent.
    B.Event("OnTick", &UTestThing::OnTick_Implementation, {"DeltaTime"});
}

VCLASS_REFLECT(UTestChild, "/Script/EngineTests")
{
    B.Property("ChildValue", &UTestChild::ChildValue);
}

namespace
{
// A holder outside the object graph that reports its pointer to the collector itself, so Held
// survives while the holder exists.
struct FKeepAlive : FGCObject
{
    UObject* Held = nullptr;
    void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Held); }
};

class ObjectTest : public testing::Test
{
protected:
    // Clears away what a test left unreferenced, which the later tests that check exact collection
    // counts depend on.
    void TearDown() override { CollectGarbage(); }
};
}

TEST_F(ObjectTest, ReflectionNamesAndPaths)
{
    UClass* Class = UTestThing::StaticClass();
    // Reflected names drop the C++ prefix letter: UTestThing becomes TestThing, and the delegate
    // FOnTestFired below becomes OnTestFired plus a suffix.
    EXPECT_EQ(Class->GetName(), "TestThing");
    EXPECT_EQ(Class->GetPathName(), "/Script/EngineTests.TestThing");
    EXPECT_EQ(StaticFindObject(UClass::StaticClass(), nullptr, "/Script/EngineTests.TestThing"), Class);
    EXPECT_EQ(FTestInner::StaticStruct()->GetName(), "TestInner");
    EXPECT_TRUE(UTestChild::StaticClass()->IsChildOf(Class));
    EXPECT_EQ(FOnTestFired::StaticSignature()->GetName(), "OnTestFired__DelegateSignature");
    UTestChild* Child = NewObject<UTestChild>();
    EXPECT_TRUE(Child->IsA<UTestThing>());
    EXPECT_EQ(Cast<UTestThing>(Child), Child);
    // A cast down to a class the object is not an instance of gives null.
    EXPECT_EQ(Cast<UTestChild>(NewObject<UTestThing>()), nullptr);
}

TEST_F(ObjectTest, PropertyWalkVisitsOwnThenInheritedInDeclarationOrder)
{
    std::vector<FString> Names;
    UTestChild::StaticClass()->ForEachProperty([&](FProperty* P) { Names.push_back(P->GetName()); });
    EXPECT_EQ(Names, (std::vector<FString>{"ChildValue", "Other", "Items", "Inner", "Score", "OnFired"}));
    UTestChild* Child = NewObject<UTestChild>();
    FProperty* Score = UTestChild::StaticClass()->FindPropertyByName("Score");
    ASSERT_NE(Score, nullptr);
    // The offset recorded for the parent's property is also right inside a child instance, where
    // it finds the default 7.
    EXPECT_EQ(*Score->ContainerPtrToValuePtr<int32>(Child), 7);
    EXPECT_NE(CastField<FStructProperty>(UTestChild::StaticClass()->FindPropertyByName("Inner")), nullptr);
    EXPECT_NE(CastField<FArrayProperty>(UTestChild::StaticClass()->FindPropertyByName("Items")), nullptr);
}

TEST_F(ObjectTest, ProcessEventPassesParametersAndReturnsValue)
{
    UTestThing* Thing = NewObject<UTestThing>();
    UFunction* Add = Thing->FindFunction("Add");
    ASSERT_NE(Add, nullptr);
    FFunctionParams Parms(Add);
    // Arguments fill the block in parameter order, and the result is read from the same block
    // under the name ReturnValue.
    Parms.SetArgs(int32(2), int32(3));
    Thing->ProcessEvent(Add, Parms.GetData());
    EXPECT_EQ(Parms.Get<int32>(FName("ReturnValue")), 12);
    EXPECT_EQ(Add->GetOwnProperties()[0]->GetName(), "A");

    UFunction* Split = Thing->FindFunction("Split");
    FFunctionParams SplitParms(Split);
    // Only In is supplied; the function writes OutHalf into the block, and integer division makes
    // 9 / 2 = 4.
    SplitParms.SetArgs(int32(9));
    Thing->ProcessEvent(Split, SplitParms.GetData());
    EXPECT_EQ(SplitParms.Get<int32>(FName("OutHalf")), 4);
    EXPECT_TRUE(Split->GetOwnProperties()[1]->HasAnyPropertyFlags(CPF_OutParm));
}

// Blocks of plain values are left as zero-filled; a text parameter is still constructed for
// the call and destroyed after it.
TEST_F(ObjectTest, ParameterBlocksConstructOnlyWhatZeroFillingDoesNot)
{
    UTestThing* Thing = NewObject<UTestThing>();
    UFunction* Add = Thing->FindFunction("Add");
    UFunction* HandleFired = Thing->FindFunction("HandleFired");
    ASSERT_NE(HandleFired, nullptr);
    // Both parameters of Add are integers, for which zero bytes are already a valid value;
    // HandleFired takes a string, which needs its constructor.
    EXPECT_TRUE(Add->HasZeroFilledParams());
    EXPECT_FALSE(HandleFired->HasZeroFilledParams());

    const FString Label(200, 'x');  // past any inline storage of the string
    {
        // The braces destroy this block before the checks below, so LastLabel must be a copy that
        // does not depend on the parameter's storage.
        FFunctionParams Parms(HandleFired);
        Parms.SetArgs(int32(3), Label);
        Thing->ProcessEvent(HandleFired, Parms.GetData());
    }
    EXPECT_EQ(Thing->LastCount, 3);
    EXPECT_EQ(Thing->LastLabel, Label);
}

TEST_F(ObjectTest, ScriptClassOverridesNativeEventAndLaysOutMembersAfterParent)
{
    // The class is built at run time on a native parent: two added members, an override of the
    // native event, a new function and changed defaults.
    UClass* Script = FClassBuilder(UTestThing::StaticClass(), "BP_TestThing")
                         .Property<float>("Accumulated")
                         .Property<FString>("Tag")
                         .Override("OnTick",
                                   [](UObject* Self, FScriptParams& P) {
                                       *FindValuePtr<float>(Self, "Accumulated") += P.Get<float>(FName("DeltaTime"));
                                   })
                         .Function<bool, int32>("IsBig", [](UObject*, FScriptParams& P) { P.SetReturn(P.Get<int32>(0) > 10); }, {"N"})
                         .Defaults([](UObject* D) {
                             SetValue<FString>(D, "Tag", "hero");
                             // Replaces the native default of 7, so new instances of the script
                             // class start at 40.
                             SetValue<int32>(D, "Score", 40);
                         })
                         .Build();
    // Added members begin at or past the end of the native object; a lower offset would overlap
    // its fields.
    EXPECT_GE(Script->FindPropertyByName("Accumulated")->GetOffset(), int32(sizeof(UTestThing)));
    UTestThing* Thing = NewObject<UTestThing>(nullptr, Script);
    EXPECT_EQ(GetValue<FString>(Thing, "Tag"), "hero");
    EXPECT_EQ(Thing->Score, 40);
    Thing->OnTick(0.25f);
    Thing->OnTick(0.5f);
    // 0.25 + 0.5 = 0.75 shows that both ticks reached the override with their argument, and
    // NativeTicks at 0 shows that the native body did not run as well.
    EXPECT_FLOAT_EQ(GetValue<float>(Thing, "Accumulated"), 0.75f);
    EXPECT_EQ(Thing->NativeTicks, 0);

    // An instance of the native parent is untouched by the script class and still runs the native
    // body.
    UTestThing* Plain = NewObject<UTestThing>();
    Plain->OnTick(0.5f);
    EXPECT_EQ(Plain->NativeTicks, 1);
    EXPECT_FLOAT_EQ(Plain->LastDelta, 0.5f);

    EXPECT_FALSE(CallFunctionByNameReturningBool(Thing, "IsBig"));  // zero-filled block: N = 0
    // Calling a function the class does not have gives false as well.
    EXPECT_FALSE(CallFunctionByNameReturningBool(Thing, "Missing"));
}

TEST_F(ObjectTest, NativeEventFollowsAPurgedOverride)
{
    // The override counts in Score and the native body in NativeTicks, so the two sums tell which
    // one ran.
    UClass* Script = FClassBuilder(UTestThing::StaticClass(), "BP_TickCounter")
                         .Override("OnTick", [](UObject* Self, FScriptParams&) { static_cast<UTestThing*>(Self)->Score += 1; })
                         .Build();
    // Has no override of its own, so its ticks reach the one in Script through inheritance.
    UClass* Child = FClassBuilder(Script, "BP_TickCounterChild").Build();
    UTestThing* Thing = NewObject<UTestThing>(nullptr, Script);
    UTestThing* ChildThing = NewObject<UTestThing>(nullptr, Child);
    Thing->Score = ChildThing->Score = 0;
    // Ticking before the purge matters: if dispatch remembers the override it found here, it must
    // let go of it once the class is purged.
    Thing->OnTick(0.5f);
    ChildThing->OnTick(0.5f);
    EXPECT_EQ(Thing->Score + ChildThing->Score, 2);
    EXPECT_EQ(Thing->NativeTicks + ChildThing->NativeTicks, 0);

    Script->PurgeClass();  // the child inherits the purge through its parent
    Thing->OnTick(0.5f);
    ChildThing->OnTick(0.5f);
    // The two later ticks run natively, one per object, while Score keeps the 2 from before the
    // purge.
    EXPECT_EQ(Thing->NativeTicks + ChildThing->NativeTicks, 2);
    EXPECT_EQ(Thing->Score + ChildThing->Score, 2);
}

TEST_F(ObjectTest, UniqueNamesGrowNoNameTableAndAreFoundByPath)
{
    // Made before the count is taken, so names the class needs for its first object are already in
    // the table; the fifty that follow must add no entry yet still get distinct names.
    UTestThing* First = NewObject<UTestThing>();
    const size_t Before = FName::NumNames();
    UTestThing* Last = nullptr;
    for (int32 Index = 0; Index < 50; ++Index)
        Last = NewObject<UTestThing>();

    EXPECT_EQ(FName::NumNames(), Before);
    EXPECT_NE(First->GetFName(), Last->GetFName());
    EXPECT_EQ(FindObject<UTestThing>(nullptr, Last->GetPathName()), Last);
}

TEST_F(ObjectTest, OneNameUnderManyOutersIsFoundUnderEach)
{
    std::vector<UTestThing*> Outers;
    std::vector<UTestThing*> Inners;
    for (int32 Index = 0; Index < 4; ++Index)
    {
        Outers.push_back(NewObject<UTestThing>());
        Inners.push_back(NewObject<UTestThing>(Outers.back(), nullptr, FName("Shared")));
    }
    // Destroying one of four objects with the same name must remove that entry alone and leave the
    // others findable.
    FGarbageCollector::DestroyObject(Inners[1]);
    for (int32 Index = 0; Index < 4; ++Index)
        EXPECT_EQ(FindObject<UTestThing>(Outers[Index], "Shared"), Index == 1 ? nullptr : Inners[Index]) << Index;

    // A native function is found under the class that owns it, not under the package it began in.
    EXPECT_EQ(UTestThing::StaticClass()->FindFunctionByName("OnTick"),
              FindObject<UFunction>(UTestThing::StaticClass(), "OnTick"));
    // Rules out the check above passing because both lookups gave null.
    EXPECT_NE(FindObject<UFunction>(UTestThing::StaticClass(), "OnTick"), nullptr);
}

TEST_F(ObjectTest, WeakPointerNullsWhenDestroyedOrCollected)
{
    UTestThing* A = NewObject<UTestThing>();
    TWeakObjectPtr<UTestThing> WeakA(A);
    EXPECT_EQ(WeakA.Get(), A);
    // Takes effect at once: the weak pointer is null without a collection.
    FGarbageCollector::DestroyObject(A);
    EXPECT_EQ(WeakA.Get(), nullptr);

    UTestThing* B = NewObject<UTestThing>();
    TWeakObjectPtr<UTestThing> WeakB(B);
    // A local pointer such as B does not keep an object alive; without a root or a reported
    // reference it is collected.
    CollectGarbage();
    EXPECT_EQ(WeakB.Get(), nullptr);
    // The freed slot is reused without reviving old references.
    UTestThing* C = NewObject<UTestThing>();
    // A weak pointer keeps a slot index and a serial, so a new object in the same slot does not
    // match the old serial.
    EXPECT_EQ(WeakB.Get(), nullptr);
    EXPECT_EQ(TWeakObjectPtr<UTestThing>(C).Get(), C);
}

// Weak references are read without the table's lock: one held on another thread keeps resolving
// to its object while slots are taken and freed around it, and one to a freed slot stays null.
TEST_F(ObjectTest, WeakPointerResolvesOnAnotherThreadWhileSlotsComeAndGo)
{
    UTestThing* Kept = NewObject<UTestThing>();
    // The raw pointer is compared throughout the test, so the object must stay alive until the
    // reader has finished.
    Kept->AddToRoot();
    UTestThing* Gone = NewObject<UTestThing>();
    const TWeakObjectPtr<UTestThing> WeakKept(Kept), WeakGone(Gone);
    // Destroyed before the reader starts, which leaves its slot free to be taken again by the
    // rounds below.
    FGarbageCollector::DestroyObject(Gone);
    std::atomic<bool> Done{false};
    // Needs no atomic: the reader alone writes it, and the main thread reads it after the join.
    int32 Wrong = 0;
    std::thread Reader([&] {
        while (!Done.load())
            Wrong += (WeakKept.Get() != Kept) + (WeakGone.Get() != nullptr);
    });
    // 200 rounds of 20 objects take and free slots 4000 times while the reader runs.
    for (int32 Round = 0; Round < 200; ++Round)
    {
        std::vector<UTestThing*> Made;
        for (int32 Index = 0; Index < 20; ++Index)
            Made.push_back(NewObject<UTestThing>());
        for (UTestThing* Thing : Made)
            FGarbageCollector::DestroyObject(Thing);
    }
    Done.store(true);
    Reader.join();
    EXPECT_EQ(Wrong, 0);
    EXPECT_EQ(TWeakObjectPtr<UTestThing>().Get(), nullptr);
    Kept->RemoveFromRoot();
}

TEST_F(ObjectTest, WeakInterfacePointerNullsWhenItsObjectGoes)
{
    UTestScoringThing* Scorer = NewObject<UTestScoringThing>();
    TWeakInterfacePtr<ITestScorer> Weak(Scorer);
    ASSERT_TRUE(Weak);
    EXPECT_EQ(Weak->GetScore(), 42);
    EXPECT_EQ(Weak.GetObject(), Scorer);
    // UTestThing does not implement ITestScorer, so the cast gives null and the weak pointer
    // starts out empty.
    EXPECT_FALSE(TWeakInterfacePtr<ITestScorer>(NewObject<UTestThing>()));

    // Marking is enough: the weak reference rejects a garbage object while its memory is still
    // there, before the collection below.
    Scorer->MarkAsGarbage();
    EXPECT_EQ(Weak.Get(), nullptr);
    CollectGarbage();
    EXPECT_EQ(Weak.Get(), nullptr);
    EXPECT_EQ(Weak.GetObject(), nullptr);
}

TEST_F(ObjectTest, CollectorKeepsRootedReferencedAndKeptAliveObjects)
{
    UTestThing* Root = NewObject<UTestThing>();
    Root->AddToRoot();
    Root->Other = NewObject<UTestThing>();
    Root->Items.push_back(NewObject<UTestThing>());
    Root->Inner.Ref = NewObject<UTestThing>();
    // Lies inside Root->Other, but nothing refers to it. An object keeps its outer and not the
    // reverse, so Sub and the Loose object inside it are both collected.
    UTestThing* Sub = NewObject<UTestThing>(Root->Other);  // kept alive by reference to its outer? no: outer is kept by it
    FKeepAlive Keeper;
    Keeper.Held = NewObject<UTestThing>();
    UTestThing* Loose = NewObject<UTestThing>(Sub);

    // One object for each way of staying alive: the root itself, a direct reference, an array
    // element, a struct member and the outside holder.
    std::vector<TWeakObjectPtr<UObject>> Kept = {Root, Root->Other, Root->Items[0], Root->Inner.Ref, Keeper.Held};
    TWeakObjectPtr<UObject> WeakSub(Sub), WeakLoose(Loose);
    CollectGarbage();
    for (const auto& W : Kept)
        EXPECT_TRUE(W.IsValid());
    EXPECT_FALSE(WeakSub.IsValid());
    EXPECT_FALSE(WeakLoose.IsValid());

    // An object reached only through its sub-object stays, because an object keeps its outer.
    UTestThing* Outer = NewObject<UTestThing>();
    // Outer itself is held by nothing but the outer link of this new object.
    Root->Other = NewObject<UTestThing>(Outer);
    TWeakObjectPtr<UObject> WeakOuter(Outer);
    CollectGarbage();
    EXPECT_TRUE(WeakOuter.IsValid());

    // Marked as garbage: destroyed and the reference to it cleared.
    UObject* Doomed = Root->Items[0];
    TWeakObjectPtr<UObject> WeakDoomed(Doomed);
    // Still referenced from Items, yet the mark outweighs the reference.
    Doomed->MarkAsGarbage();
    CollectGarbage();
    EXPECT_FALSE(WeakDoomed.IsValid());
    // The element is set to null and not erased, so the array keeps its length.
    EXPECT_EQ(Root->Items[0], nullptr);
    Root->RemoveFromRoot();
}

TEST_F(ObjectTest, GarbageOutersStayInMemoryWhileAnInnerIsReachable)
{
    UTestThing* Root = NewObject<UTestThing>();
    Root->AddToRoot();
    UTestThing* OuterOuter = NewObject<UTestThing>();
    UTestThing* Outer = NewObject<UTestThing>(OuterOuter);
    UTestThing* Inner = NewObject<UTestThing>(Outer);
    Root->Other = Outer;
    // The one reference that keeps the chain in memory, since both outers are marked as garbage
    // below.
    Root->Items.push_back(Inner);
    TWeakObjectPtr<UObject> WeakOuter(Outer);
    OuterOuter->MarkAsGarbage();
    Outer->MarkAsGarbage();

    // Nothing is destroyed: Inner is reachable and needs Outer, which in turn needs OuterOuter.
    EXPECT_EQ(CollectGarbage(), 0);
    // Still garbage to everyone else, but the inner's outer chain is intact.
    EXPECT_EQ(Root->Other, nullptr);
    // Null although the object is still in memory, because a weak pointer does not give out
    // garbage objects.
    EXPECT_FALSE(WeakOuter.IsValid());
    EXPECT_EQ(Inner->GetOuter(), Outer);
    EXPECT_TRUE(Inner->GetOuter()->IsGarbage());
    EXPECT_EQ(Inner->GetPathName(), Outer->GetPathName() + "." + Inner->GetName());

    // Once nothing needs the inner, the chain goes with it.
    Root->Items.clear();
    // The three are Inner, Outer and OuterOuter; Root is still rooted and does not count.
    EXPECT_EQ(CollectGarbage(), 3);
    Root->RemoveFromRoot();
}

TEST_F(ObjectTest, DynamicMulticastRunsBoundFunctionsAndSkipsDestroyedObjects)
{
    UTestThing* Source = NewObject<UTestThing>();
    UTestThing* Listener = NewObject<UTestThing>();
    UTestThing* Gone = NewObject<UTestThing>();
    Source->OnFired.AddDynamic(Listener, &UTestThing::HandleFired);
    Source->OnFired.AddDynamic(Listener, &UTestThing::HandleFired);  // added once
    Source->OnFired.AddDynamic(Gone, &UTestThing::HandleFired);
    // A binding is not checked when it is added; a name the class lacks fails to resolve at
    // broadcast and is skipped.
    Source->OnFired.AddUFunction(Listener, "NoSuchFunction");
    Source->OnFired.AddUFunction(Listener, "Add");  // (int32, int32) -> int32: not the delegate's shape
    // HandleFired on Listener, HandleFired on Gone, NoSuchFunction and Add make 4; the repeated
    // AddDynamic found an equal binding and added nothing.
    EXPECT_EQ(Source->OnFired.Num(), 4);
    FGarbageCollector::DestroyObject(Gone);
    // Reaches HandleFired on Listener alone. Add is refused by the signature check, as it would
    // otherwise read the string parameter as an integer.
    Source->OnFired.Broadcast(5, "five");
    EXPECT_EQ(Listener->LastCount, 5);
    EXPECT_EQ(Listener->LastLabel, "five");
    const auto& Params = FOnTestFired::StaticSignature()->GetOwnProperties();
    ASSERT_EQ(Params.size(), 2u);
    EXPECT_EQ(Params[1]->GetName(), "Label");
}

TEST_F(ObjectTest, NativeDelegateBoundToObjectStopsWhenObjectGoes)
{
    UTestThing* Thing = NewObject<UTestThing>();
    TDelegate<void(int32, const FString&)> D;
    D.BindUObject(Thing, &UTestThing::HandleFired);
    EXPECT_TRUE(D.ExecuteIfBound(1, "x"));
    FGarbageCollector::DestroyObject(Thing);
    // The delegate checks that its object is alive, so the second call reports false and delivers
    // nothing.
    EXPECT_FALSE(D.IsBound());
    EXPECT_FALSE(D.ExecuteIfBound(2, "y"));
}

TEST_F(ObjectTest, CoreValueTypesAreReflectedStructs)
{
    UScriptStruct* Vector = TBaseStructure<FVector>::Get();
    EXPECT_EQ(Vector->GetName(), "Vector");
    EXPECT_EQ(Vector->GetPathName(), "/Script/CoreUObject.Vector");
    FProperty* Prop = MakeProperty<FLinearColor>("Tint", 0, CPF_Edit);
    const FStructProperty* AsStruct = CastField<FStructProperty>(Prop);
    ASSERT_NE(AsStruct, nullptr);
    // The reflected offset must equal the compiler's, or access by property would touch the wrong
    // bytes.
    EXPECT_EQ(AsStruct->Struct->FindPropertyByName("A")->GetOffset(), int32(offsetof(FLinearColor, A)));
    // This property belongs to no class, so the test frees it; AsStruct points to the same object
    // and must not be used afterwards.
    delete Prop;
}
