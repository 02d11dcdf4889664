/*
 * Drives purchases through separate calls tied together by an order id. A new purchase takes an id
 * from MakeTransactionID, starts with InitTxn and is completed by FinalizeTxn under the same id,
 * which QueryTxn and RefundTxn use later. Recurring payments follow a second path, in which a
 * Steam id and an agreement id select what to adjust, cancel or charge. No field here stores these
 * ids, so the caller must keep them between calls. The async classes offer the same requests as
 * latent nodes.
 */
#pragma once
// The in-game purchase Web API ("ISteamMicroTxn", or "ISteamMicroTxnSandbox" while the sandbox
// setting is on): starting, finalising, querying and refunding transactions, recurring-payment
// agreements, a user's purchase information and transaction reports; one latent node per
// function, and order identifiers for new transactions.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"
#include <vector>

// Order ids are strings throughout because MakeTransactionID yields 64-bit values: the largest,
// 18446744073709551615, has 20 digits and would not fit the int32 used for app ids. Uniqueness
// rests on chance, as nothing here records the ids already handed out.
class UWebMicroTxn : public UQuillonWebSubsystem
{
    VCLASS(UWebMicroTxn, UQuillonWebSubsystem)
public:
    UWebMicroTxn() : UQuillonWebSubsystem(ESubsystemWeb::MicroTxn) {}

    // SteamId and AgreementId are both strings and adjacent, so a swapped pair compiles.
    // NextProcessDate is text too, which leaves its format unchecked by the type.
    void AdjustAgreement(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                         const FString& AgreementId, int32 AppId, const FString& NextProcessDate);
    // Differs from AdjustAgreement only in lacking a date, so leaving out that last argument is a
    // compile error there and not a silent cancellation.
    void CancelAgreement(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                         const FString& AgreementId, int32 AppId);
    // OrderId has to be the one given to InitTxn; a fresh id from MakeTransactionID would name a
    // different order. Neither the user nor the items are repeated, so the order id and app id
    // alone select the transaction.
    void FinalizeTxn(FOnQuillonWebCallback Callback, const FString& Key, const FString& OrderId, int32 AppId);
    // Covers an app and not one user, which is why no Steam id appears. MaxResults limits one
    // call's answer, while Time and Type are free text to the compiler.
    void GetReport(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& Time,
                   const FString& Type, int32 MaxResults);
    void GetUserAgreementInfo(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 AppId);
    // Takes no app id, unlike GetUserAgreementInfo, and pairs the user with an address given as
    // text.
    void GetUserInfo(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, const FString& Ipaddress);
    // The line-item arrays are sent each as it is, whatever their lengths.
    void InitTxn(FOnQuillonWebCallback Callback, const FString& Key, const FString& OrderId, const FString& SteamId,
                 int32 AppId, const FString& Language, const FString& Currency, const FString& UserSession,
                 const FString& Ipaddress, const std::vector<int32>& ItemID, const std::vector<int32>& Quantity,
                 const std::vector<FString>& Amount, const std::vector<FString>& Description,
                 const std::vector<FString>& Category, const std::vector<int32>& AssociatedBundle,
                 const std::vector<FString>& BillingType, const std::vector<FString>& StartDate,
                 const std::vector<FString>& EndDate, const std::vector<FString>& Period,
                 const std::vector<int32>& Frequency, const std::vector<FString>& RecurringAmt,
                 const std::vector<int32>& BundleCount, const std::vector<int32>& BundleId,
                 const std::vector<int32>& BundleQty, const std::vector<FString>& BundleDesc,
                 const std::vector<FString>& BundleCategory);
    // A charge has an order id of its own besides the agreement id: the first names this payment,
    // the second the standing arrangement behind it. Amount is an int32, so 4.99 would be cut to
    // 4; the price must be expressed in whole units beforehand. InitTxn takes its amounts as
    // strings instead.
    void ProcessAgreement(FOnQuillonWebCallback Callback, const FString& Key, const FString& OrderId,
                          const FString& SteamId, const FString& AgreementId, int32 AppId, int32 Amount,
                          const FString& Currency);
    // AppId comes before OrderId here, the reverse of FinalizeTxn and RefundTxn. The order id and
    // the transaction id are separate strings, in that order.
    void QueryTxn(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& OrderId,
                  const FString& TransId);
    // There is no amount or item list in the signature, so a call cannot ask for part of an order.
    void RefundTxn(FOnQuillonWebCallback Callback, const FString& Key, const FString& OrderId, int32 AppId);

    // A new order identifier: 64 random bits from the system's random device, in decimal.
    static FString MakeTransactionID();
};

class UQuillonWebAsyncActionAdjustAgreement : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionAdjustAgreement, UQuillonWebAsyncAction)
public:
    // The node keeps the position of AppId between the agreement id and the date, so the two
    // strings on either side of it cannot slide into each other unnoticed.
    static UQuillonWebAsyncActionAdjustAgreement* AdjustAgreementAsync(UObject* WorldContextObject, const FString& Key,
                                                                       const FString& SteamId, const FString& AgreementId,
                                                                       int32 AppId, const FString& NextProcessDate);
};

