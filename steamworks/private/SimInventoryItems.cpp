/*
 * Carries out the inventory calls that make, use up, move or edit items. Each public method wraps
 * its work in Answer, which holds the core's lock, logs the arguments and runs the lambda only if
 * no script answers, so a scripted answer leaves the inventory untouched. The helpers above the
 * methods do the work and return the items they made or changed, or nullopt when the request
 * cannot be met, and DeliverSimResult takes that outcome together with the caller's Result
 * pointer. Property updates instead build up in the Updates table until Submit applies them.
 */
#include "SimInventory.h"
#include "SimInventoryModel.h"
#include <charconv>

namespace
{
// The reference leads into state shared by all the interfaces. The helpers take no lock
// themselves, so they must run inside a lambda given to Answer, which holds it.
FSteamSimInventoryState& Inventory(FSteamSimCore& Core) { return Core.State.Inventory; }

bool IsDefined(FSteamSimCore& Core, SteamItemDef_t ItemDef) { return Inventory(Core).Definitions.contains(ItemDef); }

// New items, one per definition, or none at all when a definition is unknown or a quantity
// is no quantity. Without quantities each item is one.
std::optional<FSimItems> Generate(FSteamSimCore& Core, const SteamItemDef_t* ItemDefs, const std::uint32_t* Quantities,
                                  std::uint32_t Length)
{
    // A null array is refused only if it should hold something. With Length 0 both loops are
    // skipped and the outcome is an empty list, not a failure.
    if (!ItemDefs && Length > 0)
        return std::nullopt;
    // This pass only checks, so that a bad entry is found before the first item is made. With one
    // known and one unknown definition, it returns before GenerateSimItem has run at all.
    for (std::uint32_t Index = 0; Index < Length; ++Index)
        if (!IsDefined(Core, ItemDefs[Index]) || !SimQuantity(Quantities ? Quantities[Index] : 1))
            return std::nullopt;
    FSimItems Made;
    // SimQuantity can be dereferenced without a test because the first pass has already seen a
    // value for the same input. A definition listed twice is generated twice, as entries are not
    // merged.
    for (std::uint32_t Index = 0; Index < Length; ++Index)
        Made.push_back(
            GenerateSimItem(Inventory(Core), ItemDefs[Index], *SimQuantity(Quantities ? Quantities[Index] : 1)));
    return Made;
}

// One stack of the definition is enough; its size plays no part.
bool Owns(FSteamSimCore& Core, SteamItemDef_t ItemDef)
{
    for (const FSteamSimItem& Item : Inventory(Core).Items)
        if (Item.Definition == ItemDef)
            return true;
    return false;
}

// The promotional item, unless the user has it already (an empty result then); none for a
// definition that is no promotion.
std::optional<FSimItems> GrantPromo(FSteamSimCore& Core, SteamItemDef_t ItemDef)
{
    auto Found = Inventory(Core).Definitions.find(ItemDef);
    if (Found == Inventory(Core).Definitions.end() || !Found->second.bPromo)
        return std::nullopt;
    // An empty list and nullopt mean different things to the caller: the first is a request that
    // was met with nothing to add, the second a request that could not be met.
    if (Owns(Core, ItemDef))
        return FSimItems{};
    return FSimItems{GenerateSimItem(Inventory(Core), ItemDef, 1)};
}

std::optional<FSimItems> GrantPromos(FSteamSimCore& Core, const SteamItemDef_t* ItemDefs, std::uint32_t Length)
{
    if (!ItemDefs && Length > 0)
        return std::nullopt;
    FSimItems Granted;
    for (std::uint32_t Index = 0; Index < Length; ++Index)
    {
        // Ownership is looked up afresh for each entry, and an entry the user already owns adds
        // nothing to Granted while the loop goes on.
        std::optional<FSimItems> One = GrantPromo(Core, ItemDefs[Index]);
        if (!One)
            return std::nullopt;
        Granted.insert(Granted.end(), One->begin(), One->end());
    }
    return Granted;
}

std::optional<FSimItems> Consume(FSteamSimCore& Core, SteamItemInstanceID_t ID, std::uint32_t Quantity)
{
    // The check must see the full 32-bit quantity before the cast below. Cast unchecked, 65537
    // would turn into 1 and a single item would be consumed.
    if (!CanConsumeSimItem(Inventory(Core), ID, Quantity))
        return std::nullopt;
    return FSimItems{ConsumeSimItem(Inventory(Core), ID, static_cast<std::uint16_t>(Quantity))};
}

// Destroys first, then generates; nothing changes unless every part can be done.
std::optional<FSimItems> Exchange(FSteamSimCore& Core, const SteamItemDef_t* Generate,
                                  const std::uint32_t* GenerateQuantities, std::uint32_t GenerateLength,
                                  const SteamItemInstanceID_t* Destroy, const std::uint32_t* DestroyQuantities,
                                  std::uint32_t DestroyLength)
{
    // In this function Generate is the array parameter and hides the helper of that name, which is
    // why new items are made through GenerateSimItem directly. Quantities are required here, with
    // no fallback to one.
    if (GenerateLength == 0 || !Generate || !GenerateQuantities ||
        (DestroyLength > 0 && (!Destroy || !DestroyQuantities)))
        return std::nullopt;
    // Both lists are checked before the first stack is touched, because there is no step that
    // could put consumed items back.
    for (std::uint32_t Index = 0; Index < GenerateLength; ++Index)
        if (!IsDefined(Core, Generate[Index]) || !SimQuantity(GenerateQuantities[Index]))
            return std::nullopt;
    for (std::uint32_t Index = 0; Index < DestroyLength; ++Index)
        if (!CanConsumeSimItem(Inventory(Core), Destroy[Index], DestroyQuantities[Index]))
            return std::nullopt;
    FSimItems Changed;
    // The result lists the consumed stacks first, in the order of Destroy, and the new items after
    // them.
    for (std::uint32_t Index = 0; Index < DestroyLength; ++Index)
        Changed.push_back(
            ConsumeSimItem(Inventory(Core), Destroy[Index], static_cast<std::uint16_t>(DestroyQuantities[Index])));
    for (std::uint32_t Index = 0; Index < GenerateLength; ++Index)
        Changed.push_back(GenerateSimItem(Inventory(Core), Generate[Index], *SimQuantity(GenerateQuantities[Index])));
    return Changed;
}

// To another stack of the same definition, or to a new stack.
std::optional<FSimItems> Transfer(FSteamSimCore& Core, SteamItemInstanceID_t Source, std::uint32_t Quantity,
                                  SteamItemInstanceID_t Dest)
{
    // Moving a stack onto itself is refused. The consume check also covers the next line, which
    // dereferences the lookup of Source without a test of its own.
    if (Source == Dest || !CanConsumeSimItem(Inventory(Core), Source, Quantity))
        return std::nullopt;
    // The definition is copied now because it is still needed after ConsumeSimItem has changed the
    // source stack.
    const SteamItemDef_t Definition = FindSimItem(Inventory(Core), Source)->Definition;
    FSteamSimItem* Target = FindSimItem(Inventory(Core), Dest);
    // The sum is formed in 32 bits, so it cannot wrap before the comparison. A stack of 65000 can
    // take 535 more and reach 65535, but 600 more would make 65600 and is refused before anything
    // is consumed.
    if (Dest != k_SteamItemInstanceIDInvalid &&
        (!Target || Target->Definition != Definition || Target->Quantity + Quantity > 0xFFFF))
        return std::nullopt;
    const auto Moved = static_cast<std::uint16_t>(Quantity);
    FSteamSimItem Left = ConsumeSimItem(Inventory(Core), Source, Moved);
    // A missing target can only mean the invalid ID at this point, since an unknown stack was
    // turned away above.
    if (!Target)
        return FSimItems{Left, GenerateSimItem(Inventory(Core), Definition, Moved)};
    // The target is looked up again because ConsumeSimItem works on the same inventory, and a
    // pointer taken before it may no longer be valid. Moving 4 onto a stack of 3 then leaves 7 in
    // it.
    Target = FindSimItem(Inventory(Core), Dest);
    Target->Quantity = static_cast<std::uint16_t>(Target->Quantity + Moved);
    return FSimItems{Left, *Target};
}

// A drop list names the definition it drops in its "drops" property.
std::optional<FSimItems> Drop(FSteamSimCore& Core, SteamItemDef_t DropList)
{
    auto Found = Inventory(Core).Definitions.find(DropList);
    if (Found == Inventory(Core).Definitions.end() || !Found->second.Properties.contains("drops"))
        return std::nullopt;
    const std::string& Drops = Found->second.Properties.at("drops");
    SteamItemDef_t Dropped = 0;
    // from_chars skips no leading spaces and takes no plus sign, so " 12" fails, as does a number
    // too large for SteamItemDef_t. A number that does parse must still name a known definition.
    const auto Parsed = std::from_chars(Drops.data(), Drops.data() + Drops.size(), Dropped);
    if (Parsed.ec != std::errc() || !IsDefined(Core, Dropped))
        return std::nullopt;
    return FSimItems{GenerateSimItem(Inventory(Core), Dropped, 1)};
}

// The update's changes applied to the items the user still holds.
std::optional<FSimItems> Submit(FSteamSimCore& Core, SteamInventoryUpdateHandle_t Handle)
{
    // An unknown handle, or one that was submitted before, ends here with nullopt.
    auto Found = Inventory(Core).Updates.find(Handle);
    if (Found == Inventory(Core).Updates.end())
        return std::nullopt;
    FSimItems Changed;
    // An item may have been used up between recording the change and submitting it; its changes
    // are then passed over and it is absent from the result.
    for (const auto& [ID, Changes] : Found->second.Changes)
        if (FSteamSimItem* Item = FindSimItem(Inventory(Core), ID))
        {
            // A change with a value sets the property, adding it if needed. One without a value
            // erases it, which does no harm if the item never had it.
            for (const auto& [Name, Value] : Changes)
                if (Value)
                    Item->Properties[Name] = *Value;
                else
                    Item->Properties.erase(Name);
            Changed.push_back(*Item);
        }
    // Erasing has to wait until the loop is done, since the loop reads the changes stored in this
    // very entry. Afterwards the handle is spent, even if no item was left to change.
    Inventory(Core).Updates.erase(Found);
    return Changed;
}

// Records one change under an update handle for an item the user holds.
bool NoteChange(FSteamSimCore& Core, SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID,
                const char* Name, std::optional<std::string> Value)
{
    auto Found = Inventory(Core).Updates.find(Handle);
    if (Found == Inventory(Core).Updates.end() || !FindSimItem(Inventory(Core), ItemID) || !Name || !*Name)
        return false;
    // There is one slot per item and property, so the last call wins: setting a property and then
    // removing it under the same handle leaves just the removal.
    Found->second.Changes[ItemID][Name] = std::move(Value);
    return true;
}
}

