/*
 * Converts Steam's volume and peer-to-peer records into the plugin's structs and registers the
 * music, networking and parental types with reflection. The small records are converted in a
 * single braced return, the larger session state field by field. Error numbers are cast straight
 * to the plugin's enum, so its enumerators must keep the same numbers as Steam's.
 */
#include "MusicNetworkingTypes.h"
#include "QuillonText.h"

FVolumeHasChanged FVolumeHasChanged::FromRecord(const VolumeHasChanged_t& Record) { return {Record.NewVolume}; }

FP2PSessionRequest FP2PSessionRequest::FromRecord(const P2PSessionRequest_t& Record)
{
    return {FSteamID(Record.SteamIDRemote)};
}

FP2PSessionConnectFail FP2PSessionConnectFail::FromRecord(const P2PSessionConnectFail_t& Record)
{
    // This event is where a failed send finally shows up: sending to a peer only queues the
    // packet, and the connection is made in the background.
    return {FSteamID(Record.SteamIDRemote), static_cast<ESteamP2PSessionError>(Record.P2PSessionError)};
}

FSteamP2PSessionState FSteamP2PSessionState::FromRecord(const P2PSessionState_t& Record)
{
    // The fields are assigned by name, so unlike a braced return this does not depend on the order
    // in which the struct declares them.
    FSteamP2PSessionState State;
    // Steam stores these flags as bytes, and comparing with zero turns any nonzero byte into true.
    State.bConnectionActive = Record.bConnectionActive != 0;
    State.bConnecting = Record.bConnecting != 0;
    State.P2PSessionError = static_cast<ESteamP2PSessionError>(Record.P2PSessionError);
    State.bUsingRelay = Record.bUsingRelay != 0;
    // Both queue figures describe data that has not been sent yet, so they are a snapshot that can
    // be out of date by the next call.
    State.BytesQueuedForSend = Record.BytesQueuedForSend;
    State.PacketsQueuedForSend = Record.PacketsQueuedForSend;
    // With a relayed connection this address can be the relay's rather than the peer's, so
    // bUsingRelay should be read along with it.
    State.RemoteIP = QuillonText::FromIPv4(Record.RemoteIP);
    State.RemotePort = Record.RemotePort;
    return State;
}

// Idle and Undefined are kept apart because UMusic::GetPlaybackStatus answers Idle when Steam
// cannot be reached.
VENUM_REFLECT(ESteamAudioPlaybackStatus, "/Script/Quillon")
{
    B.Value("Undefined", ESteamAudioPlaybackStatus::Undefined);
    B.Value("Playing", ESteamAudioPlaybackStatus::Playing);
    B.Value("Paused", ESteamAudioPlaybackStatus::Paused);
    B.Value("Idle", ESteamAudioPlaybackStatus::Idle);
}

VENUM_REFLECT(ESteamP2PSend, "/Script/Quillon")
{
    B.Value("Unreliable", ESteamP2PSend::Unreliable);
    B.Value("UnreliableNoDelay", ESteamP2PSend::UnreliableNoDelay);
    B.Value("Reliable", ESteamP2PSend::Reliable);
    B.Value("ReliableWithBuffering", ESteamP2PSend::ReliableWithBuffering);
}

// Max marks the end of Steam's list and is not an error that a session reports.
VENUM_REFLECT(ESteamP2PSessionError, "/Script/Quillon")
{
    B.Value("None", ESteamP2PSessionError::None);
    B.Value("NotRunningApp", ESteamP2PSessionError::NotRunningApp);
    B.Value("NoRightsToApp", ESteamP2PSessionError::NoRightsToApp);
    B.Value("DestinationNotLoggedIn", ESteamP2PSessionError::DestinationNotLoggedIn);
    B.Value("Timeout", ESteamP2PSessionError::Timeout);
    B.Value("Max", ESteamP2PSessionError::Max);
}

// These are the features that UParentalSettings asks Steam about. Invalid and Max are the bounds
// of the list rather than features that can be blocked.
VENUM_REFLECT(ESteamParentalFeature, "/Script/Quillon")
{
    B.Value("Invalid", ESteamParentalFeature::Invalid);
    B.Value("Store", ESteamParentalFeature::Store);
    B.Value("Community", ESteamParentalFeature::Community);
    B.Value("Profile", ESteamParentalFeature::Profile);
    B.Value("Friends", ESteamParentalFeature::Friends);
    B.Value("News", ESteamParentalFeature::News);
    B.Value("Trading", ESteamParentalFeature::Trading);
    B.Value("Settings", ESteamParentalFeature::Settings);
    B.Value("Console", ESteamParentalFeature::Console);
    B.Value("Browser", ESteamParentalFeature::Browser);
    B.Value("ParentalSetup", ESteamParentalFeature::ParentalSetup);
    B.Value("Library", ESteamParentalFeature::Library);
    B.Value("Test", ESteamParentalFeature::Test);
    B.Value("Max", ESteamParentalFeature::Max);
}

// The event carries no data, so the struct is registered without properties. A listener has to ask
// UMusic::GetPlaybackStatus for the new status.
VSTRUCT_REFLECT(FPlaybackStatusHasChanged, "/Script/Quillon") {}

VSTRUCT_REFLECT(FVolumeHasChanged, "/Script/Quillon")
{
    B.Property("Volume", &FVolumeHasChanged::Volume);
}

VSTRUCT_REFLECT(FP2PSessionRequest, "/Script/Quillon")
{
    B.Property("SteamIDRemote", &FP2PSessionRequest::SteamIDRemote);
}

VSTRUCT_REFLECT(FP2PSessionConnectFail, "/Script/Quillon")
{
    B.Property("SteamIDRemote", &FP2PSessionConnectFail::SteamIDRemote);
    B.Property("P2PSessionError", &FP2PSessionConnectFail::P2PSessionError);
}

VSTRUCT_REFLECT(FSteamP2PSessionState, "/Script/Quillon")
{
    B.Property("bConnectionActive", &FSteamP2PSessionState::bConnectionActive);
    B.Property("bConnecting", &FSteamP2PSessionState::bConnecting);
    B.Property("P2PSessionError", &FSteamP2PSessionState::P2PSessionError);
    B.Property("bUsingRelay", &FSteamP2PSessionState::bUsingRelay);
    B.Property("BytesQueuedForSend", &FSteamP2PSessionState::BytesQueuedForSend);
    B.Property("PacketsQueuedForSend", &FSteamP2PSessionState::PacketsQueuedForSend);
    B.Property("RemoteIP", &FSteamP2PSessionState::RemoteIP);
    B.Property("RemotePort", &FSteamP2PSessionState::RemotePort);
}

// A location is held as text and not as Steam's binary record; UNetworkingUtils parses it again
// each time it needs the binary form.
VSTRUCT_REFLECT(FSteamNetworkPingLocation, "/Script/Quillon")
{
    B.Property("Location", &FSteamNetworkPingLocation::Location);
}

IMPLEMENT_DYNAMIC_DELEGATE(FOnPlaybackStatusHasChanged, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnVolumeHasChanged, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnP2PSessionRequest, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnP2PSessionConnectFail, "/Script/Quillon")
