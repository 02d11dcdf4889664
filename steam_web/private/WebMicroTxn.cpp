/*
 * Sends the Steam Web API requests for in-game purchases and recurring agreements, each in two
 * forms: a method on UWebMicroTxn that takes a callback, and a factory on a node class of its own.
 * Both forms pass the same endpoint row and the same argument order, to SendWebRequest or
 * CreateWebNode, so a change to a row's fields must be carried into both calls. The rows take
 * their interface name from MicroTxnInterface, which lets one setting switch them together. An
 * order id, for example from MakeTransactionID, goes into InitTxn and later names that purchase to
 * FinalizeTxn, QueryTxn or RefundTxn. The reflection blocks at the end register the methods with
 * their parameter names.
 */
#include "WebMicroTxn.h"
#include "QuillonWebSettings.h"
#include "WebMicroTxnEndpoints.h"
#include "core/StringUtil.h"
#include "object/Reflection.h"
#include <random>

namespace Rows = WebMicroTxnEndpoints;

// The rows store the address of this function instead of its result, because they are compile-time
// constants while the setting is known only at run time.
const char* WebMicroTxnEndpoints::MicroTxnInterface()
{
    // The setting is read from the class default object on every call, so no value is cached here.
    // Both results are string literals: the pointer stays valid for the life of the program and
    // must not be freed.
    return GetDefault<UQuillonWebSettings>()->bSandboxMode ? "ISteamMicroTxnSandbox" : "ISteamMicroTxn";
}

// Three of the values are plain strings, so mixing up SteamId, AgreementId and NextProcessDate
// still compiles. The date is forwarded as the caller wrote it, without parsing or a format check.
void UWebMicroTxn::AdjustAgreement(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                   const FString& AgreementId, int32 AppId, const FString& NextProcessDate)
{
    SendWebRequest<Rows::AdjustAgreement>(this, Callback, Key, SteamId, AgreementId, AppId, NextProcessDate);
}

// Takes the same leading values as AdjustAgreement, without the date. The agreement is named by
// user and agreement id together, so both have to belong to the same agreement.
void UWebMicroTxn::CancelAgreement(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                   const FString& AgreementId, int32 AppId)
{
    SendWebRequest<Rows::CancelAgreement>(this, Callback, Key, SteamId, AgreementId, AppId);
}

// OrderId must be the one that was given to InitTxn, since no other value in this call identifies
// the purchase.
void UWebMicroTxn::FinalizeTxn(FOnQuillonWebCallback Callback, const FString& Key, const FString& OrderId, int32 AppId)
{
    SendWebRequest<Rows::FinalizeTxn>(this, Callback, Key, OrderId, AppId);
}

// MaxResults is passed on without a clamp, so a zero or negative value reaches the request call
// unchanged.
void UWebMicroTxn::GetReport(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& Time,
                             const FString& Type, int32 MaxResults)
{
    // Type goes before Time here, the reverse of the method's own parameters, because the row
    // lists "type" ahead of "time". Both are strings, so putting them back in signature order
    // would compile and send each value under the other's name.
    SendWebRequest<Rows::GetReport>(this, Callback, Key, AppId, Type, Time, MaxResults);
}

// Needs no agreement id: the user and the app are the whole question, unlike the adjust and cancel
// calls, which address one agreement.
void UWebMicroTxn::GetUserAgreementInfo(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                        int32 AppId)
{
    SendWebRequest<Rows::GetUserAgreementInfo>(this, Callback, Key, SteamId, AppId);
}

// The one request in this class without an AppId, which matches its row: only "steamid" and
// "ipaddress" are listed there.
void UWebMicroTxn::GetUserInfo(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                               const FString& Ipaddress)
{
    SendWebRequest<Rows::GetUserInfo>(this, Callback, Key, SteamId, Ipaddress);
}

