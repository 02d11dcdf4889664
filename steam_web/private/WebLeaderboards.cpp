/*
 * Turns typed leaderboard calls into requests described by the rows in WebLeaderboardsEndpoints.
 * As with the inventory service, each operation has a callback method that uses SendWebRequest and
 * a static factory that uses CreateWebNode, both naming the same row. Most bodies pass their
 * parameters straight through, but fetching entries and setting a score reorder them, since the
 * row's field order differs from the C++ signature. The reflection lists follow the signatures and
 * not the rows.
 */
#include "WebLeaderboards.h"
#include "WebLeaderboardsEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebLeaderboardsEndpoints;

// Picks the leaderboard by name, while resetting it or setting a score takes a numeric id. The
// name is passed on without a check for empty text.
void UWebLeaderboards::DeleteLeaderboard(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                         const FString& Name)
{
    SendWebRequest<Rows::DeleteLeaderboard>(this, Callback, Key, AppId, Name);
}

// SortMethod and DisplayType are free text here, with no check against a list of accepted words.
// The three flags at the end share one type, so a swapped pair would compile and send the wrong
// settings.
void UWebLeaderboards::FindOrCreateLeaderboard(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                               const FString& Name, const FString& SortMethod, const FString& DisplayType,
                                               bool bCreateIfNotFound, bool bOnlyTrustedWrites, bool bOnlyFriendsReads)
{
    SendWebRequest<Rows::FindOrCreateLeaderboard>(this, Callback, Key, AppId, Name, SortMethod, DisplayType,
                                                  bCreateIfNotFound, bOnlyTrustedWrites, bOnlyFriendsReads);
}

void UWebLeaderboards::GetLeaderboardEntries(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                             int32 RangeStart, int32 RangeEnd, int32 LeaderboardId, int32 DataRequest,
                                             const FString& SteamId)
{
    // SteamId is the last parameter but comes right after the range in the row, so it moves
    // forward here. AppId 480, range 1 to 10, leaderboard 7, DataRequest 2 and SteamId "S" are
    // passed as 480, 1, 10, "S", 7, 2.
    SendWebRequest<Rows::GetLeaderboardEntries>(this, Callback, Key, AppId, RangeStart, RangeEnd, SteamId, LeaderboardId,
                                                DataRequest);
}

void UWebLeaderboards::GetLeaderboardsForGame(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId)
{
    SendWebRequest<Rows::GetLeaderboardsForGame>(this, Callback, Key, AppId);
}

// AppId and LeaderboardId are both int32, so the compiler cannot tell them apart if a caller swaps
// them.
void UWebLeaderboards::ResetLeaderboard(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                        int32 LeaderboardId)
{
    SendWebRequest<Rows::ResetLeaderboard>(this, Callback, Key, AppId, LeaderboardId);
}

// Details is a list of raw bytes that goes to a Bytes field, and an empty list is handed over like
// any other. ScoreMethod is text and is not checked here.
void UWebLeaderboards::SetLeaderboardScore(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                           int32 LeaderbordId, const FString& SteamId, int32 Score,
                                           const std::vector<uint8>& Details, const FString& ScoreMethod)
{
    // The last two values trade places: the signature ends with Details and ScoreMethod, the row
    // with scoremethod and details.
    SendWebRequest<Rows::SetLeaderboardScore>(this, Callback, Key, AppId, LeaderbordId, SteamId, Score, ScoreMethod, Details);
}

UQuillonWebAsyncActionDeleteLeaderboard* UQuillonWebAsyncActionDeleteLeaderboard::DeleteLeaderboardAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& Name)
{
    return CreateWebNode<UQuillonWebAsyncActionDeleteLeaderboard, Rows::DeleteLeaderboard>(WorldContextObject, Key, AppId,
                                                                                           Name);
}

// Repeats the order of the three flags from the service method; a change to the row's fields has
// to be made in both bodies.
UQuillonWebAsyncActionFindOrCreateLeaderboard* UQuillonWebAsyncActionFindOrCreateLeaderboard::FindOrCreateLeaderboardAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& Name, const FString& SortMethod,
    const FString& DisplayType, bool bCreateIfNotFound, bool bOnlyTrustedWrites, bool bOnlyFriendsReads)
{
    return CreateWebNode<UQuillonWebAsyncActionFindOrCreateLeaderboard, Rows::FindOrCreateLeaderboard>(
        WorldContextObject, Key, AppId, Name, SortMethod, DisplayType, bCreateIfNotFound, bOnlyTrustedWrites,
        bOnlyFriendsReads);
}

UQuillonWebAsyncActionGetLeaderboardEntries* UQuillonWebAsyncActionGetLeaderboardEntries::GetLeaderboardEntriesAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, int32 RangeStart, int32 RangeEnd, int32 LeaderboardId,
    int32 DataRequest, const FString& SteamId)
{
    // Moves SteamId ahead of LeaderboardId and DataRequest just as the service method does. The
    // two bodies share a row but not this ordering code, so they have to be kept in step by hand.
    return CreateWebNode<UQuillonWebAsyncActionGetLeaderboardEntries, Rows::GetLeaderboardEntries>(
        WorldContextObject, Key, AppId, RangeStart, RangeEnd, SteamId, LeaderboardId, DataRequest);
}

