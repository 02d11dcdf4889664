// The "ISteamRemoteStorage" Web API as the hosts see it.
#include "QuillonWebTestFixture.h"
#include "WebRemoteStorage.h"
#include "framework/GameInstance.h"

using FWebRemoteStorageTest = FQuillonWebTest;

// Runs each method through its function and its node. The bool before the request line is true for
// three methods, GetCollectionDetails, GetPublishedFileDetails and GetUGCFileDetails. The last of
// these does send a key, so the value does not follow from a missing key.
TEST_F(FWebRemoteStorageTest, EachEndpointSendsItsRequestFromTheFunctionAndTheNode)
{
    UWebRemoteStorage* S = GameInstance->GetSubsystem<UWebRemoteStorage>();
    // Fatal, since the function lambdas below would otherwise call through a null pointer.
    ASSERT_NE(S, nullptr);
    using FIds = std::vector<FString>;
    using UDetails = UQuillonWebAsyncActionGetPublishedFileDetails;
    // GetCollectionDetails and GetPublishedFileDetails take no key, so their bodies open with the
    // count. They differ when empty: an empty list sends collectioncount=0 alone, while an empty
    // single ID sends itemcount=0 together with a blank publishedfileids[0]=. These two use the
    // plural field name with an index; the subscription calls use the plain singular
    // publishedfileid.
    const FEndpointCase Cases[] = {
        {"EnumerateUserPublishedFiles", [S](auto& C) { S->EnumerateUserPublishedFiles(C, "K", "1", 480); },
         [](UObject* W) {
             // Takes the same leading arguments as the subscribed-files call below, but has no
             // list type.
             return UQuillonWebAsyncActionEnumerateUserPublishedFiles::EnumerateUserPublishedFilesAsync(W, "K", "1", 480);
         },
         false, "POST /ISteamRemoteStorage/EnumerateUserPublishedFiles/v1/", "key=K&steamid=1&appid=480"},
        {"EnumerateUserSubscribedFiles", [S](auto& C) { S->EnumerateUserSubscribedFiles(C, "K", "1", 480, 2); },
         [](UObject* W) {
             // The trailing 2 is the list type, which goes out last as listtype=2.
             return UQuillonWebAsyncActionEnumerateUserSubscribedFiles::EnumerateUserSubscribedFilesAsync(W, "K", "1", 480, 2);
         },
         false, "POST /ISteamRemoteStorage/EnumerateUserSubscribedFiles/v1/", "key=K&steamid=1&appid=480&listtype=2"},
        {"GetCollectionDetails counts its ids", [S](auto& C) { S->GetCollectionDetails(C, FIds{"5", "6"}); },
         [](UObject* W) { return UQuillonWebAsyncActionGetCollectionDetails::GetCollectionDetailsAsync(W, FIds{"5", "6"}); }, true,
         "POST /ISteamRemoteStorage/GetCollectionDetails/v1/", "collectioncount=2&publishedfileids[0]=5&publishedfileids[1]=6"},
        {"GetCollectionDetails without ids", [S](auto& C) { S->GetCollectionDetails(C, FIds{}); },
         [](UObject* W) { return UQuillonWebAsyncActionGetCollectionDetails::GetCollectionDetailsAsync(W, FIds{}); }, true,
         "POST /ISteamRemoteStorage/GetCollectionDetails/v1/", "collectioncount=0"},
        {"GetPublishedFileDetails with an id", [S](auto& C) { S->GetPublishedFileDetails(C, "5"); },
         [](UObject* W) { return UDetails::GetPublishedFileDetailsAsync(W, "5"); }, true,
         "POST /ISteamRemoteStorage/GetPublishedFileDetails/v1/", "itemcount=1&publishedfileids[0]=5"},
        {"GetPublishedFileDetails without an id still sends its entry", [S](auto& C) { S->GetPublishedFileDetails(C, ""); },
         [](UObject* W) { return UDetails::GetPublishedFileDetailsAsync(W, ""); }, true,
         "POST /ISteamRemoteStorage/GetPublishedFileDetails/v1/", "itemcount=0&publishedfileids[0]="},
        {"GetUGCFileDetails", [S](auto& C) { S->GetUGCFileDetails(C, "K", "1", "u", 480); },
         [](UObject* W) { return UQuillonWebAsyncActionGetUGCFileDetails::GetUGCFileDetailsAsync(W, "K", "1", "u", 480); }, true,
         "GET /ISteamRemoteStorage/GetUGCFileDetails/v1/?key=K&steamid=1&ugcid=u&appid=480", ""},
        {"SetUGCUsedByGC ends in used=false", [S](auto& C) { S->SetUGCUsedByGC(C, "K", "1", "u", 480, false); },
         [](UObject* W) { return UQuillonWebAsyncActionSetUGCUsedByGC::SetUGCUsedByGCAsync(W, "K", "1", "u", 480, false); }, false,
         "POST /ISteamRemoteStorage/SetUGCUsedByGC/v1/", "key=K&steamid=1&ugcid=u&appid=480&used=false"},
        {"SubscribePublishedFile", [S](auto& C) { S->SubscribePublishedFile(C, "K", "1", 480, "5"); },
         [](UObject* W) { return UQuillonWebAsyncActionSubscribePublishedFile::SubscribePublishedFileAsync(W, "K", "1", 480, "5"); },
         false, "POST /ISteamRemoteStorage/SubscribePublishedFile/v1/", "key=K&steamid=1&appid=480&publishedfileid=5"},
        {"UnsubscribePublishedFile", [S](auto& C) { S->UnsubscribePublishedFile(C, "K", "1", 480, "5"); },
         [](UObject* W) {
             // Subscribing and unsubscribing send identical fields, so the method name in the path
             // is all that tells the two requests apart.
             return UQuillonWebAsyncActionUnsubscribePublishedFile::UnsubscribePublishedFileAsync(W, "K", "1", 480, "5");
         },
         false, "POST /ISteamRemoteStorage/UnsubscribePublishedFile/v1/", "key=K&steamid=1&appid=480&publishedfileid=5"},
    };
    // GetUGCFileDetails is the one GET in this table, with its fields in the query and an empty
    // body. SetUGCUsedByGC sends the same four fields in a POST body and adds used=false, since a
    // false flag is written and not left out.
    ExpectEndpoints(Cases);
}
