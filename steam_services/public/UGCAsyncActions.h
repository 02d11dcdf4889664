#pragma once
// The latent nodes of the Workshop interface: one per call-result row of UGCCalls.h.
#include "QuillonAsyncAction.h"
#include "UGCCalls.h"

class UQuillonUGCAsyncActionSendQueryUGCRequest
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionSendQueryUGCRequest, UGCCalls::SendQueryUGCRequest>
{
    VCLASS(UQuillonUGCAsyncActionSendQueryUGCRequest, UQuillonAsyncAction)
public:
    static UQuillonUGCAsyncActionSendQueryUGCRequest* SendQueryUGCRequestAsync(UObject* WorldContextObject,
                                                                               FUGCQueryHandle Handle, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, Handle);
    }
};

class UQuillonUGCAsyncActionCreateItem
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionCreateItem, UGCCalls::CreateItem>
{
    VCLASS(UQuillonUGCAsyncActionCreateItem, UQuillonAsyncAction)
public:
    static UQuillonUGCAsyncActionCreateItem* CreateItemAsync(UObject* WorldContextObject, int32 ConsumerAppID,
                                                             ESteamWorkshopFileType FileType, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, ConsumerAppID, static_cast<EWorkshopFileType>(FileType));
    }
};

class UQuillonUGCAsyncActionSubmitItemUpdate
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionSubmitItemUpdate, UGCCalls::SubmitItemUpdate>
{
    VCLASS(UQuillonUGCAsyncActionSubmitItemUpdate, UQuillonAsyncAction)
public:
    // The note is copied into the task.
    static UQuillonUGCAsyncActionSubmitItemUpdate* SubmitItemUpdateAsync(UObject* WorldContextObject,
                                                                         FUGCUpdateHandle Handle,
                                                                         const FString& ChangeNote, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, Handle, ChangeNote);
    }
};

class UQuillonUGCAsyncActionDeleteItem
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionDeleteItem, UGCCalls::DeleteItem>
{
    VCLASS(UQuillonUGCAsyncActionDeleteItem, UQuillonAsyncAction)
public:
    static UQuillonUGCAsyncActionDeleteItem* DeleteItemAsync(UObject* WorldContextObject,
                                                             FPublishedFileID PublishedFileID, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, PublishedFileID);
    }
};