bool FSimInventory::GenerateItems(SteamInventoryResult_t* Result, const SteamItemDef_t* ItemDefs,
                                  const std::uint32_t* Quantities, std::uint32_t Length)
{
    // The log entry is written before the lambda runs, so the arguments are recorded before
    // anything is delivered through Result. Capturing by reference is fine because Answer runs the
    // lambda before it returns.
    return Answer<bool>(
        "GenerateItems",
        [&](FSteamSimCore& Core) {
            return DeliverSimResult(Core, Result, Generate(Core, ItemDefs, Quantities, Length));
        },
        Result, FSimArray<SteamItemDef_t>{ItemDefs, static_cast<int>(Length)},
        FSimArray<std::uint32_t>{Quantities, static_cast<int>(Length)}, Length);
}

bool FSimInventory::GrantPromoItems(SteamInventoryResult_t* Result)
{
    return Answer<bool>(
        "GrantPromoItems",
        [&](FSteamSimCore& Core) {
            FSimItems Granted;
            // Unlike AddPromoItem, this looks through the definitions itself, so it cannot meet an
            // unknown one and hands over a list, possibly empty, but not nullopt.
            for (const auto& [ItemDef, Definition] : Inventory(Core).Definitions)
                if (Definition.bPromo && !Owns(Core, ItemDef))
                    Granted.push_back(GenerateSimItem(Inventory(Core), ItemDef, 1));
            return DeliverSimResult(Core, Result, std::move(Granted));
        },
        Result);
}