// The vectors describe the purchase column by column: index i of ItemID, Quantity, Amount,
// Description and Category belongs to the same item. With ItemID {7, 9} and Quantity {1, 3}, item
// 9 is bought three times. Lengths are not compared here, so the caller has to keep the columns
// aligned. Amount and RecurringAmt are strings, while Quantity and Frequency are integers.
void UWebMicroTxn::InitTxn(FOnQuillonWebCallback Callback, const FString& Key, const FString& OrderId,
                           const FString& SteamId, int32 AppId, const FString& Language, const FString& Currency,
                           const FString& UserSession, const FString& Ipaddress, const std::vector<int32>& ItemID,
                           const std::vector<int32>& Quantity, const std::vector<FString>& Amount,
                           const std::vector<FString>& Description, const std::vector<FString>& Category,
                           const std::vector<int32>& AssociatedBundle, const std::vector<FString>& BillingType,
                           const std::vector<FString>& StartDate, const std::vector<FString>& EndDate,
                           const std::vector<FString>& Period, const std::vector<int32>& Frequency,
                           const std::vector<FString>& RecurringAmt, const std::vector<int32>& BundleCount,
                           const std::vector<int32>& BundleId, const std::vector<int32>& BundleQty,
                           const std::vector<FString>& BundleDesc, const std::vector<FString>& BundleCategory)
{
    // Twenty-four values follow the key, in the order of the row. The row's "itemcount" has no
    // argument here, because it is declared as a count of the "itemid" list; adding one would
    // shift Language and everything after it by one field.
    SendWebRequest<Rows::InitTxn>(this, Callback, Key, OrderId, SteamId, AppId, Language, Currency, UserSession,
                                  Ipaddress, ItemID, Quantity, Amount, Description, Category, AssociatedBundle,
                                  BillingType, StartDate, EndDate, Period, Frequency, RecurringAmt, BundleCount,
                                  BundleId, BundleQty, BundleDesc, BundleCategory);
}

// Amount is a single int32 here, not a list of strings as in InitTxn, so a caller cannot reuse the
// same variable for both. OrderId names this charge and AgreementId the agreement it is made
// under, both as text.
void UWebMicroTxn::ProcessAgreement(FOnQuillonWebCallback Callback, const FString& Key, const FString& OrderId,
                                    const FString& SteamId, const FString& AgreementId, int32 AppId, int32 Amount,
                                    const FString& Currency)
{
    SendWebRequest<Rows::ProcessAgreement>(this, Callback, Key, OrderId, SteamId, AgreementId, AppId, Amount, Currency);
}

// Both ids are forwarded even when one is empty; nothing here picks between them or insists on
// either. AppId comes first, unlike in FinalizeTxn and RefundTxn, where OrderId leads.
void UWebMicroTxn::QueryTxn(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& OrderId,
                            const FString& TransId)
{
    SendWebRequest<Rows::QueryTxn>(this, Callback, Key, AppId, OrderId, TransId);
}

// Has the same parameters as FinalizeTxn, so only the row chosen as the template argument
// separates completing a purchase from refunding it.
void UWebMicroTxn::RefundTxn(FOnQuillonWebCallback Callback, const FString& Key, const FString& OrderId, int32 AppId)
{
    SendWebRequest<Rows::RefundTxn>(this, Callback, Key, OrderId, AppId);
}

// Order identifiers must not repeat: a repeated one makes finalising, querying or refunding
// address another purchase. 64 bits from the random device keep repeats out of reach.
FString UWebMicroTxn::MakeTransactionID()
{
    // One device per thread means that threads never call the same generator object at once, so no
    // lock is needed.
    thread_local std::random_device Device;
    // Each draw is widened to 64 bits before use. Shifting a 32-bit value left by 32 would be
    // undefined, so this type matters to the expression below.
    const uint64 High = Device();
    const uint64 Low = Device();
    // The first draw fills the upper half and the second the lower half; the mask stops wider
    // draws from spilling into the upper bits. With High 1 and Low 5 the result is 4294967296 + 5,
    // written as "4294967301". The text can reach 20 digits and exceed a signed 64-bit integer, so
    // keep it as a string. The cast makes the argument match %llu on platforms where uint64 is a
    // different type.
    return Printf("%llu", static_cast<unsigned long long>((High << 32) | (Low & 0xFFFFFFFFu)));
}

