#pragma once
// The "ILobbyMatchmakingService" Web API: lobbies created and left on the server's side. It has
// no latent node.
#include "QuillonWebDelegates.h"
#include "QuillonWebSubsystem.h"
#include <vector>

// The lobby's visibility, sent as its number.
enum class EQuillonWebLobbyType : uint8
{
    Private = 0,
    FriendsOnly = 1,
    TypePublic = 2,
    TypeInvisible = 3,
};
VENUM(EQuillonWebLobbyType)

class UWebLobbyMatchmakingService : public UQuillonWebSubsystem
{
    VCLASS(UWebLobbyMatchmakingService, UQuillonWebSubsystem)
public:
    UWebLobbyMatchmakingService() : UQuillonWebSubsystem(ESubsystemWeb::LobbyMatchmaking) {}

    // InputJson travels unread, as a text field of the request's JSON object.
    void CreateLobby(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, int32 MaxMembers,
                     EQuillonWebLobbyType LobbyType, const FString& LobbyName, const FString& InputJson,
                     const std::vector<FString>& SteamIdInvitedMembers, const FString& LobbyMetaData);
    void RemoveUserFromLobby(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                             const FString& SteamIdToRemove, const FString& SteamIdLobby, const FString& InputJson);
};
