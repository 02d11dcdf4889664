// The functions of UInventory that copy script arrays into Steam's, read Steam's sized outputs in
// two passes or narrow its prices, rather than forward.
#include "Inventory.h"
#include "InventoryResultOut.h"
#include "QuillonBuffers.h"

using InventoryResultOut::SetOnSuccess;
using QuillonBuffers::EFirstPass;
using QuillonBuffers::ReadTextTwoPass;
using QuillonBuffers::ReadTwoPass;
using QuillonSteam::Call;
using QuillonSteam::FromSteamArray;
using QuillonSteam::ToSteamArray;

namespace
{
// A plain array as Steam's pointer parameter, and its length.
template <typename T>
const T* Pointer(const std::vector<T>& Plain)
{
    // The pointer stays good only while the vector lives unchanged, so callers hold their
    // converted copy in a local for the length of the Steam call. For an empty vector data() may
    // or may not be null, which is why DeserializeResult picks its pointer itself.
    return Plain.data();
}
template <typename T>
uint32 Length(const std::vector<T>& Plain)
{
    return static_cast<uint32>(Plain.size());
}

// Steam reads as many entries of both lists as one length says: lists of other lengths are refused
// before Steam sees them.
template <typename A, typename B>
bool SameLength(const std::vector<A>& First, const std::vector<B>& Second)
{
    return First.size() == Second.size();
}

// Steam's item definition ids in two passes; Read is bool(SteamItemDef_t*, uint32&).
template <typename FRead>
bool ReadItemDefs(std::vector<FSteamItemDef>& ItemDefs, FRead&& Read)
{
    // Steam fills its own id type here; the script's list is built from it once both passes are
    // over.
    std::vector<SteamItemDef_t> Plain;
    const bool bRead = ReadTwoPass(Plain, Read);
    // This runs whether or not the read succeeded, so ItemDefs never keeps entries from an earlier
    // call. A caller has to look at the returned bool to tell an empty list from a failed read.
    ItemDefs = FromSteamArray<FSteamItemDef>(Plain);
    return bRead;
}
}  // namespace

// SetOnSuccess runs the lambda before it returns, so capturing Defs by reference is sound. The
// handle Steam writes lands in Written first and reaches OutResult only on success.
bool UInventory::AddPromoItems(FSteamInventoryResult& OutResult, const std::vector<FSteamItemDef>& ItemDefs)
{
    const std::vector<SteamItemDef_t> Defs = ToSteamArray<SteamItemDef_t>(ItemDefs);
    return SetOnSuccess(OutResult, [&](FSteamInventoryResult& Written) {
        return Call<bool>(&ISteamInventory::AddPromoItems, Written, Pointer(Defs), Length(Defs));
    });
}

// Definitions and quantities are parallel lists: entry i of Quantity belongs to entry i of
// ItemDefs. Both are converted up front, and their lengths are compared inside the lambda so that
// a mismatch also resets Result.
bool UInventory::GenerateItems(FSteamInventoryResult& Result, const std::vector<FSteamItemDef>& ItemDefs,
                               const std::vector<int32>& Quantity)
{
    const std::vector<SteamItemDef_t> Defs = ToSteamArray<SteamItemDef_t>(ItemDefs);
    const std::vector<uint32> Quantities = ToSteamArray<uint32>(Quantity);
    return SetOnSuccess(Result, [&](FSteamInventoryResult& Written) {
        // With 3 definitions and 2 quantities the && stops before the Steam call, the lambda gives
        // false and SetOnSuccess sets Result to 0. With 3 and 3, the one length passed is 3.
        return SameLength(Defs, Quantities) &&
               Call<bool>(&ISteamInventory::GenerateItems, Written, Pointer(Defs), Pointer(Quantities), Length(Defs));
    });
}

