/*
 * Describes each purchase request as a constant: where it goes, how it is sent and which fields it
 * carries. WebMicroTxn.cpp uses these rows as template arguments and supplies the values by
 * position, so the order of the fields is a contract with the calls there. The field kinds follow
 * the C++ types passed in: Text for a string, Int for an int32 and the List forms for vectors.
 */
#pragma once
// The in-game purchase Web API endpoints. Their interface is chosen by the sandbox setting each
// time a request is built.
#include "QuillonWebEndpoint.h"

namespace WebMicroTxnEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

// "ISteamMicroTxnSandbox" while UQuillonWebSettings::bSandboxMode is on, else "ISteamMicroTxn".
const char* MicroTxnInterface();

// clang-format off
inline constexpr auto AdjustAgreement = QuillonWebEndpoint(&MicroTxnInterface, "AdjustAgreement", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebAdjustAgreement", Text("steamid"), Text("agreementid"), Int("appid"), Text("nextprocessdate"));
// The field strings are the names used in the request and differ in spelling from the C++
// parameters, such as "agreementid" for AgreementId.
inline constexpr auto CancelAgreement = QuillonWebEndpoint(&MicroTxnInterface, "CancelAgreement", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebCancelAgreement", Text("steamid"), Text("agreementid"), Int("appid"));
inline constexpr auto FinalizeTxn = QuillonWebEndpoint(&MicroTxnInterface, "FinalizeTxn", 2, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebFinalizeTxn", Text("orderid"), Int("appid"));
// "type" stands before "time", which is why both callers swap those two arguments. Reordering the
// fields here without touching the callers would exchange the values silently.
inline constexpr auto GetReport = QuillonWebEndpoint(&MicroTxnInterface, "GetReport", 4, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebGetReport", Int("appid"), Text("type"), Text("time"), Int("MaxResults"));
inline constexpr auto GetUserAgreementInfo = QuillonWebEndpoint(&MicroTxnInterface, "GetUserAgreementInfo", 1, Get, Partner,
    Sent, "FOnlineAsyncTaskQuillonWebGetUserAgreementInfo", Text("steamid"), Int("appid"));
inline constexpr auto GetUserInfo = QuillonWebEndpoint(&MicroTxnInterface, "GetUserInfo", 2, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebGetUserInfo", Text("steamid"), Text("ipaddress"));
// CountOf takes no value from the caller: it names "itemid" as the list to count, so three item
// ids give an "itemcount" of 3. The fields after it therefore pair with the arguments as if it
// were not there.
inline constexpr auto InitTxn = QuillonWebEndpoint(&MicroTxnInterface, "InitTxn", 3, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebInitTxn", Text("orderid"), Text("steamid"), Int("appid"), CountOf("itemcount", "itemid"),
    Text("language"), Text("currency"), Text("usersession"), Text("ipaddress"), IntList("itemid"), IntList("qty"),
    TextList("amount"), TextList("description"), TextList("category"), IntList("associated_bundle"),
    TextList("billingtype"), TextList("startdate"), TextList("enddate"), TextList("period"), IntList("frequency"),
    TextList("recurringamt"), IntList("bundlecount"), IntList("bundleid"), IntList("bundle_qty"), TextList("bundle_desc"),
    TextList("bundle_category"));
// "amount" is an Int here but a TextList in InitTxn, in line with the int32 and the vector of
// strings that the callers pass.
inline constexpr auto ProcessAgreement = QuillonWebEndpoint(&MicroTxnInterface, "ProcessAgreement", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebProcessAgreement", Text("orderid"), Text("steamid"), Text("agreementid"), Int("appid"),
    Int("amount"), Text("currency"));
inline constexpr auto QueryTxn = QuillonWebEndpoint(&MicroTxnInterface, "QueryTxn", 2, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebQueryTxn", Int("appid"), Text("orderid"), Text("transid"));
// Same fields as FinalizeTxn, so the method name is what makes this a refund.
inline constexpr auto RefundTxn = QuillonWebEndpoint(&MicroTxnInterface, "RefundTxn", 2, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebRefundTxn", Text("orderid"), Int("appid"));
// clang-format on
}
