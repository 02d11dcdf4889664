#include "SimInventoryModel.h"
#include "SteamInventoryRecords.h"
#include <algorithm>

namespace
{
// "VINV", the owner, the time stamp, the item count, then each item's id, definition, quantity
// and flags, all little-endian.
constexpr std::uint32_t SerialMagic = 0x564E4956;
constexpr std::uint32_t SerialHeaderSize = 4 + 8 + 4 + 4;
constexpr std::uint32_t SerialItemSize = 8 + 4 + 2 + 2;

template <class T>
void Put(std::vector<std::uint8_t>& Bytes, T Value)
{
    for (size_t Index = 0; Index < sizeof(T); ++Index)
        Bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(Value) >> (8 * Index)));
}

// Reads from a buffer of known size; every read is checked against what is left.
class FSerialReader
{
public:
    FSerialReader(const void* InBytes, std::uint32_t InSize)
        : Bytes(static_cast<const std::uint8_t*>(InBytes)), Left(InSize)
    {
    }

    template <class T>
    T Take()
    {
        std::uint64_t Value = 0;
        for (size_t Index = 0; Index < sizeof(T); ++Index)
            Value |= static_cast<std::uint64_t>(Bytes[Index]) << (8 * Index);
        Bytes += sizeof(T);
        Left -= static_cast<std::uint32_t>(sizeof(T));
        return static_cast<T>(Value);
    }
    std::uint32_t GetLeft() const { return Left; }

private:
    const std::uint8_t* Bytes;
    std::uint32_t Left;
};
}

FSteamSimItem* FindSimItem(FSteamSimInventoryState& Inventory, SteamItemInstanceID_t ID)
{
    auto Found = std::find_if(Inventory.Items.begin(), Inventory.Items.end(),
                              [&](const FSteamSimItem& Item) { return Item.ID == ID; });
    return Found == Inventory.Items.end() ? nullptr : &*Found;
}

FSteamSimItem& GenerateSimItem(FSteamSimInventoryState& Inventory, SteamItemDef_t Definition, std::uint16_t Quantity)
{
    FSteamSimItem Made;
    Made.ID = Inventory.NextItem++;
    Made.Definition = Definition;
    Made.Quantity = Quantity;
    return Inventory.Items.emplace_back(std::move(Made));
}

FSteamSimItem ConsumeSimItem(FSteamSimInventoryState& Inventory, SteamItemInstanceID_t ID, std::uint16_t Quantity)
{
    FSteamSimItem* Item = FindSimItem(Inventory, ID);
    Item->Quantity = static_cast<std::uint16_t>(Item->Quantity - Quantity);
    FSteamSimItem Now = *Item;
    if (Now.Quantity == 0)
    {
        Now.Flags |= k_ESteamItemConsumed;
        std::erase_if(Inventory.Items, [&](const FSteamSimItem& Each) { return Each.ID == ID; });
    }
    return Now;
}

bool CanConsumeSimItem(FSteamSimInventoryState& Inventory, SteamItemInstanceID_t ID, std::uint32_t Quantity)
{
    const FSteamSimItem* Item = FindSimItem(Inventory, ID);
    return Item && Quantity > 0 && Quantity <= Item->Quantity;
}

std::optional<std::uint16_t> SimQuantity(std::uint32_t Quantity)
{
    if (Quantity == 0 || Quantity > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(Quantity);
}

SteamInventoryResult_t MakeSimResult(FSteamSimCore& Core, FSimItems Items, EResult Status)
{
    FSteamSimInventoryState& Inventory = Core.State.Inventory;
    const SteamInventoryResult_t Handle = Inventory.NextResult++;
    Inventory.Results[Handle] = {Status, std::move(Items), Inventory.Now, Core.State.User.SteamID};
    Core.Post(SteamInventoryResultReady_t{Handle, Status});
    return Handle;
}

bool DeliverSimResult(FSteamSimCore& Core, SteamInventoryResult_t* Result, std::optional<FSimItems> Items)
{
    if (!Items)
    {
        if (Result)
            *Result = k_SteamInventoryResultInvalid;
        return false;
    }
    const SteamInventoryResult_t Handle = MakeSimResult(Core, std::move(*Items));
    if (Result)
        *Result = Handle;
    return true;
}

std::vector<std::uint8_t> SerializeSimResult(const FSteamSimInventoryResult& Result)
{
    std::vector<std::uint8_t> Bytes;
    Put(Bytes, SerialMagic);
    Put(Bytes, Result.Owner.ToUint64());
    Put(Bytes, Result.Timestamp);
    Put(Bytes, static_cast<std::uint32_t>(Result.Items.size()));
    for (const FSteamSimItem& Item : Result.Items)
    {
        Put(Bytes, Item.ID);
        Put(Bytes, static_cast<std::uint32_t>(Item.Definition));
        Put(Bytes, Item.Quantity);
        Put(Bytes, Item.Flags);
    }
    return Bytes;
}

std::optional<FSteamSimInventoryResult> DeserializeSimResult(const void* Bytes, std::uint32_t Size)
{
    if (!Bytes || Size < SerialHeaderSize)
        return std::nullopt;
    FSerialReader Reader(Bytes, Size);
    if (Reader.Take<std::uint32_t>() != SerialMagic)
        return std::nullopt;
    FSteamSimInventoryResult Result;
    Result.Owner = CSteamID(Reader.Take<std::uint64_t>());
    Result.Timestamp = Reader.Take<std::uint32_t>();
    const auto Count = Reader.Take<std::uint32_t>();
    // The count comes from the sender: it must describe exactly the bytes that follow.
    if (Reader.GetLeft() % SerialItemSize != 0 || Reader.GetLeft() / SerialItemSize != Count)
        return std::nullopt;
    for (std::uint32_t Index = 0; Index < Count; ++Index)
    {
        FSteamSimItem Item;
        Item.ID = Reader.Take<std::uint64_t>();
        Item.Definition = static_cast<SteamItemDef_t>(Reader.Take<std::uint32_t>());
        Item.Quantity = Reader.Take<std::uint16_t>();
        Item.Flags = Reader.Take<std::uint16_t>();
        Result.Items.push_back(std::move(Item));
    }
    return Result;
}

bool SimCopyText(const std::string& Text, char* To, std::uint32_t* Size)
{
    std::vector<char> Bytes(Text.begin(), Text.end());
    Bytes.push_back('\0');
    return SimCopyOut(Bytes, To, Size);
}