// Takes two pairs of parallel lists, one for what is made and one for what is used up. The pairs
// are independent: 1 entry to generate and 3 to destroy is accepted, while 3 instances to destroy
// with 2 quantities is refused.
bool UInventory::ExchangeItems(FSteamInventoryResult& Result, const std::vector<FSteamItemDef>& ArrayGenerate,
                               const std::vector<int32>& ArrayGenerateQuantity,
                               const std::vector<FSteamItemInstanceID>& ArrayDestroy,
                               const std::vector<int32>& ArrayDestroyQuantity)
{
    const std::vector<SteamItemDef_t> Generate = ToSteamArray<SteamItemDef_t>(ArrayGenerate);
    const std::vector<uint32> GenerateQuantity = ToSteamArray<uint32>(ArrayGenerateQuantity);
    const std::vector<SteamItemInstanceID_t> Destroy = ToSteamArray<SteamItemInstanceID_t>(ArrayDestroy);
    const std::vector<uint32> DestroyQuantity = ToSteamArray<uint32>(ArrayDestroyQuantity);
    return SetOnSuccess(Result, [&](FSteamInventoryResult& Written) {
        // Both checks come before the call in the && chain, so Steam sees neither pair when one is
        // uneven. They also make it irrelevant which list of a pair supplies the length, as with
        // GenerateQuantity below.
        return SameLength(Generate, GenerateQuantity) && SameLength(Destroy, DestroyQuantity) &&
               Call<bool>(&ISteamInventory::ExchangeItems, Written, Pointer(Generate), Pointer(GenerateQuantity),
                          Length(GenerateQuantity), Pointer(Destroy), Pointer(DestroyQuantity), Length(Destroy));
    });
}

bool UInventory::GetItemsByID(FSteamInventoryResult& InventoryResult,
                              const std::vector<FSteamItemInstanceID>& InstanceIDs)
{
    // Named local rather than a temporary, because Steam reads through the pointer taken from it
    // below.
    const std::vector<SteamItemInstanceID_t> IDs = ToSteamArray<SteamItemInstanceID_t>(InstanceIDs);
    return SetOnSuccess(InventoryResult, [&](FSteamInventoryResult& Written) {
        return Call<bool>(&ISteamInventory::GetItemsByID, Written, Pointer(IDs), Length(IDs));
    });
}

bool UInventory::DeserializeResult(FSteamInventoryResult& Result, const std::vector<uint8>& Buffer,
                                   bool bReservedMustBeFalse)
{
    // An empty buffer is always passed as null with length 0, instead of whatever data() gives for
    // an empty vector.
    const void* Bytes = Buffer.empty() ? nullptr : Buffer.data();
    return SetOnSuccess(Result, [&](FSteamInventoryResult& Written) {
        return Call<bool>(&ISteamInventory::DeserializeResult, Written, Bytes, Length(Buffer), bReservedMustBeFalse);
    });
}

// The same lambda serves both passes: the first learns the size through Size, the second fills
// Buffer. MustSucceed is passed because a failed size query leaves no size to rely on, and
// MaxBytes is the limit handed to the read.
bool UInventory::SerializeResult(FSteamInventoryResult Handle, std::vector<uint8>& Buffer)
{
    return ReadTwoPass(
        Buffer,
        [&](uint8* Bytes, uint32& Size) {
            return Call<bool>(&ISteamInventory::SerializeResult, Handle, static_cast<void*>(Bytes), Size);
        },
        EFirstPass::MustSucceed, QuillonBuffers::MaxBytes);
}

bool UInventory::GetItemDefinitionIDs(std::vector<FSteamItemDef>& ItemDefs)
{
    // Steam uses Count both ways, as the room offered and as the number of ids, so it is captured
    // by reference from the reader and not computed here.
    return ReadItemDefs(ItemDefs, [&](SteamItemDef_t* Defs, uint32& Count) {
        return Call<bool>(&ISteamInventory::GetItemDefinitionIDs, Defs, Count);
    });
}

bool UInventory::GetEligiblePromoItemDefinitionIDs(FSteamID SteamID, std::vector<FSteamItemDef>& ItemDefs)
{
    return ReadItemDefs(ItemDefs, [&](SteamItemDef_t* Defs, uint32& Count) {
        return Call<bool>(&ISteamInventory::GetEligiblePromoItemDefinitionIDs, SteamID, Defs, Count);
    });
}

