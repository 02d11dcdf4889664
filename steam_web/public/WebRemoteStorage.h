/*
 * Pairs a subsystem of user-file, collection and UGC requests with action classes that expose the
 * same requests as nodes. The two forms differ in their first parameter: a method takes the
 * Callback that receives the response, while a factory takes a WorldContextObject and returns the
 * action object. The remaining parameters match one for one, so a change to a method's inputs has
 * to be carried into its factory too. GetCollectionDetails and GetPublishedFileDetails take no
 * key; the other requests need one from the caller.
 */
#pragma once
// The "ISteamRemoteStorage" Web API: a user's published and subscribed files, details of
// collections, published files and UGC files, the used-by-GC mark, and subscribing a user to a
// published file; one latent node per function.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"
#include <vector>

class UWebRemoteStorage : public UQuillonWebSubsystem
{
    VCLASS(UWebRemoteStorage, UQuillonWebSubsystem)
public:
    UWebRemoteStorage() : UQuillonWebSubsystem(ESubsystemWeb::RemoteStorage) {}

    // SteamId is text because a 64-bit Steam id such as 76561197960265728 is far above the int32
    // maximum of 2147483647. AppId is small enough to stay a number.
    void EnumerateUserPublishedFiles(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                     int32 AppId);
    // ListType is the one input that EnumerateUserPublishedFiles lacks. It follows AppId and is
    // also an int32, so exchanging the two still compiles.
    void EnumerateUserSubscribedFiles(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                      int32 AppId, int32 ListType);
    // Takes a vector, so one request can name several collections, and needs neither a key nor an
    // account.
    void GetCollectionDetails(FOnQuillonWebCallback Callback, const std::vector<FString>& PublishedFileIds);
    // PublishedFileIds is a single FString here, not the vector that GetCollectionDetails takes,
    // so a caller that holds a vector of ids cannot pass it as it stands.
    void GetPublishedFileDetails(FOnQuillonWebCallback Callback, const FString& PublishedFileIds);
    // The file is selected by UGCID together with SteamId and AppId, not by a published file id.
    // SteamId and UGCID are neighbouring strings, so their order is not checked by the compiler.
    void GetUGCFileDetails(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, const FString& UGCID,
                           int32 AppId);
    // bUsed is the state to store: true sets the mark and false clears it, which is why there is
    // no separate clearing function. The file is named by the same SteamId, UGCID and AppId as in
    // GetUGCFileDetails.
    void SetUGCUsedByGC(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, const FString& UGCID,
                        int32 AppId, bool bUsed);
    // Changes the subscriptions of the account in SteamId, which need not be the account running
    // the program. UnsubscribePublishedFile takes the same arguments in the same order and is the
    // way to undo it.
    void SubscribePublishedFile(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 AppId,
                                const FString& PublishedFileIds);
    void UnsubscribePublishedFile(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 AppId,
                                  const FString& PublishedFileIds);
};

// Each request has its own action class, so it shows up as a separate node type, while the class
// body adds just the factory to the shared base.
class UQuillonWebAsyncActionEnumerateUserPublishedFiles : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionEnumerateUserPublishedFiles, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionEnumerateUserPublishedFiles* EnumerateUserPublishedFilesAsync(UObject* WorldContextObject,
                                                                                               const FString& Key,
                                                                                               const FString& SteamId,
                                                                                               int32 AppId);
};

class UQuillonWebAsyncActionEnumerateUserSubscribedFiles : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionEnumerateUserSubscribedFiles, UQuillonWebAsyncAction)
public:
    // ListType comes last, as in the subsystem method, and is what sets this factory apart from
    // EnumerateUserPublishedFilesAsync.
    static UQuillonWebAsyncActionEnumerateUserSubscribedFiles* EnumerateUserSubscribedFilesAsync(
        UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId, int32 ListType);
};

class UQuillonWebAsyncActionGetCollectionDetails : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetCollectionDetails, UQuillonWebAsyncAction)
public:
    // Asks for no key, because the request behind it takes none; the world context and the ids are
    // enough.
    static UQuillonWebAsyncActionGetCollectionDetails* GetCollectionDetailsAsync(
        UObject* WorldContextObject, const std::vector<FString>& PublishedFileIds);
};

class UQuillonWebAsyncActionGetPublishedFileDetails : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetPublishedFileDetails, UQuillonWebAsyncAction)
public:
    // Keeps the single-string form of GetPublishedFileDetails, so it cannot share a vector of ids
    // with GetCollectionDetailsAsync.
    static UQuillonWebAsyncActionGetPublishedFileDetails* GetPublishedFileDetailsAsync(UObject* WorldContextObject,
                                                                                       const FString& PublishedFileIds);
};

class UQuillonWebAsyncActionGetUGCFileDetails : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetUGCFileDetails, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetUGCFileDetails* GetUGCFileDetailsAsync(UObject* WorldContextObject, const FString& Key,
                                                                           const FString& SteamId, const FString& UGCID,
                                                                           int32 AppId);
};

class UQuillonWebAsyncActionSetUGCUsedByGC : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionSetUGCUsedByGC, UQuillonWebAsyncAction)
public:
    // One node serves both directions: the value of bUsed decides whether the mark is set or
    // cleared.
    static UQuillonWebAsyncActionSetUGCUsedByGC* SetUGCUsedByGCAsync(UObject* WorldContextObject, const FString& Key,
                                                                     const FString& SteamId, const FString& UGCID,
                                                                     int32 AppId, bool bUsed);
};

class UQuillonWebAsyncActionSubscribePublishedFile : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionSubscribePublishedFile, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionSubscribePublishedFile* SubscribePublishedFileAsync(UObject* WorldContextObject,
                                                                                     const FString& Key,
                                                                                     const FString& SteamId, int32 AppId,
                                                                                     const FString& PublishedFileIds);
};

class UQuillonWebAsyncActionUnsubscribePublishedFile : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionUnsubscribePublishedFile, UQuillonWebAsyncAction)
public:
    // Has the same parameter types as SubscribePublishedFileAsync, so nothing but the function
    // name tells the two opposite requests apart.
    static UQuillonWebAsyncActionUnsubscribePublishedFile* UnsubscribePublishedFileAsync(UObject* WorldContextObject,
                                                                                         const FString& Key,
                                                                                         const FString& SteamId, int32 AppId,
                                                                                         const FString& PublishedFileIds);
};