// The node factories take a world context object where the UWebMicroTxn methods take a callback.
// The remaining parameters are the same, so the two versions of a request can be compared side by
// side.
UQuillonWebAsyncActionAdjustAgreement*
UQuillonWebAsyncActionAdjustAgreement::AdjustAgreementAsync(UObject* WorldContextObject, const FString& Key,
                                                            const FString& SteamId, const FString& AgreementId,
                                                            int32 AppId, const FString& NextProcessDate)
{
    return CreateWebNode<UQuillonWebAsyncActionAdjustAgreement, Rows::AdjustAgreement>(
        WorldContextObject, Key, SteamId, AgreementId, AppId, NextProcessDate);
}

// The node class and the row are separate template arguments. A copied factory with only one of
// them changed could return the right node type for the wrong request.
UQuillonWebAsyncActionCancelAgreement* UQuillonWebAsyncActionCancelAgreement::CancelAgreementAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, const FString& AgreementId, int32 AppId)
{
    return CreateWebNode<UQuillonWebAsyncActionCancelAgreement, Rows::CancelAgreement>(WorldContextObject, Key, SteamId,
                                                                                       AgreementId, AppId);
}

// Returns the node that CreateWebNode hands back, without checking it or keeping a reference to it
// in this function.
UQuillonWebAsyncActionFinalizeTxn* UQuillonWebAsyncActionFinalizeTxn::FinalizeTxnAsync(UObject* WorldContextObject,
                                                                                       const FString& Key,
                                                                                       const FString& OrderId,
                                                                                       int32 AppId)
{
    return CreateWebNode<UQuillonWebAsyncActionFinalizeTxn, Rows::FinalizeTxn>(WorldContextObject, Key, OrderId, AppId);
}

UQuillonWebAsyncActionGetReport* UQuillonWebAsyncActionGetReport::GetReportAsync(UObject* WorldContextObject,
                                                                                 const FString& Key, int32 AppId,
                                                                                 const FString& Time,
                                                                                 const FString& Type, int32 MaxResults)
{
    // Carries the same Type-before-Time swap as UWebMicroTxn::GetReport. If the row's order
    // changes, both calls have to change together.
    return CreateWebNode<UQuillonWebAsyncActionGetReport, Rows::GetReport>(WorldContextObject, Key, AppId, Type, Time,
                                                                           MaxResults);
}

// Keeps the parameter order of the callback version: user first, then app.
UQuillonWebAsyncActionGetUserAgreementInfo*
UQuillonWebAsyncActionGetUserAgreementInfo::GetUserAgreementInfoAsync(UObject* WorldContextObject, const FString& Key,
                                                                      const FString& SteamId, int32 AppId)
{
    return CreateWebNode<UQuillonWebAsyncActionGetUserAgreementInfo, Rows::GetUserAgreementInfo>(WorldContextObject,
                                                                                                 Key, SteamId, AppId);
}

// As in the callback version, there is no AppId to supply.
UQuillonWebAsyncActionGetUserInfo* UQuillonWebAsyncActionGetUserInfo::GetUserInfoAsync(UObject* WorldContextObject,
                                                                                       const FString& Key,
                                                                                       const FString& SteamId,
                                                                                       const FString& Ipaddress)
{
    return CreateWebNode<UQuillonWebAsyncActionGetUserInfo, Rows::GetUserInfo>(WorldContextObject, Key, SteamId,
                                                                               Ipaddress);
}

// The item columns have to line up by index here too, as nothing compares their lengths before the
// node is created.
UQuillonWebAsyncActionInitTxn* UQuillonWebAsyncActionInitTxn::InitTxnAsync(
    UObject* WorldContextObject, const FString& Key, const FString& OrderId, const FString& SteamId, int32 AppId,
    const FString& Language, const FString& Currency, const FString& UserSession, const FString& Ipaddress,
    const std::vector<int32>& ItemID, const std::vector<int32>& Quantity, const std::vector<FString>& Amount,
    const std::vector<FString>& Description, const std::vector<FString>& Category,
    const std::vector<int32>& AssociatedBundle, const std::vector<FString>& BillingType,
    const std::vector<FString>& StartDate, const std::vector<FString>& EndDate, const std::vector<FString>& Period,
    const std::vector<int32>& Frequency, const std::vector<FString>& RecurringAmt,
    const std::vector<int32>& BundleCount, const std::vector<int32>& BundleId, const std::vector<int32>& BundleQty,
    const std::vector<FString>& BundleDesc, const std::vector<FString>& BundleCategory)
{
    // This list must stay identical to the one in UWebMicroTxn::InitTxn. Several neighbours share
    // a type, such as StartDate, EndDate and Period, so a slip in the order would compile and only
    // show in the request.
    return CreateWebNode<UQuillonWebAsyncActionInitTxn, Rows::InitTxn>(
        WorldContextObject, Key, OrderId, SteamId, AppId, Language, Currency, UserSession, Ipaddress, ItemID, Quantity,
        Amount, Description, Category, AssociatedBundle, BillingType, StartDate, EndDate, Period, Frequency,
        RecurringAmt, BundleCount, BundleId, BundleQty, BundleDesc, BundleCategory);
}