// PropertyName goes to both passes unchanged, so the size learned first belongs to the same
// property that the second pass reads.
bool UInventory::GetItemDefinitionProperty(FSteamItemDef ItemDef, const FString& PropertyName, FString& Value)
{
    return ReadTextTwoPass(Value, [&](char* Text, uint32& Size) {
        return Call<bool>(&ISteamInventory::GetItemDefinitionProperty, ItemDef, PropertyName, Text, Size);
    });
}

// Differs from GetItemDefinitionProperty in passing EFirstPass::GoOn, so the answer of the sizing
// pass is not what decides the result. ItemIndex counts items within the result behind Handle, the
// same order GetResultItems gives.
bool UInventory::GetResultItemProperty(FSteamInventoryResult Handle, int32 ItemIndex, const FString& PropertyName,
                                       FString& Value)
{
    return ReadTextTwoPass(
        Value,
        [&](char* Text, uint32& Size) {
            return Call<bool>(&ISteamInventory::GetResultItemProperty, Handle, ItemIndex, PropertyName, Text, Size);
        },
        EFirstPass::GoOn);
}

bool UInventory::GetResultItems(FSteamInventoryResult Handle, std::vector<FSteamItemDetails>& Items)
{
    // Steam's records are read whole and converted afterwards, because their layout differs from
    // that of FSteamItemDetails, where the flags are a list.
    std::vector<SteamItemDetails_t> Records;
    const bool bRead = ReadTwoPass(Records, [&](SteamItemDetails_t* Details, uint32& Count) {
        return Call<bool>(&ISteamInventory::GetResultItems, Handle, Details, Count);
    });
    // Cleared after the read and before the loop, so Items holds just this result's records, in
    // Steam's order, also when the caller reuses the vector.
    Items.clear();
    for (const SteamItemDetails_t& Record : Records)
        Items.push_back(FSteamItemDetails::FromRecord(Record));
    return bRead;
}

bool UInventory::GetItemPrice(FSteamItemDef ItemDef, int32& Price, int32& BasePrice)
{
    // Zeroed first so that a call that writes nothing leaves 0 in both and not the caller's old
    // numbers.
    Price = BasePrice = 0;
    return Call<bool>(&ISteamInventory::GetItemPrice, ItemDef, Price, BasePrice);
}

// Fills three parallel lists: entry i of each describes the same item. They are cleared at the
// start and assigned only after the call succeeds, so on failure all three are empty.
bool UInventory::GetItemsWithPrices(std::vector<FSteamItemDef>& ItemDefs, std::vector<int32>& Prices,
                                    std::vector<int32>& BasePrices)
{
    ItemDefs.clear();
    Prices.clear();
    BasePrices.clear();
    // The count sizes the arrays below, so it has to be fetched first; int64 holds any unsigned
    // 32-bit count without turning negative.
    const int64 Count = Call<int64>(&ISteamInventory::GetNumItemsWithPrices);
    std::vector<SteamItemDef_t> Defs = QuillonBuffers::ZeroFilled<SteamItemDef_t>(Count);
    std::vector<uint64> Current = QuillonBuffers::ZeroFilled<uint64>(Count);
    std::vector<uint64> Base = QuillonBuffers::ZeroFilled<uint64>(Count);
    // One length covers the three arrays, which is valid because they were all sized from Count: a
    // count of 5 gives three arrays of 5 and a length of 5.
    if (!Call<bool>(&ISteamInventory::GetItemsWithPrices, Defs.data(), Current.data(), Base.data(), Length(Defs)))
        return false;
    ItemDefs = FromSteamArray<FSteamItemDef>(Defs);
    // Steam's prices are unsigned 64-bit, so they are read into uint64 arrays and narrowed to the
    // script's int32 here, not in the call.
    Prices = FromSteamArray<int32>(Current);
    BasePrices = FromSteamArray<int32>(Base);
    return true;
}

// The status is fetched as a plain int32 so that k_EResultAccessDenied can serve as the fallback
// value. Fallback and real status then take the same path through ToSteamResult.
ESteamResult UInventory::GetResultStatus(FSteamInventoryResult Handle)
{
    return ToSteamResult(
        QuillonSteam::CallOr<int32>(k_EResultAccessDenied, &ISteamInventory::GetResultStatus, Handle));
}
