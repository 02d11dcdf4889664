/*
 * Registers three lobby nodes, for creating, joining and listing lobbies, with the reflection
 * system. For each class BindQuillonNode first binds what the nodes have in common, then the
 * launching function is added with parameter names that must match its C++ signature.
 */
#include "MatchmakingAsyncActions.h"

VCLASS_REFLECT(UQuillonMatchmakingAsyncActionCreateLobby, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("CreateLobbyAsync", &UQuillonMatchmakingAsyncActionCreateLobby::CreateLobbyAsync,
               {"WorldContextObject", "LobbyType", "MaxMembers", "Timeout"});
}

VCLASS_REFLECT(UQuillonMatchmakingAsyncActionJoinLobby, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("JoinLobbyAsync", &UQuillonMatchmakingAsyncActionJoinLobby::JoinLobbyAsync,
               {"WorldContextObject", "SteamIDLobby", "Timeout"});
}

VCLASS_REFLECT(UQuillonMatchmakingAsyncActionRequestLobbyList, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("RequestLobbyListAsync", &UQuillonMatchmakingAsyncActionRequestLobbyList::RequestLobbyListAsync,
               {"WorldContextObject", "Timeout"});
}
