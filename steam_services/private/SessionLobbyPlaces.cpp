/*
 * Works out a found session's open places from the Steam lobby that its id names.
 */
#include "SessionLobbyPlaces.h"
#include "ISteamMatchmaking.h"
#include "QuillonText.h"
#include "SteamID.h"

void QuillonSession::TakeOpenPlacesFromLobby(FOnlineSessionSearchResult& Copy, const FString& SessionId)
{
    if (SessionId.empty())
        return;
    const FSteamID Lobby(static_cast<uint64>(QuillonText::ParseSigned(SessionId)));
    ISteamMatchmaking* Matchmaking = SteamMatchmaking();
    // A limit of 8 with 3 members gives 5; otherwise the engine's count stays.
    if (Lobby.IsValid() && Matchmaking)
        Copy.Session.NumOpenPublicConnections = Matchmaking->GetLobbyMemberLimit(Lobby.ToCSteamID()) -
                                                Matchmaking->GetNumLobbyMembers(Lobby.ToCSteamID());
}
