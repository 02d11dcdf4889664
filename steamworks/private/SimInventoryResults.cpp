#include "SimInventory.h"
#include "SimInventoryModel.h"
#include "SteamInventoryRecords.h"
#include <algorithm>

namespace
{
FSteamSimInventoryResult* FindResult(FSteamSimCore& Core, SteamInventoryResult_t Handle)
{
    auto& Results = Core.State.Inventory.Results;
    auto Found = Results.find(Handle);
    return Found == Results.end() ? nullptr : &Found->second;
}

std::vector<SteamItemDetails_t> Details(const FSimItems& Items)
{
    std::vector<SteamItemDetails_t> Out;
    for (const FSteamSimItem& Item : Items)
        Out.push_back({Item.ID, Item.Definition, Item.Quantity, Item.Flags});
    return Out;
}
}

EResult FSimInventory::GetResultStatus(SteamInventoryResult_t Result)
{
    return Answer<EResult>(
        "GetResultStatus",
        [&](FSteamSimCore& Core) {
            const FSteamSimInventoryResult* Found = FindResult(Core, Result);
            return Found ? Found->Status : k_EResultInvalidParam;
        },
        Result);
}

bool FSimInventory::GetResultItems(SteamInventoryResult_t Result, SteamItemDetails_t* Items, std::uint32_t* Count)
{
    return Answer<bool>(
        "GetResultItems",
        [&](FSteamSimCore& Core) {
            const FSteamSimInventoryResult* Found = FindResult(Core, Result);
            return Found && SimCopyOut(Details(Found->Items), Items, Count);
        },
        Result, Items, Count ? *Count : 0);
}

// Value is an output: logged as a pointer, never read as a text.
bool FSimInventory::GetResultItemProperty(SteamInventoryResult_t Result, std::uint32_t ItemIndex, const char* Name,
                                          char* Value, std::uint32_t* ValueSize)
{
    return Answer<bool>(
        "GetResultItemProperty",
        [&](FSteamSimCore& Core) {
            const FSteamSimInventoryResult* Found = FindResult(Core, Result);
            if (!Found || !Name || ItemIndex >= Found->Items.size())
                return false;
            const auto& Properties = Found->Items[ItemIndex].Properties;
            auto Property = Properties.find(Name);
            return Property != Properties.end() && SimCopyText(Property->second, Value, ValueSize);
        },
        Result, ItemIndex, Name, static_cast<void*>(Value),
        ValueSize ? *ValueSize : 0);
}

std::uint32_t FSimInventory::GetResultTimestamp(SteamInventoryResult_t Result)
{
    return Answer<std::uint32_t>(
        "GetResultTimestamp",
        [&](FSteamSimCore& Core) {
            const FSteamSimInventoryResult* Found = FindResult(Core, Result);
            return Found ? Found->Timestamp : 0u;
        },
        Result);
}

bool FSimInventory::CheckResultSteamID(SteamInventoryResult_t Result, CSteamID SteamIDExpected)
{
    return Answer<bool>(
        "CheckResultSteamID",
        [&](FSteamSimCore& Core) {
            const FSteamSimInventoryResult* Found = FindResult(Core, Result);
            return Found && Found->Owner == SteamIDExpected;
        },
        Result, SteamIDExpected);
}

void FSimInventory::DestroyResult(SteamInventoryResult_t Result)
{
    Act("DestroyResult", [&](FSteamSimCore& Core) { Core.State.Inventory.Results.erase(Result); }, Result);
}

bool FSimInventory::GetAllItems(SteamInventoryResult_t* Result)
{
    return Answer<bool>(
        "GetAllItems",
        [&](FSteamSimCore& Core) {
            const SteamInventoryResult_t Handle = MakeSimResult(Core, Core.State.Inventory.Items);
            Core.Post(SteamInventoryFullUpdate_t{Handle});
            SimWrite(Result, Handle);
            return true;
        },
        Result);
}

bool FSimInventory::GetItemsByID(SteamInventoryResult_t* Result, const SteamItemInstanceID_t* InstanceIDs,
                                 std::uint32_t Count)
{
    return Answer<bool>(
        "GetItemsByID",
        [&](FSteamSimCore& Core) {
            if (!InstanceIDs && Count > 0)
                return DeliverSimResult(Core, Result, std::nullopt);
            FSimItems Found;
            for (std::uint32_t Index = 0; Index < Count; ++Index)
                if (const FSteamSimItem* Item = FindSimItem(Core.State.Inventory, InstanceIDs[Index]))
                    Found.push_back(*Item);
            return DeliverSimResult(Core, Result, std::move(Found));
        },
        Result, FSimArray<SteamItemInstanceID_t>{InstanceIDs, static_cast<int>(Count)}, Count);
}

bool FSimInventory::SerializeResult(SteamInventoryResult_t Result, void* Buffer, std::uint32_t* Size)
{
    return Answer<bool>(
        "SerializeResult",
        [&](FSteamSimCore& Core) {
            const FSteamSimInventoryResult* Found = FindResult(Core, Result);
            return Found && SimCopyOut(SerializeSimResult(*Found), static_cast<std::uint8_t*>(Buffer), Size);
        },
        Result, Buffer, Size ? *Size : 0);
}

// Bytes that hold no result still give a handle, whose status says so, as Steam does.
bool FSimInventory::DeserializeResult(SteamInventoryResult_t* Result, const void* Buffer, std::uint32_t Size,
                                      bool bReservedMustBeFalse)
{
    const FSimBytes Logged{Buffer, Size <= INT32_MAX ? static_cast<int>(Size) : 0};
    return Answer<bool>(
        "DeserializeResult",
        [&](FSteamSimCore& Core) {
            if (bReservedMustBeFalse)
                return DeliverSimResult(Core, Result, std::nullopt);
            const std::optional<FSteamSimInventoryResult> Read = DeserializeSimResult(Buffer, Size);
            const SteamInventoryResult_t Handle =
                MakeSimResult(Core, Read ? Read->Items : FSimItems{}, Read ? k_EResultOK : k_EResultFail);
            if (Read)
            {
                FSteamSimInventoryResult& Made = Core.State.Inventory.Results[Handle];
                Made.Owner = Read->Owner;
                Made.Timestamp = Read->Timestamp;
            }
            SimWrite(Result, Handle);
            return true;
        },
        Result, Logged, Size, bReservedMustBeFalse);
}
