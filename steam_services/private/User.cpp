/*
 * Puts Steam's user interface before scripts: sign-in state, ids, levels, auth tickets and voice.
 * Simple queries and commands go straight through QuillonSteam::Call, which is handed the
 * ISteamUser method and the script values. The store URL request is queued instead, and its answer
 * arrives through the callback passed in. Steam's events take a third way: the constructor hands
 * the callback members to the base class, and scripts bind to the assignable properties.
 */
#include "User.h"
#include "OnlineAsyncTaskQuillonCall.h"

using QuillonSteam::Call;

VCLASS_REFLECT(UUser, "/Script/Quillon")
{
    B.Function("BIsBehindNAT", &UUser::BIsBehindNAT);
    B.Function("BIsPhoneIdentifying", &UUser::BIsPhoneIdentifying);
    B.Function("BIsPhoneRequiringVerification", &UUser::BIsPhoneRequiringVerification);
    B.Function("BIsPhoneVerified", &UUser::BIsPhoneVerified);
    B.Function("BIsTwoFactorEnabled", &UUser::BIsTwoFactorEnabled);
    B.Function("BLoggedOn", &UUser::BLoggedOn);
    // Names in braces follow the C++ parameter order; swapping two of them would label a script's
    // inputs wrongly while the values still went by position.
    B.Function("CancelAuthTicket", &UUser::CancelAuthTicket, {"TicketHandle"});
    B.Function("EndAuthSession", &UUser::EndAuthSession, {"SteamID"});
    B.Function("GetGameBadgeLevel", &UUser::GetGameBadgeLevel, {"Series", "bFoil"});
    B.Function("GetPlayerSteamLevel", &UUser::GetPlayerSteamLevel);
    B.Function("GetSteamID", &UUser::GetSteamID);
    // The pure flag makes this a node without execution pins, so it can feed an expression
    // directly; GetSteamID above is bound without the flag.
    B.Function("GetSteamID_Pure", &UUser::GetSteamID_Pure, FUNC_BlueprintPure);
    B.Function("GetVoiceOptimalSampleRate", &UUser::GetVoiceOptimalSampleRate);
    B.Function("StartVoiceRecording", &UUser::StartVoiceRecording);
    B.Function("StopVoiceRecording", &UUser::StopVoiceRecording);
    B.Function("GetAuthTicketForWebApi", &UUser::GetAuthTicketForWebApi, {"Identity"});

    B.Function("AdvertiseGame", &UUser::AdvertiseGame, {"SteamIDGameServer", "ServerIP", "ServerPort"});
    B.Function("BeginAuthSession", &UUser::BeginAuthSession, {"Ticket", "SteamID"});
    B.Function("GetAuthSessionTicket", &UUser::GetAuthSessionTicket, {"Ticket"});
    B.Function("GetAvailableVoice", &UUser::GetAvailableVoice,
               {"CompressedBytes", "UncompressedBytes", "UncompressedVoiceDesiredSampleRate"});
    B.Function("GetVoice", &UUser::GetVoice, {"DestBuffer", "BytesWritten"});
    B.Function("DecompressVoice", &UUser::DecompressVoice, {"CompressedBuffer", "DesiredSampleRate", "DestBuffer"});

    B.Function("RequestStoreAuthURL", &UUser::RequestStoreAuthURL, {"Callback", "RedirectURL"});

    // An event needs two entries, its property here for scripts to bind to and its callback member
    // in the constructor's list; the nine properties match the nine callbacks there.
    B.Property("SteamServersConnected", &UUser::SteamServersConnected, CPF_BlueprintAssignable);
    B.Property("SteamServerConnectFailure", &UUser::SteamServerConnectFailure, CPF_BlueprintAssignable);
    B.Property("SteamServersDisconnected", &UUser::SteamServersDisconnected, CPF_BlueprintAssignable);
    B.Property("ClientGameServerDeny", &UUser::ClientGameServerDeny, CPF_BlueprintAssignable);
    B.Property("IpcFailure", &UUser::IpcFailure, CPF_BlueprintAssignable);
    B.Property("ValidateAuthTicketResponse", &UUser::ValidateAuthTicketResponse, CPF_BlueprintAssignable);
    B.Property("MicroTxnAuthorizationResponse", &UUser::MicroTxnAuthorizationResponse, CPF_BlueprintAssignable);
    B.Property("GetAuthSessionTicketResponse", &UUser::GetAuthSessionTicketResponse, CPF_BlueprintAssignable);
    B.Property("GameWebCallback", &UUser::GameWebCallback, CPF_BlueprintAssignable);
}

