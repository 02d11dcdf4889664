#pragma once
#include "online/OnlineSessionSettings.h"

namespace QuillonSession
{
// A session found online whose id text names a Steam lobby takes the lobby's open places (its
// member limit less its members) when Steam's matchmaking interface is there.
void TakeOpenPlacesFromLobby(FOnlineSessionSearchResult& Copy, const FString& SessionId);
}
