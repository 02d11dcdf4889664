/*
 * Reads the user's items through an inventory result handle, prints them, and then prints the
 * first priced item. The handle is filled by one call, read by the next and destroyed once the
 * items are printed. The store part is reached only if the items could be read.
 */
#include "SampleSteamInventory.h"
#include "Inventory.h"
#include "core/StringUtil.h"
#include "framework/GameInstance.h"

namespace
{
FString DefinitionName(UInventory& Inventory, FSteamItemDef Definition)
{
    FString Name;
    // A definition without a readable name falls back to its number, such as "item 100".
    return Inventory.GetItemDefinitionProperty(Definition, "name", Name) ? Name : Printf("item %d", Definition.Value);
}

FString FlagNames(const std::vector<EQuillonItemFlags>& Flags)
{
    FString Names;
    // The first flag opens the bracket and later ones follow a comma, so flags A and B give " [A,
    // B]"; no flags give an empty string.
    for (EQuillonItemFlags Flag : Flags)
        Names += (Names.empty() ? " [" : ", ") + StaticEnum<EQuillonItemFlags>()->GetNameStringByValue(int64(Flag));
    return Names.empty() ? Names : Names + "]";
}
}  // namespace

void AddInventoryLines(UGameInstance* GameInstance, std::vector<FString>& Lines)
{
    UInventory* Inventory = GameInstance ? GameInstance->GetSubsystem<UInventory>() : nullptr;
    FSteamInventoryResult All;
    std::vector<FSteamItemDetails> Items;
    if (!Inventory || !Inventory->GetAllItems(All) || !Inventory->GetResultItems(All, Items))
    {
        Lines.push_back("inventory: could not read the user's items");
        return;
    }
    Lines.push_back(Printf("inventory: %d items", static_cast<int32>(Items.size())));
    for (const FSteamItemDetails& Item : Items)
        Lines.push_back(Printf("  %s x%d", DefinitionName(*Inventory, Item.Definition).c_str(), Item.Quantity) +
                        FlagNames(Item.Flags));
    Inventory->DestroyResult(All);

    std::vector<FSteamItemDef> ForSale;
    std::vector<int32> Prices, BasePrices;
    // Entry 0 of the three arrays is taken as one item with its current and base price.
    if (Inventory->GetItemsWithPrices(ForSale, Prices, BasePrices) && !ForSale.empty())
        Lines.push_back(Printf("store: %s for %d (was %d)", DefinitionName(*Inventory, ForSale[0]).c_str(), Prices[0],
                               BasePrices[0]));
}