UQuillonWebAsyncActionGetLeaderboardsForGame* UQuillonWebAsyncActionGetLeaderboardsForGame::GetLeaderboardsForGameAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId)
{
    return CreateWebNode<UQuillonWebAsyncActionGetLeaderboardsForGame, Rows::GetLeaderboardsForGame>(WorldContextObject,
                                                                                                     Key, AppId);
}

UQuillonWebAsyncActionResetLeaderboard* UQuillonWebAsyncActionResetLeaderboard::ResetLeaderboardAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, int32 LeaderboardId)
{
    return CreateWebNode<UQuillonWebAsyncActionResetLeaderboard, Rows::ResetLeaderboard>(WorldContextObject, Key, AppId,
                                                                                         LeaderboardId);
}

UQuillonWebAsyncActionSetLeaderboardScore* UQuillonWebAsyncActionSetLeaderboardScore::SetLeaderboardScoreAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, int32 LeaderboardId, const FString& SteamId, int32 Score,
    const std::vector<uint8>& Details, const FString& ScoreMethod)
{
    // ScoreMethod goes before Details here as well, to suit the row and not the parameter list
    // above.
    return CreateWebNode<UQuillonWebAsyncActionSetLeaderboardScore, Rows::SetLeaderboardScore>(
        WorldContextObject, Key, AppId, LeaderboardId, SteamId, Score, ScoreMethod, Details);
}

// Names are listed in the order of the C++ parameters, because they label what a caller passes in
// and not what is sent.
VCLASS_REFLECT(UWebLeaderboards, "/Script/QuillonWeb")
{
    using S = UWebLeaderboards;
    B.Function("DeleteLeaderboard", &S::DeleteLeaderboard, {"Callback", "Key", "AppId", "Name"});
    B.Function("FindOrCreateLeaderboard", &S::FindOrCreateLeaderboard,
               {"Callback", "Key", "AppId", "Name", "SortMethod", "DisplayType", "bCreateIfNotFound", "bOnlyTrustedWrites",
                "bOnlyFriendsReads"});
    // SteamId stays last in this list even though the request puts it fourth; copying the row's
    // order would label LeaderboardId as SteamId.
    B.Function("GetLeaderboardEntries", &S::GetLeaderboardEntries,
               {"Callback", "Key", "AppId", "RangeStart", "RangeEnd", "LeaderboardId", "DataRequest", "SteamId"});
    B.Function("GetLeaderboardsForGame", &S::GetLeaderboardsForGame, {"Callback", "Key", "AppId"});
    B.Function("ResetLeaderboard", &S::ResetLeaderboard, {"Callback", "Key", "AppId", "LeaderboardId"});
    // The id's name is spelled as in this method's parameter. The node's list has LeaderboardId,
    // so code that goes by name needs the spelling of the function it calls.
    B.Function("SetLeaderboardScore", &S::SetLeaderboardScore,
               {"Callback", "Key", "AppId", "LeaderbordId", "SteamId", "Score", "Details", "ScoreMethod"});
}

// Each node class publishes its one static factory, and the return value is the node itself, so no
// Callback appears in these lists.
VCLASS_REFLECT(UQuillonWebAsyncActionDeleteLeaderboard, "/Script/QuillonWeb")
{
    B.Function("DeleteLeaderboardAsync", &UQuillonWebAsyncActionDeleteLeaderboard::DeleteLeaderboardAsync,
               {"WorldContextObject", "Key", "AppId", "Name"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionFindOrCreateLeaderboard, "/Script/QuillonWeb")
{
    B.Function("FindOrCreateLeaderboardAsync", &UQuillonWebAsyncActionFindOrCreateLeaderboard::FindOrCreateLeaderboardAsync,
               {"WorldContextObject", "Key", "AppId", "Name", "SortMethod", "DisplayType", "bCreateIfNotFound",
                "bOnlyTrustedWrites", "bOnlyFriendsReads"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetLeaderboardEntries, "/Script/QuillonWeb")
{
    B.Function("GetLeaderboardEntriesAsync", &UQuillonWebAsyncActionGetLeaderboardEntries::GetLeaderboardEntriesAsync,
               {"WorldContextObject", "Key", "AppId", "RangeStart", "RangeEnd", "LeaderboardId", "DataRequest", "SteamId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetLeaderboardsForGame, "/Script/QuillonWeb")
{
    B.Function("GetLeaderboardsForGameAsync", &UQuillonWebAsyncActionGetLeaderboardsForGame::GetLeaderboardsForGameAsync,
               {"WorldContextObject", "Key", "AppId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionResetLeaderboard, "/Script/QuillonWeb")
{
    B.Function("ResetLeaderboardAsync", &UQuillonWebAsyncActionResetLeaderboard::ResetLeaderboardAsync,
               {"WorldContextObject", "Key", "AppId", "LeaderboardId"});
}

// Details comes before ScoreMethod here, as in the factory's signature; the swap takes place
// inside the factory.
VCLASS_REFLECT(UQuillonWebAsyncActionSetLeaderboardScore, "/Script/QuillonWeb")
{
    B.Function("SetLeaderboardScoreAsync", &UQuillonWebAsyncActionSetLeaderboardScore::SetLeaderboardScoreAsync,
               {"WorldContextObject", "Key", "AppId", "LeaderboardId", "SteamId", "Score", "Details", "ScoreMethod"});
}