bool FSimInventory::AddPromoItem(SteamInventoryResult_t* Result, SteamItemDef_t ItemDef)
{
    return Answer<bool>(
        "AddPromoItem", [&](FSteamSimCore& Core) { return DeliverSimResult(Core, Result, GrantPromo(Core, ItemDef)); },
        Result, ItemDef);
}

bool FSimInventory::AddPromoItems(SteamInventoryResult_t* Result, const SteamItemDef_t* ItemDefs, std::uint32_t Length)
{
    return Answer<bool>(
        "AddPromoItems",
        [&](FSteamSimCore& Core) { return DeliverSimResult(Core, Result, GrantPromos(Core, ItemDefs, Length)); },
        Result, FSimArray<SteamItemDef_t>{ItemDefs, static_cast<int>(Length)}, Length);
}

bool FSimInventory::ConsumeItem(SteamInventoryResult_t* Result, SteamItemInstanceID_t ItemConsume,
                                std::uint32_t Quantity)
{
    return Answer<bool>(
        "ConsumeItem",
        [&](FSteamSimCore& Core) { return DeliverSimResult(Core, Result, Consume(Core, ItemConsume, Quantity)); },
        Result, ItemConsume, Quantity);
}

bool FSimInventory::ExchangeItems(SteamInventoryResult_t* Result, const SteamItemDef_t* Generate,
                                  const std::uint32_t* GenerateQuantities, std::uint32_t GenerateLength,
                                  const SteamItemInstanceID_t* Destroy, const std::uint32_t* DestroyQuantities,
                                  std::uint32_t DestroyLength)
{
    // The lists are logged with their own lengths, as the generated and destroyed parts may differ
    // in size.
    return Answer<bool>(
        "ExchangeItems",
        [&](FSteamSimCore& Core) {
            return DeliverSimResult(Core, Result,
                                    Exchange(Core, Generate, GenerateQuantities, GenerateLength, Destroy,
                                             DestroyQuantities, DestroyLength));
        },
        Result, FSimArray<SteamItemDef_t>{Generate, static_cast<int>(GenerateLength)},
        FSimArray<std::uint32_t>{GenerateQuantities, static_cast<int>(GenerateLength)}, GenerateLength,
        FSimArray<SteamItemInstanceID_t>{Destroy, static_cast<int>(DestroyLength)},
        FSimArray<std::uint32_t>{DestroyQuantities, static_cast<int>(DestroyLength)}, DestroyLength);
}

