/*
 * Turns Steam's inventory records into the structs scripts see, and registers those structs, the
 * item flag enum and the inventory delegates under /Script/Quillon. Data goes one way: a
 * FromRecord function takes a raw Steam record, wraps its ids and handles in typed structs, maps
 * result codes through ToSteamResult and returns the script struct by value. The reflection blocks
 * then decide which fields scripts can reach and under which names. Nothing here keeps state or
 * calls Steam.
 */
#include "InventoryTypes.h"
#include "QuillonSteamCall.h"
#include "QuillonText.h"

namespace
{
// Bit 31 of Steam's flags word is never looked at.
constexpr int32 ItemFlagBits = 31;
}

// The braces fill the struct by position, so their order has to follow the order in which its
// fields are declared; swapping fields there means swapping values here.
FSteamItemDetails FSteamItemDetails::FromRecord(const SteamItemDetails_t& Record)
{
    // The flags word becomes a list of bit numbers, not masks: a word of 257 has bits 0 and 8 set
    // and gives the entries 0 and 8.
    return {FSteamItemInstanceID(Record.ItemId), FSteamItemDef(Record.Definition), static_cast<int32>(Record.Quantity),
            QuillonSteam::SetBitNumbers<EQuillonItemFlags>(Record.Flags, ItemFlagBits)};
}

// Keeps the handle next to its status, so a listener can tell which request finished when several
// are under way.
FSteamInventoryResultReady FSteamInventoryResultReady::FromRecord(const SteamInventoryResultReady_t& Record)
{
    return {FSteamInventoryResult(Record.Handle), ToSteamResult(Record.Result)};
}

// This event carries no status, just the handle through which the items are read.
FSteamInventoryFullUpdate FSteamInventoryFullUpdate::FromRecord(const SteamInventoryFullUpdate_t& Record)
{
    return {FSteamInventoryResult(Record.Handle)};
}

FSteamInventoryEligiblePromoItemDefIDs
FSteamInventoryEligiblePromoItemDefIDs::FromRecord(const SteamInventoryEligiblePromoItemDefIDs_t& Record)
{
    // The != 0 turns Steam's byte-like flag into a real bool, which brace initialisation would not
    // accept from an integer without a narrowing complaint.
    return {ToSteamResult(Record.Result), FSteamID(Record.SteamID), Record.NumEligiblePromoItemDefs,
            Record.bCachedData != 0};
}

FSteamInventoryRequestPricesResult
FSteamInventoryRequestPricesResult::FromRecord(const SteamInventoryRequestPricesResult_t& Record)
{
    // Currency is a fixed character buffer inside the record, so it is copied into a string that
    // outlives the record.
    return {ToSteamResult(Record.Result), QuillonSteam::FromSteamBuffer(Record.Currency)};
}

FSteamInventoryStartPurchaseResult
FSteamInventoryStartPurchaseResult::FromRecord(const SteamInventoryStartPurchaseResult_t& Record)
{
    // The two 64-bit ids are handed over as text, since the int32 used for script numbers here
    // could not hold them whole. Code that matches ids therefore compares strings.
    return {ToSteamResult(Record.Result), QuillonText::FromUInt64(Record.OrderID),
            QuillonText::FromUInt64(Record.TransID)};
}

VSTRUCT_REFLECT(FSteamInventoryResult, "/Script/Quillon")
{
    // A pointer to an inherited member has the base class's type. The cast names
    // FSteamInventoryResult as the owner, so the property is bound to this struct.
    B.Property("Value", static_cast<int32 FSteamInventoryResult::*>(&FSteamInventoryResult::Value));
}

VSTRUCT_REFLECT(FSteamItemDef, "/Script/Quillon")
{
    // Same cast as for FSteamInventoryResult, with this struct as the owner.
    B.Property("Value", static_cast<int32 FSteamItemDef::*>(&FSteamItemDef::Value));
}

VENUM_REFLECT(EQuillonItemFlags, "/Script/Quillon")
{
    // The enumerators stand for bit numbers as FSteamItemDetails::FromRecord produces them, so
    // their values must stay equal to the bit positions in Steam's word.
    B.Value("ENoTrade", EQuillonItemFlags::ENoTrade);
    B.Value("ERemoved", EQuillonItemFlags::ERemoved);
    B.Value("EConsumed", EQuillonItemFlags::EConsumed);
}

VSTRUCT_REFLECT(FSteamItemDetails, "/Script/Quillon")
{
    // The strings are the names scripts use and are independent of the C++ field names beside
    // them; a field added to the struct stays out of their reach until it is added here too.
    B.Property("InstanceID", &FSteamItemDetails::InstanceID);
    B.Property("Definition", &FSteamItemDetails::Definition);
    B.Property("Quantity", &FSteamItemDetails::Quantity);
    B.Property("Flags", &FSteamItemDetails::Flags);
}

VSTRUCT_REFLECT(FSteamInventoryResultReady, "/Script/Quillon")
{
    B.Property("Handle", &FSteamInventoryResultReady::Handle);
    B.Property("Result", &FSteamInventoryResultReady::Result);
}

VSTRUCT_REFLECT(FSteamInventoryFullUpdate, "/Script/Quillon")
{
    B.Property("Handle", &FSteamInventoryFullUpdate::Handle);
}

VSTRUCT_REFLECT(FSteamInventoryEligiblePromoItemDefIDs, "/Script/Quillon")
{
    B.Property("Result", &FSteamInventoryEligiblePromoItemDefIDs::Result);
    B.Property("SteamID", &FSteamInventoryEligiblePromoItemDefIDs::SteamID);
    B.Property("NumEligiblePromoItemDefs", &FSteamInventoryEligiblePromoItemDefIDs::NumEligiblePromoItemDefs);
    B.Property("bCachedData", &FSteamInventoryEligiblePromoItemDefIDs::bCachedData);
}

VSTRUCT_REFLECT(FSteamInventoryRequestPricesResult, "/Script/Quillon")
{
    B.Property("Result", &FSteamInventoryRequestPricesResult::Result);
    B.Property("Currency", &FSteamInventoryRequestPricesResult::Currency);
}

VSTRUCT_REFLECT(FSteamInventoryStartPurchaseResult, "/Script/Quillon")
{
    B.Property("Result", &FSteamInventoryStartPurchaseResult::Result);
    // Script names end in Id, while the Steam record's fields end in ID.
    B.Property("OrderId", &FSteamInventoryStartPurchaseResult::OrderId);
    B.Property("TransactionId", &FSteamInventoryStartPurchaseResult::TransactionId);
}

// The first six are single delegate types for events. The three macros after them each define a
// pair for a call result: one callback type and its async counterpart.
IMPLEMENT_DYNAMIC_DELEGATE(FOnSteamInventoryResultReady, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnSteamInventoryFullUpdate, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnSteamInventoryDefinitionUpdate, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnSteamInventoryEligiblePromoItemDefIDs, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnSteamInventoryStartPurchaseResult, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnSteamInventoryRequestPricesResult, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnSteamInventoryEligiblePromoItemDefIDsCallback,
                                        FOnSteamInventoryEligiblePromoItemDefIDsAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnSteamInventoryRequestPricesResultCallback,
                                        FOnSteamInventoryRequestPricesResultAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnSteamInventoryStartPurchaseResultCallback,
                                        FOnSteamInventoryStartPurchaseResultAsyncCallback, "/Script/Quillon")
