/*
 * Authenticates a user by one of two independent routes, each available as a subsystem method with
 * a Callback and as an action class with a static factory. The routes need different proof: one
 * takes an account id and two byte buffers, the other a key, an app and a ticket. Neither has to
 * be called before the other.
 */
#pragma once
// The "ISteamUserAuth" Web API: authenticating a user by an encrypted login key or by an
// authentication ticket; one latent node per function.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"
#include <vector>

class UWebUserAuth : public UQuillonWebSubsystem
{
    VCLASS(UWebUserAuth, UQuillonWebSubsystem)
public:
    UWebUserAuth() : UQuillonWebSubsystem(ESubsystemWeb::UserAuth) {}

    // Takes no web API key. Both buffers are raw bytes, so they may contain zeros, and their
    // lengths travel with the vectors. They share a type, so the session key must come first.
    void AuthenticateUser(FOnQuillonWebCallback Callback, const FString& SteamId, const std::vector<uint8>& SessionKey,
                          const std::vector<uint8>& EncryptedLoginKey);
    // No SteamId is passed, because the ticket itself stands for the user. Ticket is text, so a
    // binary ticket has to be turned into a string first.
    void AuthenticateUserTicket(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& Ticket);
};

class UQuillonWebAsyncActionAuthenticateUser : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionAuthenticateUser, UQuillonWebAsyncAction)
public:
    // Keeps the byte vectors of AuthenticateUser, in the same order.
    static UQuillonWebAsyncActionAuthenticateUser* AuthenticateUserAsync(UObject* WorldContextObject, const FString& SteamId,
                                                                         const std::vector<uint8>& SessionKey,
                                                                         const std::vector<uint8>& EncryptedLoginKey);
};

class UQuillonWebAsyncActionAuthenticateUserTicket : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionAuthenticateUserTicket, UQuillonWebAsyncAction)
public:
    // Needs the key and the app id, which AuthenticateUserAsync does without.
    static UQuillonWebAsyncActionAuthenticateUserTicket* AuthenticateUserTicketAsync(UObject* WorldContextObject,
                                                                                     const FString& Key, int32 AppId,
                                                                                     const FString& Ticket);
};
