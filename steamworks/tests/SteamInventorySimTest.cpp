// The simulated inventory's round trips that the module relies on.
#include "SteamApi.h"
#include "SteamInventoryRecords.h"
#include "SteamTestFixture.h"
#include <string>
#include <vector>

namespace
{
// Drives the simulated inventory through ISteamInventory and checks both what it reports and what
// it changes. Calls hand back a result handle, which Items() turns into item details, while
// UserItemIDs() reads the simulation's own state, so a test can set one against the other. Each
// test counts on the same starting inventory: item 1001 first, then 1002, an untradable stack of
// five. Ids, positions and quantities are written out as literals, so a change to that starting
// state breaks these tests.
class SteamInventorySimTest : public FSteamTest
{
protected:
    ISteamInventory& Inventory = *SteamInventory();

    std::vector<SteamItemDetails_t> Items(SteamInventoryResult_t Result)
    {
        // Asks twice: a null array fetches only the count, then the array is sized to fit and
        // filled. A failed result must still answer true with a count of zero, which the test of
        // damaged bytes relies on.
        std::uint32_t Count = 0;
        EXPECT_TRUE(Inventory.GetResultItems(Result, nullptr, &Count));
        std::vector<SteamItemDetails_t> Out(Count);
        EXPECT_TRUE(Inventory.GetResultItems(Result, Out.data(), &Count));
        return Out;
    }

