#pragma once
// Steam Remote Play for scripts: who streams the game, on which device and at which resolution,
// Remote Play Together invitations, and the events of a session connected or gone. Session ids
// are Steam's 32-bit ids as signed values. Without Steam's remote-play interface nothing is
// asked: counts, ids and Steam IDs are 0, texts empty, bools false, the form factor Unknown.
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"
#include "RemotePlayTypes.h"
#include "SteamID.h"

class URemotePlay : public UQuillonSubsystem
{
    VCLASS(URemotePlay, UQuillonSubsystem)
public:
    URemotePlay() : UQuillonSubsystem(ESteamSubsystem::RemotePlay) {}

    int32 GetSessionCount();
    int32 GetSessionID(int32 SessionIndex);
    FSteamID GetSessionSteamID(int32 SessionID);
    // Decoded from UTF-8; empty when Steam has no name.
    FString GetSessionClientName(int32 SessionID);
    // The low 8 bits of Steam's value.
    EQuillonDeviceFormFactor GetSessionClientFormFactor(int32 SessionID);
    // Both outs are 0 unless Steam writes them.
    bool BGetSessionClientResolution(int32 SessionID, int32& ResolutionX, int32& ResolutionY);
    bool BSendRemotePlayTogetherInvite(FSteamID SteamIDFriend);

    // The events.
    FOnSteamRemotePlaySessionConnected SteamRemotePlaySessionConnected;
    FOnSteamRemotePlaySessionDisconnected SteamRemotePlaySessionDisconnected;

private:
    // The Steam callbacks that feed the events, registered in this order.
    TQuillonEvent<SteamRemotePlaySessionConnected_t> SessionConnectedCallback{
        this, SteamRemotePlaySessionConnected, &FSteamRemotePlaySessionConnected::FromRecord};
    TQuillonEvent<SteamRemotePlaySessionDisconnected_t> SessionDisconnectedCallback{
        this, SteamRemotePlaySessionDisconnected, &FSteamRemotePlaySessionDisconnected::FromRecord};
};
