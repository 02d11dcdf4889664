#include "SimMusicNetworking.h"

void AddSimMusicNetworkingDefaults(FSteamSimState& State)
{
    State.Music.Tracks = {"Overworld", "Crystal Caves", "Final Stand"};

    // Birch plays on the same LAN: an open session, relayed, with a packet still queued.
    FSteamSimP2PSession& Birch = State.Networking.Sessions[CSteamID(100003, CSteamID::InstanceDesktop,
                                                                    k_EAccountTypeIndividual, k_EUniversePublic)];
    Birch.bAccepted = true;
    Birch.bConnectionActive = true;
    Birch.bUsingRelay = true;
    Birch.BytesQueuedForSend = 300;
    Birch.PacketsQueuedForSend = 1;
    Birch.RemoteIP = 0xC0A80001u;  // 192.168.0.1
    Birch.RemotePort = 27015;

    State.Parental.BlockedApps = {570};
    State.Parental.BlockedFeatures = {k_EFeatureStore, k_EFeatureCommunity};
}
