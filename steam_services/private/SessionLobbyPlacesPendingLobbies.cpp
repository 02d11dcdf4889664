// Local stand-in until the matchmaking interface lands: replaced by SessionLobbyPlaces.cpp.
#include "SessionLobbyPlaces.h"

void QuillonSession::TakeOpenPlacesFromLobby(FOnlineSessionSearchResult&, const FString&)
{
}
