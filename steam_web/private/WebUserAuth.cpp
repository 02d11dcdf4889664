/*
 * Sends two kinds of user authentication request, one with binary session and login keys and one
 * with a ticket. Each is offered as a member function with a callback and as a static function
 * that returns an async node, both built on the same row. The functions pass their values on
 * unchanged and do no encryption themselves.
 */
#include "WebUserAuth.h"
#include "WebUserAuthEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebUserAuthEndpoints;

void UWebUserAuth::AuthenticateUser(FOnQuillonWebCallback Callback, const FString& SteamId,
                                    const std::vector<uint8>& SessionKey, const std::vector<uint8>& EncryptedLoginKey)
{
    // No API key is passed, because the row is marked NotSent. SessionKey and EncryptedLoginKey
    // are both byte arrays, so a swap would compile and send each under the other's name.
    SendWebRequest<Rows::AuthenticateUser>(this, Callback, SteamId, SessionKey, EncryptedLoginKey);
}

void UWebUserAuth::AuthenticateUserTicket(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                          const FString& Ticket)
{
    // Key is the web API key and Ticket is the user's; both are strings, with AppId between them
    // as the row requires.
    SendWebRequest<Rows::AuthenticateUserTicket>(this, Callback, Key, AppId, Ticket);
}

UQuillonWebAsyncActionAuthenticateUser* UQuillonWebAsyncActionAuthenticateUser::AuthenticateUserAsync(
    UObject* WorldContextObject, const FString& SteamId, const std::vector<uint8>& SessionKey,
    const std::vector<uint8>& EncryptedLoginKey)
{
    // EncryptedLoginKey has to arrive already encrypted, as in the member function; the bytes go
    // on as given.
    return CreateWebNode<UQuillonWebAsyncActionAuthenticateUser, Rows::AuthenticateUser>(WorldContextObject, SteamId,
                                                                                         SessionKey, EncryptedLoginKey);
}

UQuillonWebAsyncActionAuthenticateUserTicket* UQuillonWebAsyncActionAuthenticateUserTicket::AuthenticateUserTicketAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& Ticket)
{
    // The order is the same as in the member function: the key first, then "appid" and "ticket"
    // from the row.
    return CreateWebNode<UQuillonWebAsyncActionAuthenticateUserTicket, Rows::AuthenticateUserTicket>(WorldContextObject, Key,
                                                                                                     AppId, Ticket);
}

VCLASS_REFLECT(UWebUserAuth, "/Script/QuillonWeb")
{
    B.Function("AuthenticateUser", &UWebUserAuth::AuthenticateUser,
               {"Callback", "SteamId", "SessionKey", "EncryptedLoginKey"});
    B.Function("AuthenticateUserTicket", &UWebUserAuth::AuthenticateUserTicket, {"Callback", "Key", "AppId", "Ticket"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionAuthenticateUser, "/Script/QuillonWeb")
{
    B.Function("AuthenticateUserAsync", &UQuillonWebAsyncActionAuthenticateUser::AuthenticateUserAsync,
               {"WorldContextObject", "SteamId", "SessionKey", "EncryptedLoginKey"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionAuthenticateUserTicket, "/Script/QuillonWeb")
{
    B.Function("AuthenticateUserTicketAsync", &UQuillonWebAsyncActionAuthenticateUserTicket::AuthenticateUserTicketAsync,
               {"WorldContextObject", "Key", "AppId", "Ticket"});
}
