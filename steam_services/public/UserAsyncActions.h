/*
 * Lets a script ask for a store sign-in URL and wait for the answer, by binding the shared node
 * template to one call-result row.
 */
#pragma once
// The latent node of the user interface, over its call-result row (UserCalls.h).
#include "QuillonAsyncAction.h"
#include "UserCalls.h"

class UQuillonUserAsyncActionRequestStoreAuthURL
    : public TQuillonAsyncAction<UQuillonUserAsyncActionRequestStoreAuthURL, UserCalls::RequestStoreAuthURL>
{
    VCLASS(UQuillonUserAsyncActionRequestStoreAuthURL, UQuillonAsyncAction)
public:
    static UQuillonUserAsyncActionRequestStoreAuthURL* RequestStoreAuthURLAsync(UObject* WorldContextObject,
                                                                               const FString& RedirectURL,
                                                                               float Timeout)
    {
        // Timeout moves ahead of RedirectURL here, as what follows it is passed to the Steam call.
        return Launch(WorldContextObject, Timeout, RedirectURL);
    }
};