UUser::UUser() : UQuillonSubsystem(ESteamSubsystem::User)
{
    // The body runs after the members are constructed, so these addresses point to live objects,
    // and they stay valid as long as this object does. The order is spelled out here and so
    // doesn't depend on the order of declaration.
    SetRegistrationOrder({&ClientGameServerDenyCallback, &GameWebCallbackCallback,
                          &GetAuthSessionTicketResponseCallback, &IpcFailureCallback,
                          &MicroTxnAuthorizationResponseCallback, &SteamServersConnectedCallback,
                          &SteamServerConnectFailureCallback, &SteamServersDisconnectedCallback,
                          &ValidateAuthTicketResponseCallback});
}

bool UUser::BIsBehindNAT() { return Call<bool>(&ISteamUser::BIsBehindNAT); }
bool UUser::BIsPhoneIdentifying() { return Call<bool>(&ISteamUser::BIsPhoneIdentifying); }
bool UUser::BIsPhoneRequiringVerification() { return Call<bool>(&ISteamUser::BIsPhoneRequiringVerification); }
bool UUser::BIsPhoneVerified() { return Call<bool>(&ISteamUser::BIsPhoneVerified); }
bool UUser::BIsTwoFactorEnabled() { return Call<bool>(&ISteamUser::BIsTwoFactorEnabled); }
bool UUser::BLoggedOn() { return Call<bool>(&ISteamUser::BLoggedOn); }

// The handle is the one returned when the ticket was requested. Cancelling ends the ticket's use,
// so it must wait until the other side is done with it.
void UUser::CancelAuthTicket(FSteamTicketHandle TicketHandle) { Call(&ISteamUser::CancelAuthTicket, TicketHandle); }

// Closes the session that BeginAuthSession opened for the same id, for instance when that player
// leaves.
void UUser::EndAuthSession(FSteamID SteamID) { Call(&ISteamUser::EndAuthSession, SteamID); }

int32 UUser::GetGameBadgeLevel(int32 Series, bool bFoil)
{
    return Call<int32>(&ISteamUser::GetGameBadgeLevel, Series, bFoil);
}

int32 UUser::GetPlayerSteamLevel() { return Call<int32>(&ISteamUser::GetPlayerSteamLevel); }
FSteamID UUser::GetSteamID() { return Call<FSteamID>(&ISteamUser::GetSteamID); }
int32 UUser::GetVoiceOptimalSampleRate() { return Call<int32>(&ISteamUser::GetVoiceOptimalSampleRate); }
// Recording has to be started before GetVoice has anything to return; after the stop, already
// captured data may still be waiting to be read.
void UUser::StartVoiceRecording() { Call(&ISteamUser::StartVoiceRecording); }
void UUser::StopVoiceRecording() { Call(&ISteamUser::StopVoiceRecording); }

FSteamTicketHandle UUser::GetAuthTicketForWebApi(const FString& Identity)
{
    return Call<FSteamTicketHandle>(&ISteamUser::GetAuthTicketForWebApi, Identity);
}

void UUser::RequestStoreAuthURL(const FOnStoreAuthURLResponseCallback& Callback, const FString& RedirectURL)
{
    QueueQuillonCall<UserCalls::RequestStoreAuthURL>(this, Callback, RedirectURL);
}
