#pragma once
// The simulated inventory's model: finding and changing the user's items, result handles and
// Steam's sized outputs. All under the simulation's lock.
#include "SimCore.h"
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using FSimItems = std::vector<FSteamSimItem>;

// The user's item with that id; null when the user has none.
FSteamSimItem* FindSimItem(FSteamSimInventoryState& Inventory, SteamItemInstanceID_t ID);

// A new item of Definition for the user; the caller has checked that the definition exists.
FSteamSimItem& GenerateSimItem(FSteamSimInventoryState& Inventory, SteamItemDef_t Definition, std::uint16_t Quantity);
// Takes Quantity off the user's item (which holds at least that many) and answers the item as it
// is now; an item used up leaves the inventory, flagged consumed.
FSteamSimItem ConsumeSimItem(FSteamSimInventoryState& Inventory, SteamItemInstanceID_t ID, std::uint16_t Quantity);
// Whether the user holds ID with at least Quantity of it (and Quantity is a quantity at all).
bool CanConsumeSimItem(FSteamSimInventoryState& Inventory, SteamItemInstanceID_t ID, std::uint32_t Quantity);
// A quantity an item can hold: 1 to 65535.
std::optional<std::uint16_t> SimQuantity(std::uint32_t Quantity);

// A new result holding Items, stamped now and owned by the user; its readiness is posted.
SteamInventoryResult_t MakeSimResult(FSteamSimCore& Core, FSimItems Items, EResult Status = k_EResultOK);
// Writes the handle of a new result of Items, or the invalid handle when there are none to hand
// out (the call failed); answers whether the call succeeded.
bool DeliverSimResult(FSteamSimCore& Core, SteamInventoryResult_t* Result, std::optional<FSimItems> Items);

// The serialised form of a result, and back; bytes that hold no result give none.
std::vector<std::uint8_t> SerializeSimResult(const FSteamSimInventoryResult& Result);
std::optional<FSteamSimInventoryResult> DeserializeSimResult(const void* Bytes, std::uint32_t Size);

// Steam's sized outputs: Count holds the capacity of To and receives the count needed. A null To
// only asks for the count; a buffer too small for every entry is left alone and answers false.
template <class T>
bool SimCopyOut(const std::vector<T>& From, T* To, std::uint32_t* Count)
{
    if (!Count)
        return false;
    const auto Needed = static_cast<std::uint32_t>(From.size());
    const std::uint32_t Capacity = *Count;
    *Count = Needed;
    if (!To)
        return true;
    if (Capacity < Needed)
        return false;
    if (Needed)
        std::memcpy(To, From.data(), sizeof(T) * Needed);
    return true;
}
// The same for a text: its bytes and a terminating zero.
bool SimCopyText(const std::string& Text, char* To, std::uint32_t* Size);
