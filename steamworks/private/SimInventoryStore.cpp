#include "SimInventory.h"
#include "SimInventoryModel.h"
#include "SteamInventoryRecords.h"
#include <algorithm>
#include <cstring>

namespace
{
FSteamSimInventoryState& Inventory(FSteamSimCore& Core) { return Core.State.Inventory; }

std::vector<SteamItemDef_t> PromoDefinitions(FSteamSimCore& Core)
{
    std::vector<SteamItemDef_t> Promos;
    for (const auto& [ItemDef, Definition] : Inventory(Core).Definitions)
        if (Definition.bPromo)
            Promos.push_back(ItemDef);
    return Promos;
}

std::vector<std::pair<SteamItemDef_t, FSteamSimItemPrice>> Priced(FSteamSimCore& Core)
{
    std::vector<std::pair<SteamItemDef_t, FSteamSimItemPrice>> Out;
    for (const auto& [ItemDef, Definition] : Inventory(Core).Definitions)
        if (Definition.Price)
            Out.emplace_back(ItemDef, *Definition.Price);
    return Out;
}

bool IsForSale(FSteamSimCore& Core, SteamItemDef_t ItemDef)
{
    auto Found = Inventory(Core).Definitions.find(ItemDef);
    return Found != Inventory(Core).Definitions.end() && Found->second.Price.has_value();
}

// Every definition for sale in a quantity above 0; an order and a transaction id for it.
SteamInventoryStartPurchaseResult_t Purchase(FSteamSimCore& Core, const SteamItemDef_t* ItemDefs,
                                             const std::uint32_t* Quantities, std::uint32_t Length)
{
    if (Length == 0 || !ItemDefs || !Quantities)
        return {k_EResultInvalidParam, 0, 0};
    for (std::uint32_t Index = 0; Index < Length; ++Index)
        if (!IsForSale(Core, ItemDefs[Index]) || Quantities[Index] == 0)
            return {k_EResultInvalidParam, 0, 0};
    const std::uint64_t Order = Inventory(Core).NextOrder;
    Inventory(Core).NextOrder += 2;
    return {k_EResultOK, Order, Order + 1};
}

// A definition's property, or with no name the names of all of them separated by commas.
std::optional<std::string> DefinitionProperty(const FSteamSimItemDefinition& Definition, const char* Name)
{
    if (!Name)
    {
        std::string Names;
        for (const auto& [Key, Value] : Definition.Properties)
            Names += (Names.empty() ? "" : ",") + Key;
        return Names;
    }
    auto Found = Definition.Properties.find(Name);
    if (Found == Definition.Properties.end())
        return std::nullopt;
    return Found->second;
}
}

bool FSimInventory::LoadItemDefinitions()
{
    return Answer<bool>("LoadItemDefinitions", [](FSteamSimCore& Core) {
        Core.Post(SteamInventoryDefinitionUpdate_t{});
        return true;
    });
}

bool FSimInventory::GetItemDefinitionIDs(SteamItemDef_t* ItemDefs, std::uint32_t* Count)
{
    return Answer<bool>(
        "GetItemDefinitionIDs",
        [&](FSteamSimCore& Core) {
            std::vector<SteamItemDef_t> IDs;
            for (const auto& [ItemDef, Definition] : Inventory(Core).Definitions)
                IDs.push_back(ItemDef);
            return SimCopyOut(IDs, ItemDefs, Count);
        },
        ItemDefs, Count ? *Count : 0);
}

// Value is an output: logged as a pointer, never read as a text.
bool FSimInventory::GetItemDefinitionProperty(SteamItemDef_t ItemDef, const char* Name, char* Value,
                                              std::uint32_t* ValueSize)
{
    return Answer<bool>(
        "GetItemDefinitionProperty",
        [&](FSteamSimCore& Core) {
            auto Found = Inventory(Core).Definitions.find(ItemDef);
            if (Found == Inventory(Core).Definitions.end())
                return false;
            const std::optional<std::string> Text = DefinitionProperty(Found->second, Name);
            return Text && SimCopyText(*Text, Value, ValueSize);
        },
        ItemDef, Name, static_cast<void*>(Value),
        ValueSize ? *ValueSize : 0);
}