bool FSimInventory::TransferItemQuantity(SteamInventoryResult_t* Result, SteamItemInstanceID_t ItemIDSource,
                                         std::uint32_t Quantity, SteamItemInstanceID_t ItemIDDest)
{
    return Answer<bool>(
        "TransferItemQuantity",
        [&](FSteamSimCore& Core) {
            return DeliverSimResult(Core, Result, Transfer(Core, ItemIDSource, Quantity, ItemIDDest));
        },
        Result, ItemIDSource, Quantity, ItemIDDest);
}

bool FSimInventory::TriggerItemDrop(SteamInventoryResult_t* Result, SteamItemDef_t DropListDefinition)
{
    return Answer<bool>(
        "TriggerItemDrop",
        [&](FSteamSimCore& Core) { return DeliverSimResult(Core, Result, Drop(Core, DropListDefinition)); }, Result,
        DropListDefinition);
}

SteamInventoryUpdateHandle_t FSimInventory::StartUpdateProperties()
{
    return Answer<SteamInventoryUpdateHandle_t>("StartUpdateProperties", [](FSteamSimCore& Core) {
        // The handle is the counter's value before the increment, so a later update gets a
        // different number even after this one is submitted.
        const SteamInventoryUpdateHandle_t Handle = Inventory(Core).NextUpdate++;
        // The empty entry is what makes the handle valid: NoteChange and Submit both refuse a
        // handle that is not in the table.
        Inventory(Core).Updates[Handle] = {};
        return Handle;
    });
}

bool FSimInventory::RemoveProperty(SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID, const char* Name)
{
    return Answer<bool>(
        "RemoveProperty", [&](FSteamSimCore& Core) { return NoteChange(Core, Handle, ItemID, Name, std::nullopt); },
        Handle, ItemID, Name);
}

// Bool, integer and float values are kept in the text the call log shows for them.
template <class TLogged>
bool FSimInventory::SetPropertyText(SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID, const char* Name,
                                    std::string Value, const TLogged& Logged)
{
    // Value may be moved out because Answer runs the lambda at most once. The log uses Logged
    // instead, so it does not depend on Value still holding its text. The template is defined in
    // this source file, which is enough as long as its callers are here too.
    return Answer<bool>(
        "SetProperty", [&](FSteamSimCore& Core) { return NoteChange(Core, Handle, ItemID, Name, std::move(Value)); },
        Handle, ItemID, Name, Logged);
}

bool FSimInventory::SetProperty(SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID, const char* Name,
                                const char* Value)
{
    // The test keeps a null pointer away from std::string, which must not be built from one. The
    // log still receives the pointer as it was passed.
    return SetPropertyText(Handle, ItemID, Name, Value ? Value : "", Value);
}

bool FSimInventory::SetProperty(SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID, const char* Name,
                                bool bValue)
{
    // FormatSimArg turns the bool into text here, so the item stores a string like other
    // properties and keeps no record of the original type.
    return SetPropertyText(Handle, ItemID, Name, FormatSimArg(bValue), bValue);
}

bool FSimInventory::SetProperty(SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID, const char* Name,
                                std::int64_t Value)
{
    return SetPropertyText(Handle, ItemID, Name, FormatSimArg(Value), Value);
}

bool FSimInventory::SetProperty(SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID, const char* Name,
                                float Value)
{
    return SetPropertyText(Handle, ItemID, Name, FormatSimArg(Value), Value);
}

bool FSimInventory::SubmitUpdateProperties(SteamInventoryUpdateHandle_t Handle, SteamInventoryResult_t* Result)
{
    // If a script answers, Submit does not run, so the update stays in the table and its handle
    // can still be used.
    return Answer<bool>(
        "SubmitUpdateProperties",
        [&](FSteamSimCore& Core) { return DeliverSimResult(Core, Result, Submit(Core, Handle)); }, Handle, Result);
}
