/*
 * Exposes Steam Remote Play to scripts by forwarding each method through QuillonSteam::Call, which
 * is told the engine type to return. A script usually starts with GetSessionCount, turns an index
 * below that count into a session ID with GetSessionID, and passes the ID to the other session
 * queries. The two assignable delegates report sessions that connect or disconnect.
 */
#include "RemotePlay.h"
#include "ISteamRemotePlay.h"

using QuillonSteam::Call;

VCLASS_REFLECT(URemotePlay, "/Script/Quillon")
{
    B.Function("GetSessionCount", &URemotePlay::GetSessionCount);
    B.Function("GetSessionID", &URemotePlay::GetSessionID, {"SessionIndex"});
    B.Function("GetSessionSteamID", &URemotePlay::GetSessionSteamID, {"SessionID"});
    B.Function("GetSessionClientName", &URemotePlay::GetSessionClientName, {"SessionID"});
    B.Function("GetSessionClientFormFactor", &URemotePlay::GetSessionClientFormFactor, {"SessionID"});
    B.Function("BGetSessionClientResolution", &URemotePlay::BGetSessionClientResolution,
               {"SessionID", "ResolutionX", "ResolutionY"});
    B.Function("BSendRemotePlayTogetherInvite", &URemotePlay::BSendRemotePlayTogetherInvite, {"SteamIDFriend"});

    // These are registered as assignable properties, so scripts bind to them rather than call
    // them.
    B.Property("SteamRemotePlaySessionConnected", &URemotePlay::SteamRemotePlaySessionConnected,
               CPF_BlueprintAssignable);
    B.Property("SteamRemotePlaySessionDisconnected", &URemotePlay::SteamRemotePlaySessionDisconnected,
               CPF_BlueprintAssignable);
}

int32 URemotePlay::GetSessionCount() { return Call<int32>(&ISteamRemotePlay::GetSessionCount); }

// SessionIndex is a position in the current list, not an ID; the methods below expect the value
// returned here.
int32 URemotePlay::GetSessionID(int32 SessionIndex)
{
    return Call<int32>(&ISteamRemotePlay::GetSessionID, SessionIndex);
}

FSteamID URemotePlay::GetSessionSteamID(int32 SessionID)
{
    return Call<FSteamID>(&ISteamRemotePlay::GetSessionSteamID, SessionID);
}

FString URemotePlay::GetSessionClientName(int32 SessionID)
{
    return Call<FString>(&ISteamRemotePlay::GetSessionClientName, SessionID);
}

EQuillonDeviceFormFactor URemotePlay::GetSessionClientFormFactor(int32 SessionID)
{
    return Call<EQuillonDeviceFormFactor>(&ISteamRemotePlay::GetSessionClientFormFactor, SessionID);
}

bool URemotePlay::BGetSessionClientResolution(int32 SessionID, int32& ResolutionX, int32& ResolutionY)
{
    // Clearing both outputs first means that a call which fails without writing them reports 0 by
    // 0 rather than the caller's old numbers.
    ResolutionX = ResolutionY = 0;
    return Call<bool>(&ISteamRemotePlay::BGetSessionClientResolution, SessionID, ResolutionX, ResolutionY);
}

bool URemotePlay::BSendRemotePlayTogetherInvite(FSteamID SteamIDFriend)
{
    return Call<bool>(&ISteamRemotePlay::BSendRemotePlayTogetherInvite, SteamIDFriend);
}
