/*
 * Groups the published-file requests in one subsystem class. The methods return void, so the
 * outcome of a request reaches the caller through the Callback passed as the first argument. The
 * class holds no key of its own: the caller supplies Key with each call.
 */
#pragma once
// The "IPublishedFileService" Web API: querying published files and administering one file's
// developer metadata, ban and incompatibility states and tags. It has no latent nodes.
#include "QuillonWebDelegates.h"
#include "QuillonWebSubsystem.h"

class UWebPublishedFileService : public UQuillonWebSubsystem
{
    VCLASS(UWebPublishedFileService, UQuillonWebSubsystem)
public:
    // The ESubsystemWeb value tells the base class which Web API interface this object stands for.
    // Each subsystem class passes its own enumerator, so a constructor copied to a new subsystem
    // needs a different one.
    UWebPublishedFileService() : UQuillonWebSubsystem(ESubsystemWeb::PublishedFile) {}

    // Arguments are positional and have no defaults. From bTotalOnly to bReturnMetaData there are
    // ten bools in a row, followed by an int32 that also accepts a bool, so two exchanged flags
    // still compile and change what is asked for.
    void QueryFiles(FOnQuillonWebCallback Callback, const FString& Key, int32 QueryType, int32 Page, const FString& Cursor,
                    int32 NumPerPage, int32 CreatorAppId, int32 AppId, const FString& RequiredTags,
                    const FString& ExcludedTags, bool bMatchAllTags, const FString& RequiredFlags,
                    const FString& OmittedFlags, const FString& SearchText, int32 FileType,
                    const FString& ChildPublishedFileId, int32 Days, bool bIncludeRecentVotesOnly, int32 CacheMaxAgeSeconds,
                    int32 Language, const FString& RequiredKvTags, bool bTotalOnly, bool bIDsOnly, bool bReturnVoteData,
                    bool bReturnTags, bool bReturnKvTags, bool bReturnPreviews, bool bReturnChildren,
                    bool bReturnShortDescription, bool bReturnForSaleData, bool bReturnMetaData, int32 ReturnPlaytimeStats);
    void SetDeveloperMetadata(FOnQuillonWebCallback Callback, const FString& Key, const FString& PublishedFileId,
                              int32 AppId, const FString& MetaData);
    // bBanned carries the new state: true bans the file and false lifts the ban. Reason has to be
    // supplied in both cases.
    void UpdateBanStatus(FOnQuillonWebCallback Callback, const FString& Key, const FString& PublishedFileId, int32 AppId,
                         bool bBanned, const FString& Reason);
    void UpdateIncompatibleStatus(FOnQuillonWebCallback Callback, const FString& Key, const FString& PublishedFileId,
                                  int32 AppId, bool bIncompatible);
    // Additions and removals travel in one call. Both are FString, so exchanging them compiles and
    // reverses the edit.
    void UpdateTags(FOnQuillonWebCallback Callback, const FString& Key, const FString& PublishedFileId, int32 AppId,
                    const FString& AddTags, const FString& RemoveTags);
};
