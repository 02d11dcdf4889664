#pragma once
// The latent node of the apps interface, over its call-result row (AppsCalls.h).
#include "AppsCalls.h"
#include "QuillonAsyncAction.h"

class UQuillonAppsAsyncActionGetFileDetails
    : public TQuillonAsyncAction<UQuillonAppsAsyncActionGetFileDetails, AppsCalls::GetFileDetails>
{
    VCLASS(UQuillonAppsAsyncActionGetFileDetails, UQuillonAsyncAction)
public:
    static UQuillonAppsAsyncActionGetFileDetails* GetFileDetailsAsync(UObject* WorldContextObject,
                                                                      const FString& FileName, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, FileName);
    }
};
