// The inventory functions: those that forward to Steam, checked against the simulated Steam's
// call log, and those that copy arrays, read in two passes and narrow prices.
#include "InventoryTestFixture.h"
#include <functional>

namespace
{
using namespace QuillonTestIDs;

FString Say(bool bValue) { return bValue ? "true" : "false"; }
FString Say(int32 Value) { return std::to_string(Value); }
FString Say(bool bValue, const FSteamInventoryResult& Out) { return Say(bValue) + " " + Say(Out.Value); }
FString Say(ESteamResult Result) { return StaticEnum<ESteamResult>()->GetNameStringByValue(int64(Result)); }

// An out handle as a script leaves it before the call.
constexpr int32 Stale = 77;
const FSteamInventoryUpdateHandle Update(1);
const FString AllBits = "18446744073709551615";

struct FForward
{
    const char* Method;  // Steam's
    std::function<FString(UInventory&)> Call;
    FString Arguments;  // as the call log shows them
    FString Answer;     // over the default inventory, rows run in order
    FString Zero;       // without the interface
};

std::vector<FForward> Forwards()
{
    using U = UInventory;
    auto WithOut = [](std::function<bool(U&, FSteamInventoryResult&)> Call) {
        return [Call](U& I) {
            FSteamInventoryResult Out(Stale);
            const bool bDone = Call(I, Out);
            return Say(bDone, Out);
        };
    };
    const FSteamItemInstanceID NewStack(k_SteamItemInstanceIDInvalid);
    return {
        {"AddPromoItem", WithOut([](U& I, auto& Out) { return I.AddPromoItem(Out, FSteamItemDef(200)); }), "ptr, 200",
         "true 1", "false 0"},
        {"CheckResultSteamID", [](U& I) { return Say(I.CheckResultSteamID(FSteamInventoryResult(1), User)); },
         "1, " + Logged(User), "true", "false"},
        {"GetResultTimestamp", [](U& I) { return Say(I.GetResultTimestamp(FSteamInventoryResult(1))); }, "1",
         "1700000000", "0"},
        {"GetAllItems", WithOut([](U& I, auto& Out) { return I.GetAllItems(Out); }), "ptr", "true 2",
         "false 77"},  // left as it was
        {"ConsumeItem", WithOut([](U& I, auto& Out) { return I.ConsumeItem(Out, FInventoryTest::Shards, 2); }),
         "ptr, 1002, 2", "true 3", "false 0"},
        {"ConsumeItem", WithOut([](U& I, auto& Out) { return I.ConsumeItem(Out, FInventoryTest::Shards, 99); }),
         "ptr, 1002, 99", "false -1", "false 0"},  // what Steam wrote, even on failure
        {"GrantPromoItems", WithOut([](U& I, auto& Out) { return I.GrantPromoItems(Out); }), "ptr", "true 4",
         "false 0"},
        {"TransferItemQuantity",
         WithOut([=](U& I, auto& Out) { return I.TransferItemQuantity(Out, FInventoryTest::Shards, 1, NewStack); }),
         "ptr, 1002, 1, " + AllBits, "true 5", "false 0"},
        {"TriggerItemDrop", WithOut([](U& I, auto& Out) { return I.TriggerItemDrop(Out, FSteamItemDef(300)); }),
         "ptr, 300", "true 6", "false 0"},
        {"TriggerItemDrop", WithOut([](U& I, auto& Out) { return I.TriggerItemDrop(Out, FSteamItemDef(100)); }),
         "ptr, 100", "false 0", "false 0"},  // Steam wrote its invalid handle
        {"GetNumItemsWithPrices", [](U& I) { return Say(I.GetNumItemsWithPrices()); }, "", "2", "0"},
        {"LoadItemDefinitions", [](U& I) { return Say(I.LoadItemDefinitions()); }, "", "true", "false"},
        {"StartUpdateProperties", [](U& I) { return std::to_string(I.StartUpdateProperties().Value); }, "", "1",
         AllBits},
        {"SetProperty", [](U& I) { return Say(I.SetPropertyInt(Update, FInventoryTest::Sword, "level", -4)); },
         "1, 1001, \"level\", -4", "true", "false"},
        {"SetProperty", [](U& I) { return Say(I.SetPropertyBool(Update, FInventoryTest::Sword, "shiny", true)); },
         "1, 1001, \"shiny\", true", "true", "false"},
        {"SetProperty", [](U& I) { return Say(I.SetPropertyFloat(Update, FInventoryTest::Sword, "weight", 1.5f)); },
         "1, 1001, \"weight\", 1.5", "true", "false"},
        {"SetProperty", [](U& I) { return Say(I.SetPropertyString(Update, FInventoryTest::Sword, "title", "")); },
         "1, 1001, \"title\", \"\"", "true", "false"},
        {"RemoveProperty", [](U& I) { return Say(I.RemoveProperty(Update, FInventoryTest::Sword, "title")); },
         "1, 1001, \"title\"", "true", "false"},
        {"SubmitUpdateProperties", WithOut([](U& I, auto& Out) { return I.SubmitUpdateProperties(Update, Out); }),
         "1, ptr", "true 7", "false 0"},
        {"DestroyResult",
         [](U& I) {
             I.DestroyResult(FSteamInventoryResult(7));
             return FString();
         },
         "7", "", ""},
        {"GetResultStatus", [](U& I) { return Say(I.GetResultStatus(FSteamInventoryResult(7))); }, "7", "InvalidParam",
         "AccessDenied"},
    };
}

TEST_F(FInventoryTest, ForwardingFunctionsCallSteamOnceAndKeepTheirOutHandleRules)
{
    EXPECT_EQ(Inventory().GetSubsystemType(), ESteamSubsystem::Inventory);
    for (const FForward& Row : Forwards())
    {
        Sim.ClearCalls();
        EXPECT_EQ(Row.Call(Inventory()), Row.Answer) << Row.Method << " " << Row.Arguments;
        EXPECT_EQ(CallsOf(Row.Method), std::vector<FString>{Row.Arguments}) << Row.Method;
    }
    const auto Properties = Sim.GetState().Inventory.Items[0].Properties;
    EXPECT_EQ(Properties, (std::map<std::string, std::string>{{"level", "-4"}, {"shiny", "true"}, {"weight", "1.5"}}));
}

TEST_F(FInventoryTest, WithoutTheInterfaceEveryFunctionAnswersItsZeroValueAndCallsNothing)
{
    Sim.SetInterfaceEnabled(ESteamSimInterface::Inventory, false);
    for (const FForward& Row : Forwards())
        EXPECT_EQ(Row.Call(Inventory()), Row.Zero) << Row.Method << " " << Row.Arguments;

    UInventory& I = Inventory();
    FSteamInventoryResult Out(Stale);
    EXPECT_FALSE(I.AddPromoItems(Out, {FSteamItemDef(200)}));
    EXPECT_EQ(Out.Value, 0);
    std::vector<uint8> Bytes = {1};
    EXPECT_FALSE(I.SerializeResult(FSteamInventoryResult(1), Bytes));
    EXPECT_TRUE(Bytes.empty());
    std::vector<FSteamItemDef> Defs = {FSteamItemDef(1)};
    EXPECT_FALSE(I.GetItemDefinitionIDs(Defs));
    EXPECT_TRUE(Defs.empty());
    FString Value = "stale";
    EXPECT_FALSE(I.GetResultItemProperty(FSteamInventoryResult(1), 0, "level", Value));
    EXPECT_EQ(Value, "");
    int32 Price = -5, BasePrice = -5;
    EXPECT_FALSE(I.GetItemPrice(FSteamItemDef(100), Price, BasePrice));
    EXPECT_EQ(Price, 0);
    EXPECT_EQ(BasePrice, 0);
    std::vector<int32> Prices = {1}, BasePrices = {1};
    EXPECT_FALSE(I.GetItemsWithPrices(Defs, Prices, BasePrices));
    EXPECT_TRUE(Prices.empty() && BasePrices.empty());
    ExpectNoInventoryCall();
}

TEST_F(FInventoryTest, ItemFlagsBecomeOneEntryPerSetBitLowestFirst)
{
    Sim.EditState([](FSteamSimState& State) {
        State.Inventory.Items = {{1, 100, 1, 0x0201, {}}, {2, 100, 7, 0, {}}, {3, 100, 65535, 0x8020, {}}};
    });
    FSteamInventoryResult All;
    ASSERT_TRUE(Inventory().GetAllItems(All));
    std::vector<FSteamItemDetails> Items(4);
    Sim.ClearCalls();
    ASSERT_TRUE(Inventory().GetResultItems(All, Items));
    using E = EQuillonItemFlags;
    EXPECT_EQ(Items, (std::vector<FSteamItemDetails>{
                         {FSteamItemInstanceID(1), FSteamItemDef(100), 1, {E::ENoTrade, E::EConsumed}},
                         {FSteamItemInstanceID(2), FSteamItemDef(100), 7, {}},
                         {FSteamItemInstanceID(3), FSteamItemDef(100), 65535, {E(5), E(15)}},  // unnamed bits too
                     }));
    const FString Handle = Say(All.Value);
    EXPECT_EQ(CallsOf("GetResultItems"), (std::vector<FString>{Handle + ", null, 0", Handle + ", ptr, 3"}));
}

TEST_F(FInventoryTest, ArraysReachSteamAsPlainArraysWithTheirLength)
{
    UInventory& I = Inventory();
    FSteamInventoryResult Out;
    EXPECT_TRUE(I.GenerateItems(Out, {FSteamItemDef(100), FSteamItemDef(101)}, {1, 3}));
    EXPECT_FALSE(I.GenerateItems(Out, {FSteamItemDef(100)}, {-1}));
    EXPECT_EQ(CallsOf("GenerateItems"),
              (std::vector<FString>{"ptr, [100 101], [1 3], 2", "ptr, [100], [4294967295], 1"}));
    EXPECT_TRUE(I.ExchangeItems(Out, {FSteamItemDef(100)}, {1}, {Shards}, {2}));
    EXPECT_EQ(CallsOf("ExchangeItems"), std::vector<FString>{"ptr, [100], [1], 1, [1002], [2], 1"});
    EXPECT_TRUE(I.GetItemsByID(Out, {Sword, FSteamItemInstanceID(4242)}));
    EXPECT_EQ(CallsOf("GetItemsByID"), std::vector<FString>{"ptr, [1001 4242], 2"});
    std::vector<FSteamItemDetails> Found;
    EXPECT_TRUE(I.GetResultItems(Out, Found));
    ASSERT_EQ(Found.size(), 1u);
    EXPECT_EQ(Found[0].InstanceID, Sword);
    EXPECT_TRUE(I.AddPromoItems(Out, {FSteamItemDef(200)}));
    EXPECT_TRUE(I.AddPromoItems(Out, {}));
    EXPECT_EQ(CallsOf("AddPromoItems"), (std::vector<FString>{"ptr, [200], 1", "ptr, null, 0"}));
}

TEST_F(FInventoryTest, ListsOfDifferentLengthsMakeNoCallAndLeaveNoHandle)
{
    const std::vector<FSteamItemDef> Two = {FSteamItemDef(100), FSteamItemDef(101)};
    const std::vector<FSteamItemInstanceID> Destroy = {Shards};
    const std::vector<std::function<bool(UInventory&, FSteamInventoryResult&)>> Calls = {
        [&](UInventory& I, FSteamInventoryResult& Out) { return I.GenerateItems(Out, Two, {1}); },
        [&](UInventory& I, FSteamInventoryResult& Out) {
            return I.GenerateItems(Out, Two, {1, 1, 1});
        },
        [&](UInventory& I, FSteamInventoryResult& Out) { return I.ExchangeItems(Out, Two, {1}, Destroy, {1}); },
        [&](UInventory& I, FSteamInventoryResult& Out) {
            return I.ExchangeItems(Out, Two, {1, 1}, Destroy, {});
        },
        [&](UInventory& I, FSteamInventoryResult& Out) {
            return I.ExchangeItems(Out, Two, {1, 1}, {}, {2});
        },
    };
    for (size_t Index = 0; Index < Calls.size(); ++Index)
    {
        FSteamInventoryResult Out(Stale);
        EXPECT_FALSE(Calls[Index](Inventory(), Out)) << Index;
        EXPECT_EQ(Out.Value, 0) << Index;
    }
    ExpectNoInventoryCall();
    EXPECT_EQ(Sim.GetState().Inventory.Items.size(), 2u);
}

TEST_F(FInventoryTest, PricesReachScriptsAsTheirLow32Bits)
{
    UInventory& I = Inventory();
    int32 Price = -5, BasePrice = -5;
    EXPECT_TRUE(I.GetItemPrice(FSteamItemDef(101), Price, BasePrice));
    EXPECT_EQ(Price, 1);              // 4294967297
    EXPECT_EQ(BasePrice, 705032704);  // 5000000000
    EXPECT_FALSE(I.GetItemPrice(FSteamItemDef(200), Price, BasePrice));
    EXPECT_EQ(Price, 0);
    EXPECT_EQ(BasePrice, 0);

    std::vector<FSteamItemDef> Defs = {FSteamItemDef(9)};
    std::vector<int32> Prices = {9}, BasePrices = {9};
    EXPECT_TRUE(I.GetItemsWithPrices(Defs, Prices, BasePrices));
    EXPECT_EQ(Defs, (std::vector<FSteamItemDef>{FSteamItemDef(100), FSteamItemDef(101)}));
    EXPECT_EQ(Prices, (std::vector<int32>{199, 1}));
    EXPECT_EQ(BasePrices, (std::vector<int32>{249, 705032704}));
    EXPECT_EQ(CallsOf("GetItemsWithPrices"), std::vector<FString>{"ptr, ptr, ptr, 2"});

    Sim.EditState([](FSteamSimState& State) {
        for (auto& [ItemDef, Definition] : State.Inventory.Definitions)
            Definition.Price.reset();
    });
    EXPECT_TRUE(I.GetItemsWithPrices(Defs, Prices, BasePrices));
    EXPECT_TRUE(Defs.empty() && Prices.empty() && BasePrices.empty());
}

TEST_F(FInventoryTest, ASerialisedResultIsExactlySteamsSizeAndAPeersBytesPassAsTheyAre)
{
    UInventory& I = Inventory();
    FSteamInventoryResult All;
    ASSERT_TRUE(I.GetAllItems(All));
    std::vector<uint8> Bytes(1000, 0xAB);
    ASSERT_TRUE(I.SerializeResult(All, Bytes));
    EXPECT_EQ(Bytes.size(), 52u) << "shrunk to the size Steam reported";

    Sim.ClearCalls();
    FSteamInventoryResult Read(Stale);
    ASSERT_TRUE(I.DeserializeResult(Read, Bytes, false));
    EXPECT_NE(Read.Value, 0);
    EXPECT_EQ(I.GetResultStatus(Read), ESteamResult::OK);
    EXPECT_TRUE(I.CheckResultSteamID(Read, User));
    const std::vector<FString> Sent = CallsOf("DeserializeResult");
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_TRUE(Sent[0].ends_with(">, 52, false")) << Sent[0];

    // Another player's bytes cut short still give a handle; its status says they held nothing.
    const std::vector<uint8> Cut(Bytes.begin(), Bytes.begin() + 30);
    ASSERT_TRUE(I.DeserializeResult(Read, Cut, false));
    EXPECT_EQ(I.GetResultStatus(Read), ESteamResult::Fail);
    EXPECT_TRUE(CallsOf("DeserializeResult").back().ends_with(", 30, false"));
    ASSERT_TRUE(I.DeserializeResult(Read, {}, false));
    EXPECT_EQ(CallsOf("DeserializeResult").back(), "ptr, null, 0, false");
}

TEST_F(FInventoryTest, DefinitionsAndPropertiesAreReadInTwoPasses)
{
    Sim.EditState([](FSteamSimState& State) {
        State.Inventory.Definitions[100].Properties["name"] = "\xC3\x89p\xC3\xA9"
                                                              "e";
    });
    UInventory& I = Inventory();
    std::vector<FSteamItemDef> Defs = {FSteamItemDef(1)};
    EXPECT_TRUE(I.GetItemDefinitionIDs(Defs));
    EXPECT_EQ(Defs, (std::vector<FSteamItemDef>{FSteamItemDef(100), FSteamItemDef(101), FSteamItemDef(200),
                                                FSteamItemDef(300)}));
    EXPECT_TRUE(I.GetEligiblePromoItemDefinitionIDs(User, Defs));
    EXPECT_EQ(Defs, std::vector<FSteamItemDef>{FSteamItemDef(200)});
    EXPECT_FALSE(I.GetEligiblePromoItemDefinitionIDs(Stranger, Defs));
    EXPECT_TRUE(Defs.empty());

    FString Value = "stale";
    EXPECT_TRUE(I.GetItemDefinitionProperty(FSteamItemDef(100), "name", Value));
    EXPECT_EQ(Value, "\xC3\x89p\xC3\xA9"
                     "e");
    EXPECT_EQ(CallsOf("GetItemDefinitionProperty"),
              (std::vector<FString>{"100, \"name\", null, 0", "100, \"name\", ptr, 7"}));
    EXPECT_FALSE(I.GetItemDefinitionProperty(FSteamItemDef(100), "colour", Value));
    EXPECT_EQ(Value, "");

    FSteamInventoryResult All;
    ASSERT_TRUE(I.GetAllItems(All));
    EXPECT_TRUE(I.GetResultItemProperty(All, 0, "level", Value));
    EXPECT_EQ(Value, "3");
    Sim.ClearCalls();
    Value = "stale";
    EXPECT_FALSE(I.GetResultItemProperty(All, 1, "level", Value));
    EXPECT_EQ(Value, "");
    EXPECT_EQ(CallsOf("GetResultItemProperty").size(), 2u) << "the second pass is made whatever the first says";
}
}  // namespace
