/*
 * Blueprint-style factories that start a lobby call and return the node that will report its
 * outcome. Each hands its arguments to the inherited Launch, and the row named in the base class
 * supplies the Steam call, the success test and the conversion of the answer. The nodes declare no
 * state of their own here.
 */
#pragma once
// The latent nodes of the matchmaking interface, one per call-result row of MatchmakingCalls.h.
#include "MatchmakingCalls.h"
#include "QuillonAsyncAction.h"

class UQuillonMatchmakingAsyncActionCreateLobby
    : public TQuillonAsyncAction<UQuillonMatchmakingAsyncActionCreateLobby, MatchmakingCalls::CreateLobby>
{
    VCLASS(UQuillonMatchmakingAsyncActionCreateLobby, UQuillonAsyncAction)
public:
    static UQuillonMatchmakingAsyncActionCreateLobby* CreateLobbyAsync(UObject* WorldContextObject,
                                                                       ESteamLobbyType LobbyType, int32 MaxMembers,
                                                                       float Timeout)
    {
        // Launch takes the timeout ahead of the call's own arguments, which follow in the order of
        // the row's lambda after the interface: lobby type, then member limit. MaxMembers is
        // passed on without a range check here.
        return Launch(WorldContextObject, Timeout, LobbyType, MaxMembers);
    }
};

class UQuillonMatchmakingAsyncActionJoinLobby
    : public TQuillonAsyncAction<UQuillonMatchmakingAsyncActionJoinLobby, MatchmakingCalls::JoinLobby>
{
    VCLASS(UQuillonMatchmakingAsyncActionJoinLobby, UQuillonAsyncAction)
public:
    static UQuillonMatchmakingAsyncActionJoinLobby* JoinLobbyAsync(UObject* WorldContextObject, FSteamID SteamIDLobby,
                                                                   float Timeout)
    {
        return Launch(WorldContextObject, Timeout, SteamIDLobby);
    }
};

class UQuillonMatchmakingAsyncActionRequestLobbyList
    : public TQuillonAsyncAction<UQuillonMatchmakingAsyncActionRequestLobbyList, MatchmakingCalls::RequestLobbyList>
{
    VCLASS(UQuillonMatchmakingAsyncActionRequestLobbyList, UQuillonAsyncAction)
public:
    static UQuillonMatchmakingAsyncActionRequestLobbyList* RequestLobbyListAsync(UObject* WorldContextObject,
                                                                                 float Timeout)
    {
        // The row's call takes nothing but the interface. The answer is a count, not the lobbies
        // themselves.
        return Launch(WorldContextObject, Timeout);
    }
};