class UQuillonWebAsyncActionCancelAgreement : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionCancelAgreement, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionCancelAgreement* CancelAgreementAsync(UObject* WorldContextObject, const FString& Key,
                                                                       const FString& SteamId, const FString& AgreementId,
                                                                       int32 AppId);
};

class UQuillonWebAsyncActionFinalizeTxn : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionFinalizeTxn, UQuillonWebAsyncAction)
public:
    // Meant to follow InitTxnAsync, with the order id kept by the caller, since the node for the
    // first step declares no field from which it could be read back.
    static UQuillonWebAsyncActionFinalizeTxn* FinalizeTxnAsync(UObject* WorldContextObject, const FString& Key,
                                                               const FString& OrderId, int32 AppId);
};

class UQuillonWebAsyncActionGetReport : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetReport, UQuillonWebAsyncAction)
public:
    // Time and Type are neighbouring strings, so swapping them goes unnoticed by the compiler.
    static UQuillonWebAsyncActionGetReport* GetReportAsync(UObject* WorldContextObject, const FString& Key, int32 AppId,
                                                           const FString& Time, const FString& Type, int32 MaxResults);
};

class UQuillonWebAsyncActionGetUserAgreementInfo : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetUserAgreementInfo, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetUserAgreementInfo* GetUserAgreementInfoAsync(UObject* WorldContextObject,
                                                                                 const FString& Key,
                                                                                 const FString& SteamId, int32 AppId);
};

class UQuillonWebAsyncActionGetUserInfo : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetUserInfo, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetUserInfo* GetUserInfoAsync(UObject* WorldContextObject, const FString& Key,
                                                               const FString& SteamId, const FString& Ipaddress);
};

class UQuillonWebAsyncActionInitTxn : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionInitTxn, UQuillonWebAsyncAction)
public:
    // Line items are spread over parallel vectors: ItemID {101, 102}, Quantity {1, 3} and two
    // Amount strings describe one of item 101 and three of item 102. The bundle vectors starting
    // at BundleCount form a group of their own, while AssociatedBundle sits among the item
    // vectors. Many neighbours share an element type, so a swapped pair compiles; check the
    // position of each argument when adding or moving one.
    static UQuillonWebAsyncActionInitTxn* InitTxnAsync(
        UObject* WorldContextObject, const FString& Key, const FString& OrderId, const FString& SteamId, int32 AppId,
        const FString& Language, const FString& Currency, const FString& UserSession, const FString& Ipaddress,
        const std::vector<int32>& ItemID, const std::vector<int32>& Quantity, const std::vector<FString>& Amount,
        const std::vector<FString>& Description, const std::vector<FString>& Category,
        const std::vector<int32>& AssociatedBundle, const std::vector<FString>& BillingType,
        const std::vector<FString>& StartDate, const std::vector<FString>& EndDate, const std::vector<FString>& Period,
        const std::vector<int32>& Frequency, const std::vector<FString>& RecurringAmt, const std::vector<int32>& BundleCount,
        const std::vector<int32>& BundleId, const std::vector<int32>& BundleQty, const std::vector<FString>& BundleDesc,
        const std::vector<FString>& BundleCategory);
};

class UQuillonWebAsyncActionProcessAgreement : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionProcessAgreement, UQuillonWebAsyncAction)
public:
    // OrderId, SteamId and AgreementId are three strings in a row, in the same order as in
    // ProcessAgreement. A repeated charge under the agreement needs a new order id while the
    // agreement id stays the same.
    static UQuillonWebAsyncActionProcessAgreement* ProcessAgreementAsync(UObject* WorldContextObject, const FString& Key,
                                                                         const FString& OrderId, const FString& SteamId,
                                                                         const FString& AgreementId, int32 AppId,
                                                                         int32 Amount, const FString& Currency);
};

class UQuillonWebAsyncActionQueryTxn : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionQueryTxn, UQuillonWebAsyncAction)
public:
    // Follows QueryTxn in putting AppId before the order id; RefundTxnAsync has them the other way
    // round.
    static UQuillonWebAsyncActionQueryTxn* QueryTxnAsync(UObject* WorldContextObject, const FString& Key, int32 AppId,
                                                         const FString& OrderId, const FString& TransId);
};

class UQuillonWebAsyncActionRefundTxn : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionRefundTxn, UQuillonWebAsyncAction)
public:
    // Refunding relies on the original order id, so it must be stored for as long as a refund may
    // be wanted.
    static UQuillonWebAsyncActionRefundTxn* RefundTxnAsync(UObject* WorldContextObject, const FString& Key,
                                                           const FString& OrderId, int32 AppId);
};
