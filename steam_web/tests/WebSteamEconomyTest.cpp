// The "ISteamEconomy" Web API as the partner host sees it.
#include "QuillonWebTestFixture.h"
#include "WebSteamEconomy.h"
#include "framework/GameInstance.h"

using FWebSteamEconomyTest = FQuillonWebTest;

// Both routes of a row are given the same arguments and share one expected request, so a node that
// passes its arguments on in another order than the function shows up as a mismatch.
TEST_F(FWebSteamEconomyTest, EachEndpointSendsItsRequestFromTheFunctionAndTheNode)
{
    UWebSteamEconomy* S = GameInstance->GetSubsystem<UWebSteamEconomy>();
    ASSERT_NE(S, nullptr);
    using UStart = UQuillonWebAsyncActionStartAssetTransaction;
    // A GET row carries its arguments in the query and expects an empty body; a POST row has a
    // bare path and carries them in the body, key included. GetAssetClassInfo passes the caller's
    // 3 through as class_count while sending just classid0 and instanceid0, so that count isn't
    // derived from the classes. Empty strings drop their parameter (referrer, partya, partyb), but
    // a bool is spelled out either way, which is why the row without a referer still ends in
    // clientauth=false.
    const FEndpointCase Cases[] = {
        {"CanTrade", [S](auto& C) { S->CanTrade(C, "K", 480, "1", "2"); },
         [](UObject* W) { return UQuillonWebAsyncActionCanTrade::CanTradeAsync(W, "K", 480, "1", "2"); }, false,
         "GET /ISteamEconomy/CanTrade/v1/?key=K&appid=480&steamid=1&targetid=2", ""},
        {"FinalizeAssetTransaction", [S](auto& C) { S->FinalizeAssetTransaction(C, "K", 480, "1", "tx", "en"); },
         [](UObject* W) {
             // The account "1", the transaction "tx" and the language "en" are all strings, so the
             // compiler can't catch a swap; their different values let the expected body catch it.
             return UQuillonWebAsyncActionFinalizeAssetTransaction::FinalizeAssetTransactionAsync(W, "K", 480, "1", "tx", "en");
         },
         false, "POST /ISteamEconomy/FinalizeAssetTransaction/v1/", "key=K&appid=480&steamid=1&txnid=tx&language=en"},
        {"GetAssetClassInfo sends one class whatever the count", [S](auto& C) { S->GetAssetClassInfo(C, "K", 480, "en", 3, "c", "i"); },
         [](UObject* W) { return UQuillonWebAsyncActionGetAssetClassInfo::GetAssetClassInfoAsync(W, "K", 480, "en", 3, "c", "i"); },
         false, "GET /ISteamEconomy/GetAssetClassInfo/v1/?key=K&appid=480&language=en&class_count=3&classid0=c&instanceid0=i", ""},
        {"GetAssetPrices", [S](auto& C) { S->GetAssetPrices(C, "K", 480, "USD", "en"); },
         [](UObject* W) { return UQuillonWebAsyncActionGetAssetPrices::GetAssetPricesAsync(W, "K", 480, "USD", "en"); }, false,
         "GET /ISteamEconomy/GetAssetPrices/v1/?key=K&appid=480&currency=USD&language=en", ""},
        {"GetExportedAssetsForUser", [S](auto& C) { S->GetExportedAssetsForUser(C, "K", "1", 480, "2"); },
         [](UObject* W) {
             // Here the account comes before the appid, the reverse of the calls above. "1" must
             // arrive as steamid and "2" as contextid; equal values would hide an exchange of the
             // two.
             return UQuillonWebAsyncActionGetExportedAssetsForUser::GetExportedAssetsForUserAsync(W, "K", "1", 480, "2");
         },
         false, "GET /ISteamEconomy/GetExportedAssetsForUser/v1/?key=K&steamid=1&appid=480&contextid=2", ""},
        {"GetMarketPrices", [S](auto& C) { S->GetMarketPrices(C, "K", 480); },
         [](UObject* W) { return UQuillonWebAsyncActionGetMarketPrices::GetMarketPricesAsync(W, "K", 480); }, false,
         "GET /ISteamEconomy/GetMarketPrices/v1/?key=K&appid=480", ""},
        {"StartAssetTransaction sends its referer as referrer",
         [S](auto& C) { S->StartAssetTransaction(C, "K", 480, "1", "a", 2, "USD", "en", "1.2.3.4", "http://r", true); },
         [](UObject* W) { return UStart::StartAssetTransactionAsync(W, "K", 480, "1", "a", 2, "USD", "en", "1.2.3.4", "http://r", true); },
         false, "POST /ISteamEconomy/StartAssetTransaction/v1/",
         "key=K&appid=480&steamid=1&assetid0=a&assetquantity0=2&currency=USD&language=en&ipaddress=1.2.3.4"
         "&referrer=http%3A%2F%2Fr&clientauth=true"},
        {"StartAssetTransaction without a referer ends in clientauth=false",
         [S](auto& C) { S->StartAssetTransaction(C, "K", 480, "1", "a", 2, "USD", "en", "1.2.3.4", "", false); },
         [](UObject* W) { return UStart::StartAssetTransactionAsync(W, "K", 480, "1", "a", 2, "USD", "en", "1.2.3.4", "", false); },
         false, "POST /ISteamEconomy/StartAssetTransaction/v1/",
         "key=K&appid=480&steamid=1&assetid0=a&assetquantity0=2&currency=USD&language=en&ipaddress=1.2.3.4&clientauth=false"},
        {"StartTrade sends both parties", [S](auto& C) { S->StartTrade(C, "K", 480, "1", "2"); },
         [](UObject* W) { return UQuillonWebAsyncActionStartTrade::StartTradeAsync(W, "K", 480, "1", "2"); }, false,
         "GET /ISteamEconomy/StartTrade/v1/?key=K&appid=480&partya=1&partyb=2", ""},
        {"StartTrade without parties sends appid alone", [S](auto& C) { S->StartTrade(C, "K", 480, "", ""); },
         [](UObject* W) { return UQuillonWebAsyncActionStartTrade::StartTradeAsync(W, "K", 480, "", ""); }, false,
         "GET /ISteamEconomy/StartTrade/v1/?key=K&appid=480", ""},
    };
    // StartTrade fills the last two rows: with "1" and "2" the query gains partya=1 and partyb=2,
    // and with two empty strings it stops after appid=480.
    ExpectEndpoints(Cases);
}
