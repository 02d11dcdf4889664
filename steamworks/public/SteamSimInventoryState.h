#pragma once
// What the simulated Steam keeps of the item inventory: the item definitions with their
// properties, prices and promotions, the user's items, the result handles handed out, the
// property updates being collected and the store's currency. Tests read and change it through
// FSteamSimulation::EditState.
#include "CSteamID.h"
#include "ISteamInventory.h"
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct FSteamSimItemPrice
{
    std::uint64_t Current = 0;  // in the currency's smallest unit
    std::uint64_t Base = 0;
};

struct FSteamSimItemDefinition
{
    std::map<std::string, std::string> Properties;  // UTF-8 values
    std::optional<FSteamSimItemPrice> Price;         // none: not for sale
    bool bPromo = false;                             // a promotional item the user may be granted
};

struct FSteamSimItem
{
    SteamItemInstanceID_t ID = 0;
    SteamItemDef_t Definition = 0;
    std::uint16_t Quantity = 1;
    std::uint16_t Flags = 0;  // ESteamItemFlags
    std::map<std::string, std::string> Properties;
};

// A result handle: the items as they were when it was made.
struct FSteamSimInventoryResult
{
    EResult Status = k_EResultOK;
    std::vector<FSteamSimItem> Items;
    std::uint32_t Timestamp = 0;
    CSteamID Owner;
};

// The changes collected under an update handle, by item; an empty value removes the property.
struct FSteamSimPropertyUpdate
{
    std::map<SteamItemInstanceID_t, std::map<std::string, std::optional<std::string>>> Changes;
};

struct FSteamSimInventoryState
{
    std::map<SteamItemDef_t, FSteamSimItemDefinition> Definitions;  // listed in this order
    std::vector<FSteamSimItem> Items;                              // the user's, in the order they came
    SteamItemInstanceID_t NextItem = 5001;

    std::map<SteamInventoryResult_t, FSteamSimInventoryResult> Results;
    SteamInventoryResult_t NextResult = 1;
    std::map<SteamInventoryUpdateHandle_t, FSteamSimPropertyUpdate> Updates;
    SteamInventoryUpdateHandle_t NextUpdate = 1;

    std::string Currency = "EUR";  // at most three characters reach a record
    std::uint64_t NextOrder = 7000000001ull;
    std::uint32_t Now = 1700000000;  // stamped on every result
};