    std::vector<SteamItemInstanceID_t> UserItemIDs() const
    {
        // Keeps the inventory's own order, so comparisons against this list also check positions.
        std::vector<SteamItemInstanceID_t> IDs;
        for (const FSteamSimItem& Item : Sim.GetState().Inventory.Items)
            IDs.push_back(Item.ID);
        return IDs;
    }
};

TEST_F(SteamInventorySimTest, ASerialisedResultReadsBackWithItsItemsAndOwner)
{
    SteamInventoryResult_t All = -1;
    ASSERT_TRUE(Inventory.GetAllItems(&All));
    std::uint32_t Size = 0;
    ASSERT_TRUE(Inventory.SerializeResult(All, nullptr, &Size));
    std::vector<std::uint8_t> Bytes(Size);
    // One byte less than needed, in a variable of its own so that Size still holds the full length
    // for the call that must succeed.
    std::uint32_t Short = Size - 1;
    EXPECT_FALSE(Inventory.SerializeResult(All, Bytes.data(), &Short)) << "a buffer too small is refused";
    ASSERT_TRUE(Inventory.SerializeResult(All, Bytes.data(), &Size));

    SteamInventoryResult_t Read = -1;
    ASSERT_TRUE(Inventory.DeserializeResult(&Read, Bytes.data(), Size, false));
    // Reading bytes back makes a new result beside the first rather than finding the old one.
    EXPECT_NE(Read, All);
    EXPECT_EQ(Inventory.GetResultStatus(Read), k_EResultOK);
    EXPECT_TRUE(Inventory.CheckResultSteamID(Read, SteamUser()->GetSteamID()));
    // The local variable hides the method of the same name, hence this->.
    const auto Items = this->Items(Read);
    ASSERT_EQ(Items.size(), 2u);
    EXPECT_EQ(Items[1].ItemId, 1002u);
    EXPECT_EQ(Items[1].Quantity, 5);
    EXPECT_EQ(Items[1].Flags, k_ESteamItemNoTrade);

    // A peer's bytes cut short, or with a count that does not match them, hold no result.
    for (std::uint32_t Cut : {Size - 1, 20u, 3u})
    {
        // Damaged bytes do not make the call itself fail: it returns true and hands out a handle,
        // and only the status says k_EResultFail.
        SteamInventoryResult_t Bad = -1;
        EXPECT_TRUE(Inventory.DeserializeResult(&Bad, Bytes.data(), Cut, false));
        EXPECT_EQ(Inventory.GetResultStatus(Bad), k_EResultFail) << Cut;
        EXPECT_TRUE(this->Items(Bad).empty());
    }
}

TEST_F(SteamInventorySimTest, ConsumingAStackToNothingRemovesTheItemAndFlagsItConsumed)
{
    SteamInventoryResult_t Result = 0;
    // Six from a stack of five is refused whole, not clipped to five, and the handle is
    // overwritten with the invalid one.
    EXPECT_FALSE(Inventory.ConsumeItem(&Result, 1002, 6));
    EXPECT_EQ(Result, k_SteamInventoryResultInvalid);
    ASSERT_TRUE(Inventory.ConsumeItem(&Result, 1002, 5));
    const auto Items = this->Items(Result);
    ASSERT_EQ(Items.size(), 1u);
    // The result still lists the used-up item, with quantity 0 and the consumed flag added to the
    // flag it had, though the inventory no longer holds it.
    EXPECT_EQ(Items[0].Quantity, 0);
    EXPECT_EQ(Items[0].Flags, k_ESteamItemNoTrade | k_ESteamItemConsumed);
    EXPECT_EQ(UserItemIDs(), (std::vector<SteamItemInstanceID_t>{1001}));
}

TEST_F(SteamInventorySimTest, AnExchangeChangesNothingUnlessEveryPartCanBeDone)
{
    const SteamItemDef_t Sword = 100;
    // Quantities are passed by address because ExchangeItems takes parallel arrays; each here is
    // an array of one.
    const std::uint32_t One = 1, Three = 3, Nine = 9;
    const SteamItemInstanceID_t Shards = 1002;
    SteamInventoryResult_t Result = 0;
    EXPECT_FALSE(Inventory.ExchangeItems(&Result, &Sword, &One, 1, &Shards, &Nine, 1));
    // Nine of five shards cannot be paid, so no sword appears either. The outer parentheses stop
    // the macro from splitting its arguments at the comma in the braces.
    EXPECT_EQ(UserItemIDs(), (std::vector<SteamItemInstanceID_t>{1001, 1002}));
    ASSERT_TRUE(Inventory.ExchangeItems(&Result, &Sword, &One, 1, &Shards, &Three, 1));
    EXPECT_EQ(UserItemIDs(), (std::vector<SteamItemInstanceID_t>{1001, 1002, 5001}));
    // The stack keeps its place at index 1 with 5 - 3 = 2 left; the new sword went to the end.
    EXPECT_EQ(Sim.GetState().Inventory.Items[1].Quantity, 2);
}

TEST_F(SteamInventorySimTest, PropertyChangesApplyOnlyWhenSubmitted)
{
    const SteamInventoryUpdateHandle_t Update = Inventory.StartUpdateProperties();
    // The explicit 64-bit type picks the overload; a plain int would convert equally well to bool,
    // integer or float and not compile.
    EXPECT_TRUE(Inventory.SetProperty(Update, 1001, "level", std::int64_t{-4}));
    EXPECT_TRUE(Inventory.SetProperty(Update, 1001, "shiny", true));
    EXPECT_TRUE(Inventory.SetProperty(Update, 1001, "weight", 1.5f));
    EXPECT_TRUE(Inventory.SetProperty(Update, 1001, "name", "Oaken"));
    EXPECT_TRUE(Inventory.RemoveProperty(Update, 1001, "name"));
    EXPECT_FALSE(Inventory.SetProperty(Update, 4242, "level", true)) << "not the user's item";
    // Still the starting level, as the changes are only gathered under the handle so far.
    EXPECT_EQ(Sim.GetState().Inventory.Items[0].Properties.at("level"), "3");

    SteamInventoryResult_t Result = 0;
    ASSERT_TRUE(Inventory.SubmitUpdateProperties(Update, &Result));
    // Values are kept as text whatever type they were set with. "name" is absent because it was
    // set and removed within the same update.
    EXPECT_EQ(Sim.GetState().Inventory.Items[0].Properties,
              (std::map<std::string, std::string>{{"level", "-4"}, {"shiny", "true"}, {"weight", "1.5"}}));
    char Value[8] = {};
    std::uint32_t Size = sizeof(Value);
    EXPECT_TRUE(Inventory.GetResultItemProperty(Result, 0, "weight", Value, &Size));
    EXPECT_EQ(std::string(Value), "1.5");
    // Size goes in as the buffer's capacity and comes out as the length with its terminator: three
    // characters and a zero make 4.
    EXPECT_EQ(Size, 4u);
    EXPECT_FALSE(Inventory.SubmitUpdateProperties(Update, &Result)) << "a handle is submitted once";
}

TEST_F(SteamInventorySimTest, PricesAndPurchasesAnswerFromTheDefinitionsForSale)
{
    EXPECT_EQ(Inventory.GetNumItemsWithPrices(), 2u);
    std::uint64_t Current = 0, Base = 0;
    ASSERT_TRUE(Inventory.GetItemPrice(101, &Current, &Base));
    // This is 2^32 + 1, so a price cut to 32 bits anywhere on the way would read 1.
    EXPECT_EQ(Current, 4294967297ull);
    EXPECT_FALSE(Inventory.GetItemPrice(200, &Current, &Base));

    const auto Prices = Result<SteamInventoryRequestPricesResult_t>(Inventory.RequestPrices());
    EXPECT_EQ(std::string(Prices.Currency), "EUR");

    const SteamItemDef_t Defs[] = {100, 101};
    const std::uint32_t Quantities[] = {1, 2};
    const auto Bought = Result<SteamInventoryStartPurchaseResult_t>(Inventory.StartPurchase(Defs, Quantities, 2));
    EXPECT_EQ(Bought.Result, k_EResultOK);
    EXPECT_EQ(Bought.OrderID, 7000000001ull);
    const SteamItemDef_t Cape = 200;
    // Definition 200 has no price. The refusal arrives in the answer record, and only the first
    // quantity belongs to this one-item purchase.
    EXPECT_EQ(Result<SteamInventoryStartPurchaseResult_t>(Inventory.StartPurchase(&Cape, Quantities, 1)).Result,
              k_EResultInvalidParam);
}

TEST_F(SteamInventorySimTest, OnlyTheUserIsEligibleForPromotionsAndACapeIsGrantedOnce)
{
    const auto Mine = Result<SteamInventoryEligiblePromoItemDefIDs_t>(
        Inventory.RequestEligiblePromoItemDefinitionsIDs(SteamUser()->GetSteamID()));
    EXPECT_EQ(Mine.NumEligiblePromoItemDefs, 1);
    const CSteamID Other(100002, 1, k_EAccountTypeIndividual, k_EUniversePublic);
    EXPECT_EQ(Result<SteamInventoryEligiblePromoItemDefIDs_t>(Inventory.RequestEligiblePromoItemDefinitionsIDs(Other))
                  .NumEligiblePromoItemDefs,
              0);

    SteamInventoryResult_t First = 0, Again = 0;
    ASSERT_TRUE(Inventory.AddPromoItem(&First, 200));
    ASSERT_TRUE(Inventory.GrantPromoItems(&Again));
    EXPECT_EQ(Items(First).size(), 1u);
    // Nothing is left to grant, yet the call succeeds with an empty result; only a definition that
    // is no promotion makes the call itself return false.
    EXPECT_TRUE(Items(Again).empty());
    EXPECT_FALSE(Inventory.AddPromoItem(&Again, 100)) << "a sword is no promotion";
}
}  // namespace
