// The inventory's call results, run as nodes and as callback forms against the simulated Steam,
// and the six events Steam feeds.
#include "InventoryAsyncActions.h"
#include "InventoryTestFixture.h"
#include "framework/World.h"
#include <limits>

namespace
{
using namespace QuillonTestIDs;

class FInventoryAsyncTest : public FInventoryTest
{
};

// A purchase of a sword and shards.
UQuillonInventoryAsyncActionStartPurchaseResult* Purchase(UObject* W, std::vector<int32> Quantity)
{
    return UQuillonInventoryAsyncActionStartPurchaseResult::StartPurchaseAsync(
        W, {FSteamItemDef(100), FSteamItemDef(101)}, Quantity, 30.0f);
}

using FPurchase = FSteamInventoryStartPurchaseResult;
using FPrices = FSteamInventoryRequestPricesResult;
using FPromos = FSteamInventoryEligiblePromoItemDefIDs;

TEST_F(FInventoryAsyncTest, NodesDeliverSteamsRecords)
{
    using UPromos = UQuillonInventoryAsyncActionRequestEligiblePromoItemDefinitionsIDs;
    using UPrices = UQuillonInventoryAsyncActionRequestPricesResult;
    EXPECT_EQ(RunNode<UPromos>(
                  [](UObject* W) { return UPromos::RequestEligiblePromoItemDefinitionsIDsAsync(W, User, 30.0f); }),
              std::make_pair(FPromos{ESteamResult::OK, User, 1, false}, true));
    EXPECT_EQ(RunNode<UPrices>([](UObject* W) { return UPrices::RequestPricesAsync(W, 30.0f); }),
              std::make_pair(FPrices{ESteamResult::OK, "EUR"}, true));
    EXPECT_EQ(RunNode<UQuillonInventoryAsyncActionStartPurchaseResult>([](UObject* W) {
                  return Purchase(W, {1, 2});
              }),
              std::make_pair(FPurchase{ESteamResult::OK, "7000000001", "7000000002"}, true));
    EXPECT_EQ(CallsOf("StartPurchase"), std::vector<FString>{"[100 101], [1 2], 2"});
}

TEST_F(FInventoryAsyncTest, CallbackFormsDeliverWhatTheirNodesDo)
{
    EXPECT_EQ(RunCallback<FPromos>([&](const auto& C) { Inventory().RequestEligiblePromoItemDefinitionsIDs(C, Ash); }),
              std::make_pair(FPromos{ESteamResult::OK, Ash, 0, false}, true));
    EXPECT_EQ(RunCallback<FPrices>([&](const auto& C) { Inventory().RequestPrices(C); }),
              std::make_pair(FPrices{ESteamResult::OK, "EUR"}, true));
    EXPECT_EQ(RunCallback<FPurchase>([&](const auto& C) { Inventory().StartPurchase(C, {FSteamItemDef(101)}, {4}); }),
              std::make_pair(FPurchase{ESteamResult::OK, "7000000001", "7000000002"}, true));
}

TEST_F(FInventoryAsyncTest, APurchaseSteamRefusesReportsItsResultAsAFailure)
{
    const auto [Data, bOk] =
        RunCallback<FPurchase>([&](const auto& C) { Inventory().StartPurchase(C, {FSteamItemDef(200)}, {1}); });
    EXPECT_FALSE(bOk);
    EXPECT_EQ(Data, (FPurchase{ESteamResult::InvalidParam, "0", "0"}));
}

TEST_F(FInventoryAsyncTest, APurchaseWithListsOfDifferentLengthsFailsWithoutAStoreCall)
{
    const FPurchase Nothing{ESteamResult::None, "0", "0"};
    EXPECT_EQ(RunNode<UQuillonInventoryAsyncActionStartPurchaseResult>([](UObject* W) { return Purchase(W, {1}); }),
              std::make_pair(Nothing, false));
    EXPECT_EQ(RunCallback<FPurchase>([&](const auto& C) {
                  Inventory().StartPurchase(C, {}, {1, 2});
              }),
              std::make_pair(Nothing, false));
    ExpectNoInventoryCall();
}

TEST_F(FInventoryAsyncTest, WithoutSteamCallbackFormsNeverCallBackWhileNodesReportFailure)
{
    Sim.SetInterfaceEnabled(ESteamSimInterface::Inventory, false);
    TScriptRecorder<const FPrices&, bool> Prices;
    TScriptRecorder<const FPromos&, bool> Promos;
    TScriptRecorder<const FPurchase&, bool> Purchases;
    Inventory().RequestPrices(Prices.Bind<FOnSteamInventoryRequestPricesResultCallback>());
    Inventory().RequestEligiblePromoItemDefinitionsIDs(Promos.Bind<FOnSteamInventoryEligiblePromoItemDefIDsCallback>(),
                                                       User);
    Inventory().StartPurchase(Purchases.Bind<FOnSteamInventoryStartPurchaseResultCallback>(), {FSteamItemDef(100)},
                              {1});
    TickFrames(10);
    EXPECT_TRUE(Prices.Heard.empty());
    EXPECT_TRUE(Promos.Heard.empty());
    EXPECT_TRUE(Purchases.Heard.empty());

    using UPrices = UQuillonInventoryAsyncActionRequestPricesResult;
    EXPECT_EQ(RunNode<UPrices>([](UObject* W) { return UPrices::RequestPricesAsync(W, 30.0f); }),
              std::make_pair(FPrices{}, false));
    ExpectNoInventoryCall();
}

TEST(InventoryTaskNames, AreTheReportedNames)
{
    using namespace InventoryCalls;
    EXPECT_EQ(QuillonTaskNameOf<RequestEligiblePromoItemDefinitionsIDs>(),
              "FOnlineAsyncTaskQuillonInventoryRequestEligiblePromoItemDefinitionsIDs");
    EXPECT_EQ(QuillonTaskNameOf<RequestPrices>(), "FOnlineAsyncTaskQuillonInventoryRequestPricesResult");
    EXPECT_EQ(QuillonTaskNameOf<StartPurchase>(), "FOnlineAsyncTaskQuillonInventoryStartPurchaseResult");
}

TEST_F(FInventoryAsyncTest, CallbacksRegisterInTheInventorysOwnOrder)
{
    EXPECT_EQ(RegisteredOnInitialize(Inventory()),
              (std::vector<FString>{"4700", "4701", "4702", "4704", "4705", "4703"}));
}

TEST_F(FInventoryAsyncTest, EventsReachScriptsOnTheGameThread)
{
    TScriptRecorder<const FSteamInventoryResultReady&> Ready;
    TScriptRecorder<const FSteamInventoryFullUpdate&> Full;
    TScriptRecorder<> Definitions;
    TScriptRecorder<const FPromos&> Promos;
    TScriptRecorder<const FPurchase&> Purchases;
    TScriptRecorder<const FPrices&> Prices;
    UInventory& I = Inventory();
    Ready.Listen(I.SteamInventoryResultReady);
    Full.Listen(I.SteamInventoryFullUpdate);
    Definitions.Listen(I.SteamInventoryDefinitionUpdate);
    Promos.Listen(I.SteamInventoryEligiblePromoItemDefIDs);
    Purchases.Listen(I.SteamInventoryStartPurchaseResult);
    Prices.Listen(I.SteamInventoryRequestPricesResultDelegate);

    constexpr uint64 Largest = std::numeric_limits<uint64>::max();
    Sim.PostCallback(SteamInventoryResultReady_t{5, k_EResultOK});
    Sim.PostCallback(SteamInventoryFullUpdate_t{6});
    Sim.PostCallback(SteamInventoryDefinitionUpdate_t{});
    Sim.PostCallback(SteamInventoryEligiblePromoItemDefIDs_t{k_EResultOK, Ash.ToCSteamID(), 3, 1});
    Sim.PostCallback(SteamInventoryStartPurchaseResult_t{k_EResultOK, 0, Largest});
    Sim.PostCallback(SteamInventoryRequestPricesResult_t{k_EResultFail, {}});
    Sim.PostCallback(SteamInventoryRequestPricesResult_t{k_EResultOK, {'U', 'S', 'D', 'X'}});
    PumpSteamCallbacks();
    EXPECT_TRUE(Ready.Heard.empty()) << "broadcast inside Steam's handler";
    TickFrames(1);

    ASSERT_EQ(Ready.Heard.size(), 1u);
    EXPECT_EQ(Ready.LastData(), (FSteamInventoryResultReady{FSteamInventoryResult(5), ESteamResult::OK}));
    EXPECT_EQ(Ready.Heard[0].Thread, "GameThread");
    ASSERT_EQ(Full.Heard.size(), 1u);
    EXPECT_EQ(Full.LastData(), FSteamInventoryFullUpdate{FSteamInventoryResult(6)});
    EXPECT_EQ(Definitions.Heard.size(), 1u);
    ASSERT_EQ(Promos.Heard.size(), 1u);
    EXPECT_EQ(Promos.LastData(), (FPromos{ESteamResult::OK, Ash, 3, true}));
    ASSERT_EQ(Purchases.Heard.size(), 1u);
    EXPECT_EQ(Purchases.LastData(), (FPurchase{ESteamResult::OK, "0", "18446744073709551615"}));
    ASSERT_EQ(Prices.Heard.size(), 2u);
    EXPECT_EQ(std::get<0>(Prices.Heard[0].Args), (FPrices{ESteamResult::Fail, ""}));
    EXPECT_EQ(std::get<0>(Prices.Heard[1].Args), (FPrices{ESteamResult::OK, "USDX"})) << "never beyond the record";
}
}  // namespace
