/*
 * Offers two lobby operations, creating a lobby and removing a user from one, each handing its
 * arguments to SendWebRequest with the matching row. Unlike the inventory and leaderboard sources,
 * it defines callback methods and no async node factories.
 */
#include "WebLobbyMatchmakingService.h"
#include "WebLobbyMatchmakingServiceEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebLobbyMatchmakingServiceEndpoints;

// The invited members are a list of strings, so their ids stay text like the other Steam ids. An
// empty list is passed on without a special case.
void UWebLobbyMatchmakingService::CreateLobby(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                              int32 MaxMembers, EQuillonWebLobbyType LobbyType, const FString& LobbyName,
                                              const FString& InputJson, const std::vector<FString>& SteamIdInvitedMembers,
                                              const FString& LobbyMetaData)
{
    SendWebRequest<Rows::CreateLobby>(this, Callback, Key, AppId, MaxMembers, LobbyType, LobbyName, InputJson,
                                      SteamIdInvitedMembers, LobbyMetaData);
}

// The user's id comes before the lobby's, and both are strings, so a swapped pair would still
// compile.
void UWebLobbyMatchmakingService::RemoveUserFromLobby(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                                      const FString& SteamIdToRemove, const FString& SteamIdLobby,
                                                      const FString& InputJson)
{
    SendWebRequest<Rows::RemoveUserFromLobby>(this, Callback, Key, AppId, SteamIdToRemove, SteamIdLobby, InputJson);
}

// The strings copy the enumerators exactly, and just the last two carry the Type prefix.
VENUM_REFLECT(EQuillonWebLobbyType, "/Script/QuillonWeb")
{
    B.Value("Private", EQuillonWebLobbyType::Private);
    B.Value("FriendsOnly", EQuillonWebLobbyType::FriendsOnly);
    B.Value("TypePublic", EQuillonWebLobbyType::TypePublic);
    B.Value("TypeInvisible", EQuillonWebLobbyType::TypeInvisible);
}

VCLASS_REFLECT(UWebLobbyMatchmakingService, "/Script/QuillonWeb")
{
    using S = UWebLobbyMatchmakingService;
    B.Function("CreateLobby", &S::CreateLobby,
               {"Callback", "Key", "AppId", "MaxMembers", "LobbyType", "LobbyName", "InputJson", "SteamIdInvitedMembers",
                "LobbyMetaData"});
    B.Function("RemoveUserFromLobby", &S::RemoveUserFromLobby,
               {"Callback", "Key", "AppId", "SteamIdToRemove", "SteamIdLobby", "InputJson"});
}