// Only the logged-on user has promotions here; Steam answers 0 of them for anyone else.
SteamAPICall_t FSimInventory::RequestEligiblePromoItemDefinitionsIDs(CSteamID SteamID)
{
    return Answer<SteamAPICall_t>(
        "RequestEligiblePromoItemDefinitionsIDs",
        [&](FSteamSimCore& Core) {
            const bool bUser = SteamID == Core.State.User.SteamID;
            const auto Count = bUser ? static_cast<std::int32_t>(PromoDefinitions(Core).size()) : 0;
            return Core.StartAndPost(SteamInventoryEligiblePromoItemDefIDs_t{k_EResultOK, SteamID, Count, 0});
        },
        SteamID);
}

bool FSimInventory::GetEligiblePromoItemDefinitionIDs(CSteamID SteamID, SteamItemDef_t* ItemDefs, std::uint32_t* Count)
{
    return Answer<bool>(
        "GetEligiblePromoItemDefinitionIDs",
        [&](FSteamSimCore& Core) {
            return SteamID == Core.State.User.SteamID && SimCopyOut(PromoDefinitions(Core), ItemDefs, Count);
        },
        SteamID, ItemDefs, Count ? *Count : 0);
}

SteamAPICall_t FSimInventory::StartPurchase(const SteamItemDef_t* ItemDefs, const std::uint32_t* Quantities,
                                            std::uint32_t Length)
{
    return Answer<SteamAPICall_t>(
        "StartPurchase",
        [&](FSteamSimCore& Core) { return Core.StartAndPost(Purchase(Core, ItemDefs, Quantities, Length)); },
        FSimArray<SteamItemDef_t>{ItemDefs, static_cast<int>(Length)},
        FSimArray<std::uint32_t>{Quantities, static_cast<int>(Length)}, Length);
}

SteamAPICall_t FSimInventory::RequestPrices()
{
    return Answer<SteamAPICall_t>("RequestPrices", [](FSteamSimCore& Core) {
        SteamInventoryRequestPricesResult_t Record{k_EResultOK, {}};
        const std::string& Currency = Inventory(Core).Currency;
        std::memcpy(Record.Currency, Currency.data(), std::min(Currency.size(), sizeof(Record.Currency) - 1));
        return Core.StartAndPost(Record);
    });
}

std::uint32_t FSimInventory::GetNumItemsWithPrices()
{
    return Answer<std::uint32_t>("GetNumItemsWithPrices",
                                 [](FSteamSimCore& Core) { return static_cast<std::uint32_t>(Priced(Core).size()); });
}

// Fills the first Length definitions for sale, in definition order.
bool FSimInventory::GetItemsWithPrices(SteamItemDef_t* ItemDefs, std::uint64_t* CurrentPrices,
                                       std::uint64_t* BasePrices, std::uint32_t Length)
{
    return Answer<bool>(
        "GetItemsWithPrices",
        [&](FSteamSimCore& Core) {
            if (Length > 0 && (!ItemDefs || !CurrentPrices || !BasePrices))
                return false;
            const auto All = Priced(Core);
            for (std::uint32_t Index = 0; Index < Length && Index < All.size(); ++Index)
            {
                ItemDefs[Index] = All[Index].first;
                CurrentPrices[Index] = All[Index].second.Current;
                BasePrices[Index] = All[Index].second.Base;
            }
            return true;
        },
        ItemDefs, CurrentPrices, BasePrices, Length);
}

bool FSimInventory::GetItemPrice(SteamItemDef_t ItemDef, std::uint64_t* CurrentPrice, std::uint64_t* BasePrice)
{
    return Answer<bool>(
        "GetItemPrice",
        [&](FSteamSimCore& Core) {
            auto Found = Inventory(Core).Definitions.find(ItemDef);
            if (Found == Inventory(Core).Definitions.end() || !Found->second.Price)
                return false;
            SimWrite(CurrentPrice, Found->second.Price->Current);
            SimWrite(BasePrice, Found->second.Price->Base);
            return true;
        },
        ItemDef, CurrentPrice, BasePrice);
}
