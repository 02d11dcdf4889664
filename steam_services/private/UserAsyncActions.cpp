/*
 * Registers the script node that requests a store auth URL asynchronously, with a timeout.
 */
#include "UserAsyncActions.h"

VCLASS_REFLECT(UQuillonUserAsyncActionRequestStoreAuthURL, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("RequestStoreAuthURLAsync", &UQuillonUserAsyncActionRequestStoreAuthURL::RequestStoreAuthURLAsync,
               {"WorldContextObject", "RedirectURL", "Timeout"});
}
