#pragma once
// The local Steam user for scripts: identity and account state, auth tickets and their
// validation, voice capture and decompression, levels, game advertising, a store sign-in URL and
// the connection events. Functions answer their zero value when Steam's user interface is not
// there (BeginAuthSession InvalidTicket, the voice functions NotInitialized). Tickets and the
// store URL are secrets: nothing here logs or shows them.
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"
#include "UserCalls.h"
#include <vector>

class UUser : public UQuillonSubsystem
{
    VCLASS(UUser, UQuillonSubsystem)
public:
    UUser();

    // Forwarded to the ISteamUser method of the same name (User.cpp).
    bool BIsBehindNAT();
    bool BIsPhoneIdentifying();
    bool BIsPhoneRequiringVerification();
    bool BIsPhoneVerified();
    bool BIsTwoFactorEnabled();
    bool BLoggedOn();
    void CancelAuthTicket(FSteamTicketHandle TicketHandle);
    void EndAuthSession(FSteamID SteamID);
    int32 GetGameBadgeLevel(int32 Series, bool bFoil);
    int32 GetPlayerSteamLevel();
    FSteamID GetSteamID();
    FSteamID GetSteamID_Pure() { return GetSteamID(); }
    int32 GetVoiceOptimalSampleRate();
    void StartVoiceRecording();
    void StopVoiceRecording();
    FSteamTicketHandle GetAuthTicketForWebApi(const FString& Identity);

    // Adapted from Steam's answer (UserAdapted.cpp).
    // ServerIP is dotted text (any other gives address 0); the port goes as its low 16 bits.
    void AdvertiseGame(FSteamID SteamIDGameServer, const FString& ServerIP, int32 ServerPort);
    ESteamBeginAuthSessionResult BeginAuthSession(const std::vector<uint8>& Ticket, FSteamID SteamID);
    // Ticket gets exactly the ticket's bytes (at most 8192).
    FSteamTicketHandle GetAuthSessionTicket(std::vector<uint8>& Ticket);
    ESteamVoiceResult GetAvailableVoice(int32& CompressedBytes, int32& UncompressedBytes,
                                        int32 UncompressedVoiceDesiredSampleRate);
    // DestBuffer gets the compressed voice waiting, BytesWritten its size.
    ESteamVoiceResult GetVoice(std::vector<uint8>& DestBuffer, int32& BytesWritten);
    // Into 20480 bytes first; when Steam asks for more, once more with what it asks for, unless
    // that is past QuillonBuffers' bound (Steam's answer then comes with an empty buffer).
    ESteamVoiceResult DecompressVoice(const std::vector<uint8>& CompressedBuffer, int32 DesiredSampleRate,
                                      std::vector<uint8>& DestBuffer);

    // The callback-delegate form of the store-URL request (UserCalls.h).
    void RequestStoreAuthURL(const FOnStoreAuthURLResponseCallback& Callback, const FString& RedirectURL);

    // The events.
    FOnSteamServersConnected SteamServersConnected;
    FOnSteamServerConnectFailure SteamServerConnectFailure;
    FOnSteamServersDisconnected SteamServersDisconnected;
    FOnClientGameServerDeny ClientGameServerDeny;
    FOnIPCFailure IpcFailure;
    FOnValidateAuthTicketResponse ValidateAuthTicketResponse;
    FOnMicroTxnAuthorizationResponse MicroTxnAuthorizationResponse;
    FOnGetAuthSessionTicketResponse GetAuthSessionTicketResponse;
    FOnGameWebCallback GameWebCallback;

private:
    TQuillonEvent<SteamServersConnected_t> SteamServersConnectedCallback{this, SteamServersConnected};
    TQuillonEvent<SteamServerConnectFailure_t> SteamServerConnectFailureCallback{
        this, SteamServerConnectFailure, &FSteamServerConnectFailure::FromRecord};
    TQuillonEvent<SteamServersDisconnected_t> SteamServersDisconnectedCallback{
        this, SteamServersDisconnected, &FSteamServersDisconnected::FromRecord};
    TQuillonEvent<ClientGameServerDeny_t> ClientGameServerDenyCallback{this, ClientGameServerDeny,
                                                                       &FClientGameServerDeny::FromRecord};
    TQuillonEvent<IPCFailure_t> IpcFailureCallback{this, IpcFailure, &FIPCFailure::FromRecord};
    TQuillonEvent<ValidateAuthTicketResponse_t> ValidateAuthTicketResponseCallback{
        this, ValidateAuthTicketResponse, &FValidateAuthTicketResponse::FromRecord};
    TQuillonEvent<MicroTxnAuthorizationResponse_t> MicroTxnAuthorizationResponseCallback{
        this, MicroTxnAuthorizationResponse, &FMicroTxnAuthorizationResponse::FromRecord};
    TQuillonEvent<GetAuthSessionTicketResponse_t> GetAuthSessionTicketResponseCallback{
        this, GetAuthSessionTicketResponse, &FGetAuthSessionTicketResponse::FromRecord};
    TQuillonEvent<GameWebCallback_t> GameWebCallbackCallback{this, GameWebCallback, &FGameWebCallback::FromRecord};
};