// Amount is one whole number and Currency travels beside it as text; neither is converted here.
UQuillonWebAsyncActionProcessAgreement* UQuillonWebAsyncActionProcessAgreement::ProcessAgreementAsync(
    UObject* WorldContextObject, const FString& Key, const FString& OrderId, const FString& SteamId,
    const FString& AgreementId, int32 AppId, int32 Amount, const FString& Currency)
{
    return CreateWebNode<UQuillonWebAsyncActionProcessAgreement, Rows::ProcessAgreement>(
        WorldContextObject, Key, OrderId, SteamId, AgreementId, AppId, Amount, Currency);
}

// AppId leads, followed by the two ids, as in the "QueryTxn" row. Swapping OrderId and TransId
// would compile.
UQuillonWebAsyncActionQueryTxn* UQuillonWebAsyncActionQueryTxn::QueryTxnAsync(UObject* WorldContextObject,
                                                                              const FString& Key, int32 AppId,
                                                                              const FString& OrderId,
                                                                              const FString& TransId)
{
    return CreateWebNode<UQuillonWebAsyncActionQueryTxn, Rows::QueryTxn>(WorldContextObject, Key, AppId, OrderId,
                                                                         TransId);
}

// Shares its parameter list with FinalizeTxnAsync, so check both template arguments when either
// factory is edited.
UQuillonWebAsyncActionRefundTxn* UQuillonWebAsyncActionRefundTxn::RefundTxnAsync(UObject* WorldContextObject,
                                                                                 const FString& Key,
                                                                                 const FString& OrderId, int32 AppId)
{
    return CreateWebNode<UQuillonWebAsyncActionRefundTxn, Rows::RefundTxn>(WorldContextObject, Key, OrderId, AppId);
}

// The names given to reflection are strings, so renaming a method or parameter in C++ leaves them
// as they were. They have to be kept in step by hand, in the order of the C++ signature.
VCLASS_REFLECT(UWebMicroTxn, "/Script/QuillonWeb")
{
    using S = UWebMicroTxn;
    B.Function("AdjustAgreement", &S::AdjustAgreement,
               {"Callback", "Key", "SteamId", "AgreementId", "AppId", "NextProcessDate"});
    B.Function("CancelAgreement", &S::CancelAgreement, {"Callback", "Key", "SteamId", "AgreementId", "AppId"});
    B.Function("FinalizeTxn", &S::FinalizeTxn, {"Callback", "Key", "OrderId", "AppId"});
    // Time comes before Type here, because the list follows the method's signature and not the
    // reordered call to SendWebRequest.
    B.Function("GetReport", &S::GetReport, {"Callback", "Key", "AppId", "Time", "Type", "MaxResults"});
    B.Function("GetUserAgreementInfo", &S::GetUserAgreementInfo, {"Callback", "Key", "SteamId", "AppId"});
    B.Function("GetUserInfo", &S::GetUserInfo, {"Callback", "Key", "SteamId", "Ipaddress"});
    // All twenty-six parameters are named, with Callback and Key first. There is no entry for the
    // item count, since the method has no such parameter.
    B.Function("InitTxn", &S::InitTxn,
               {"Callback", "Key", "OrderId", "SteamId", "AppId", "Language", "Currency", "UserSession", "Ipaddress",
                "ItemID", "Quantity", "Amount", "Description", "Category", "AssociatedBundle", "BillingType",
                "StartDate", "EndDate", "Period", "Frequency", "RecurringAmt", "BundleCount", "BundleId", "BundleQty",
                "BundleDesc", "BundleCategory"});
    B.Function("ProcessAgreement", &S::ProcessAgreement,
               {"Callback", "Key", "OrderId", "SteamId", "AgreementId", "AppId", "Amount", "Currency"});
    B.Function("QueryTxn", &S::QueryTxn, {"Callback", "Key", "AppId", "OrderId", "TransId"});
    B.Function("RefundTxn", &S::RefundTxn, {"Callback", "Key", "OrderId", "AppId"});
    // The name list is empty because the method takes no parameters.
    B.Function("MakeTransactionID", &S::MakeTransactionID, {});
}

