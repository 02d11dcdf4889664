/*
 * Covers a leaderboard's life from creation to deletion, with callback methods on the service
 * class and matching latent nodes. A board is created or looked up by name, but entries, scores
 * and resets address it by a numeric id, so a caller normally obtains the id from a lookup or a
 * listing first. Deletion goes back to the name. The id is not remembered in any field here, so
 * the caller has to carry it from the lookup's answer into the later calls.
 */
#pragma once
// The "ISteamLeaderboards" Web API: creating, listing, resetting and deleting a game's
// leaderboards, reading their entries and writing scores; one latent node per function.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"
#include <vector>

class UWebLeaderboards : public UQuillonWebSubsystem
{
    VCLASS(UWebLeaderboards, UQuillonWebSubsystem)
public:
    UWebLeaderboards() : UQuillonWebSubsystem(ESubsystemWeb::Leaderboards) {}

    // Identifies the board by Name, whereas ResetLeaderboard takes the numeric id; the two are not
    // interchangeable.
    void DeleteLeaderboard(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& Name);
    // With bCreateIfNotFound false this is a pure lookup request. The three flags are adjacent
    // bools, so swapping two of them compiles silently and could ask for the wrong write or read
    // restrictions.
    void FindOrCreateLeaderboard(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& Name,
                                 const FString& SortMethod, const FString& DisplayType, bool bCreateIfNotFound,
                                 bool bOnlyTrustedWrites, bool bOnlyFriendsReads);
    // RangeStart, RangeEnd, LeaderboardId and DataRequest are four int32 values in a row, with the
    // board's id third and not first. DataRequest is a bare number, so the compiler accepts values
    // that name no kind of request.
    void GetLeaderboardEntries(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, int32 RangeStart,
                               int32 RangeEnd, int32 LeaderboardId, int32 DataRequest, const FString& SteamId);
    void GetLeaderboardsForGame(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId);
    void ResetLeaderboard(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, int32 LeaderboardId);
    // Score is a whole number, so a time of 83.456 seconds has to be scaled first, for instance to
    // 83456 milliseconds. Details is raw bytes: 300 does not fit in one element and needs two, 1
    // and 44, since 256 + 44 = 300. Writer and reader must agree on that layout.
    void SetLeaderboardScore(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, int32 LeaderbordId,
                             const FString& SteamId, int32 Score, const std::vector<uint8>& Details,
                             const FString& ScoreMethod);
};

class UQuillonWebAsyncActionDeleteLeaderboard : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionDeleteLeaderboard, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionDeleteLeaderboard* DeleteLeaderboardAsync(UObject* WorldContextObject, const FString& Key,
                                                                           int32 AppId, const FString& Name);
};

class UQuillonWebAsyncActionFindOrCreateLeaderboard : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionFindOrCreateLeaderboard, UQuillonWebAsyncAction)
public:
    // Keeps the flag order of the callback method: create, trusted writes, friends' reads.
    static UQuillonWebAsyncActionFindOrCreateLeaderboard* FindOrCreateLeaderboardAsync(
        UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& Name, const FString& SortMethod,
        const FString& DisplayType, bool bCreateIfNotFound, bool bOnlyTrustedWrites, bool bOnlyFriendsReads);
};

class UQuillonWebAsyncActionGetLeaderboardEntries : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetLeaderboardEntries, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetLeaderboardEntries* GetLeaderboardEntriesAsync(UObject* WorldContextObject,
                                                                                   const FString& Key, int32 AppId,
                                                                                   int32 RangeStart, int32 RangeEnd,
                                                                                   int32 LeaderboardId, int32 DataRequest,
                                                                                   const FString& SteamId);
};

class UQuillonWebAsyncActionGetLeaderboardsForGame : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetLeaderboardsForGame, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetLeaderboardsForGame* GetLeaderboardsForGameAsync(UObject* WorldContextObject,
                                                                                     const FString& Key, int32 AppId);
};

class UQuillonWebAsyncActionResetLeaderboard : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionResetLeaderboard, UQuillonWebAsyncAction)
public:
    // Needs the numeric id, so a caller that knows only the board's name has to look it up before
    // creating this node.
    static UQuillonWebAsyncActionResetLeaderboard* ResetLeaderboardAsync(UObject* WorldContextObject, const FString& Key,
                                                                         int32 AppId, int32 LeaderboardId);
};

class UQuillonWebAsyncActionSetLeaderboardScore : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionSetLeaderboardScore, UQuillonWebAsyncAction)
public:
    // ScoreMethod is text and comes last, after the details, so the score and the rule for
    // applying it are not adjacent.
    static UQuillonWebAsyncActionSetLeaderboardScore* SetLeaderboardScoreAsync(UObject* WorldContextObject,
                                                                               const FString& Key, int32 AppId,
                                                                               int32 LeaderboardId, const FString& SteamId,
                                                                               int32 Score, const std::vector<uint8>& Details,
                                                                               const FString& ScoreMethod);
};