// Each node class has its own block with its single factory. The lists start with
// "WorldContextObject" instead of "Callback".
VCLASS_REFLECT(UQuillonWebAsyncActionAdjustAgreement, "/Script/QuillonWeb")
{
    B.Function("AdjustAgreementAsync", &UQuillonWebAsyncActionAdjustAgreement::AdjustAgreementAsync,
               {"WorldContextObject", "Key", "SteamId", "AgreementId", "AppId", "NextProcessDate"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionCancelAgreement, "/Script/QuillonWeb")
{
    B.Function("CancelAgreementAsync", &UQuillonWebAsyncActionCancelAgreement::CancelAgreementAsync,
               {"WorldContextObject", "Key", "SteamId", "AgreementId", "AppId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionFinalizeTxn, "/Script/QuillonWeb")
{
    B.Function("FinalizeTxnAsync", &UQuillonWebAsyncActionFinalizeTxn::FinalizeTxnAsync,
               {"WorldContextObject", "Key", "OrderId", "AppId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetReport, "/Script/QuillonWeb")
{
    // Signature order again, so Time precedes Type although the factory passes them on the other
    // way round.
    B.Function("GetReportAsync", &UQuillonWebAsyncActionGetReport::GetReportAsync,
               {"WorldContextObject", "Key", "AppId", "Time", "Type", "MaxResults"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetUserAgreementInfo, "/Script/QuillonWeb")
{
    B.Function("GetUserAgreementInfoAsync", &UQuillonWebAsyncActionGetUserAgreementInfo::GetUserAgreementInfoAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetUserInfo, "/Script/QuillonWeb")
{
    B.Function("GetUserInfoAsync", &UQuillonWebAsyncActionGetUserInfo::GetUserInfoAsync,
               {"WorldContextObject", "Key", "SteamId", "Ipaddress"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionInitTxn, "/Script/QuillonWeb")
{
    // Twenty-six names, matching the factory's parameters: the world context object, the key and
    // the twenty-four request values.
    B.Function("InitTxnAsync", &UQuillonWebAsyncActionInitTxn::InitTxnAsync,
               {"WorldContextObject", "Key", "OrderId", "SteamId", "AppId", "Language", "Currency", "UserSession",
                "Ipaddress", "ItemID", "Quantity", "Amount", "Description", "Category", "AssociatedBundle",
                "BillingType", "StartDate", "EndDate", "Period", "Frequency", "RecurringAmt", "BundleCount", "BundleId",
                "BundleQty", "BundleDesc", "BundleCategory"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionProcessAgreement, "/Script/QuillonWeb")
{
    B.Function("ProcessAgreementAsync", &UQuillonWebAsyncActionProcessAgreement::ProcessAgreementAsync,
               {"WorldContextObject", "Key", "OrderId", "SteamId", "AgreementId", "AppId", "Amount", "Currency"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionQueryTxn, "/Script/QuillonWeb")
{
    B.Function("QueryTxnAsync", &UQuillonWebAsyncActionQueryTxn::QueryTxnAsync,
               {"WorldContextObject", "Key", "AppId", "OrderId", "TransId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionRefundTxn, "/Script/QuillonWeb")
{
    // The name list equals that of FinalizeTxnAsync, so the registered name and the function
    // pointer are what tell the two apart.
    B.Function("RefundTxnAsync", &UQuillonWebAsyncActionRefundTxn::RefundTxnAsync,
               {"WorldContextObject", "Key", "OrderId", "AppId"});
}
