/*
 * Exposes the Steam cheat reporting calls to native code and to reflection, each as a service
 * method with a callback and as an async action that returns a node. Neither form builds a request
 * itself: it picks a row from WebCheatReportingEndpoints as a template argument and forwards Key
 * followed by the values. Values are matched to the row's JSON fields by position, so a signature
 * may order its parameters differently as long as the forwarded list follows the row. The
 * reflection blocks repeat the signatures as strings and must be kept in step with them.
 */
#include "WebCheatReporting.h"
#include "WebCheatReportingEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebCheatReportingEndpoints;

// SessionID is text, matching the JsonId field session_id, so it is not limited to the int32 range
// that AppId has.
void UWebCheatReporting::EndSecureMultiplayerSession(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                                     int32 AppId, const FString& SessionID)
{
    SendWebRequest<Rows::EndSecureMultiplayerSession>(this, Callback, Key, SteamId, AppId, SessionID);
}

// TimeEnd comes before TimeBegin, here and in the row. Both are int32, so a caller who passes them
// in chronological order still compiles but asks for a reversed range: for times 100 to 200 the
// arguments are 200, 100.
void UWebCheatReporting::GetCheatingReports(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, int32 TimeEnd,
                                            int32 TimeBegin, const FString& ReportIdmin, bool bIncludeReports,
                                            bool bIncludeBans, const FString& SteamId)
{
    // Seven values follow Key, one for each JSON field of the row. The trailing SteamId fills the
    // last field, unlike the calls in this class that put it first.
    SendWebRequest<Rows::GetCheatingReports>(this, Callback, Key, AppId, TimeEnd, TimeBegin, ReportIdmin, bIncludeReports,
                                             bIncludeBans, SteamId);
}

// Only the player and the app go into the request. There is no report or ban identifier to choose
// between several bans.
void UWebCheatReporting::RemovePlayerGameBan(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                             int32 AppId)
{
    SendWebRequest<Rows::RemovePlayerGameBan>(this, Callback, Key, SteamId, AppId);
}

// The three times are FString here, while GetCheatingReports takes its times as int32. They match
// JsonId fields in the row, so changing them to numbers would also mean changing the row and the
// async action.
void UWebCheatReporting::ReportCheatData(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                         int32 AppId, const FString& PathAndFileName, const FString& WebCheatURL,
                                         const FString& TimeNow, const FString& TimeStarted, const FString& TimeStopped,
                                         const FString& CheatName, int32 GameProcessId, int32 CheatProcessId,
                                         const FString& CheatParam1, const FString& CheatParam2)
{
    // Twelve values follow Key. Six neighbouring ones, from PathAndFileName to CheatName, are all
    // FString, so the compiler cannot notice if two of them trade places; compare them with the
    // row by name when editing.
    SendWebRequest<Rows::ReportCheatData>(this, Callback, Key, SteamId, AppId, PathAndFileName, WebCheatURL, TimeNow,
                                          TimeStarted, TimeStopped, CheatName, GameProcessId, CheatProcessId, CheatParam1,
                                          CheatParam2);
}

// The signature takes AppId before SteamId, but the row starts with steamid, so the body swaps the
// two when forwarding.
void UWebCheatReporting::ReportPlayerCheating(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                              const FString& SteamId, const FString& SteamIdReporter, const FString& AppData,
                                              bool bHeuristic, bool bDetection, bool bPlayerReport, bool bNoReportID,
                                              int32 GameMode, int32 SuspicionStartTime, int32 Severity)
{
    // SteamId goes first here on purpose. With AppId 10 and SteamId "5", the row's steamid field
    // gets "5" and its appid field gets 10; forwarding in signature order would pair each value
    // with the wrong field type. The remaining nine values keep the order of the signature.
    SendWebRequest<Rows::ReportPlayerCheating>(this, Callback, Key, SteamId, AppId, SteamIdReporter, AppData, bHeuristic,
                                               bDetection, bPlayerReport, bNoReportID, GameMode, SuspicionStartTime, Severity);
}

// ReportID is supplied by the caller as text. Nothing here looks up a report or ties this call to
// an earlier ReportPlayerCheating, so the caller has to keep the identifier between the two.
void UWebCheatReporting::RequestPlayerGameBan(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                              int32 AppId, const FString& ReportID, const FString& CheatDescription,
                                              int32 Duration, bool bDelayBan)
{
    SendWebRequest<Rows::RequestPlayerGameBan>(this, Callback, Key, SteamId, AppId, ReportID, CheatDescription, Duration,
                                               bDelayBan);
}

// Takes the same values as EndSecureMultiplayerSession, so the row named in the body is all that
// separates the two requests.
void UWebCheatReporting::RequestVacStatusForUser(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                                 int32 AppId, const FString& SessionID)
{
    SendWebRequest<Rows::RequestVacStatusForUser>(this, Callback, Key, SteamId, AppId, SessionID);
}

// No session identifier goes in, whereas the calls that end a session or ask for VAC status need
// one. This method returns void, so a caller can learn the outcome only through Callback.
void UWebCheatReporting::StartSecureMultiplayerSession(FOnQuillonWebCallback Callback, const FString& Key,
                                                       const FString& SteamId, int32 AppId)
{
    SendWebRequest<Rows::StartSecureMultiplayerSession>(this, Callback, Key, SteamId, AppId);
}

// Names the same row as the service method, so a change to that row's fields affects both. There
// is no Callback parameter; the caller works with the returned node instead.
UQuillonWebAsyncActionEndSecureMultiplayerSession* UQuillonWebAsyncActionEndSecureMultiplayerSession::
    EndSecureMultiplayerSessionAsync(UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId,
                                     const FString& SessionId)
{
    return CreateWebNode<UQuillonWebAsyncActionEndSecureMultiplayerSession, Rows::EndSecureMultiplayerSession>(
        WorldContextObject, Key, SteamId, AppId, SessionId);
}

// Keeps the service method's order, including TimeEnd before TimeBegin, so values can be carried
// over from one form to the other unchanged.
UQuillonWebAsyncActionGetCheatingReports* UQuillonWebAsyncActionGetCheatingReports::GetCheatingReportsAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, int32 TimeEnd, int32 TimeBegin, const FString& ReportIdmin,
    bool bIncludeReports, bool bIncludeBans, const FString& SteamId)
{
    return CreateWebNode<UQuillonWebAsyncActionGetCheatingReports, Rows::GetCheatingReports>(
        WorldContextObject, Key, AppId, TimeEnd, TimeBegin, ReportIdmin, bIncludeReports, bIncludeBans, SteamId);
}

UQuillonWebAsyncActionRemovePlayerGameBan* UQuillonWebAsyncActionRemovePlayerGameBan::RemovePlayerGameBanAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId)
{
    // The first template argument sets the node class that is returned and the second sets the
    // endpoint. They are chosen separately, so a copied line needs both changed.
    return CreateWebNode<UQuillonWebAsyncActionRemovePlayerGameBan, Rows::RemovePlayerGameBan>(WorldContextObject, Key, SteamId,
                                                                                               AppId);
}

UQuillonWebAsyncActionReportCheatData* UQuillonWebAsyncActionReportCheatData::ReportCheatDataAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId, const FString& PathAndFileName,
    const FString& WebCheatURL, const FString& TimeNow, const FString& TimeStarted, const FString& TimeStopped,
    const FString& CheatName, int32 GameProcessId, int32 CheatProcessId, const FString& CheatParam1, const FString& CheatParam2)
{
    // The value list must stay identical to the one in UWebCheatReporting::ReportCheatData, since
    // both feed the same twelve fields.
    return CreateWebNode<UQuillonWebAsyncActionReportCheatData, Rows::ReportCheatData>(
        WorldContextObject, Key, SteamId, AppId, PathAndFileName, WebCheatURL, TimeNow, TimeStarted, TimeStopped, CheatName,
        GameProcessId, CheatProcessId, CheatParam1, CheatParam2);
}

UQuillonWebAsyncActionReportPlayerCheating* UQuillonWebAsyncActionReportPlayerCheating::ReportPlayerCheatingAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& SteamId, const FString& SteamIdReporter,
    const FString& AppData, bool bHeuristic, bool bDetection, bool bPlayerReport, bool bNoReportID, int32 GameMode,
    int32 SuspicionStartTime, int32 Severity)
{
    // The same swap as in the service method: AppId is declared first, but SteamId is forwarded
    // first because the row begins with steamid.
    return CreateWebNode<UQuillonWebAsyncActionReportPlayerCheating, Rows::ReportPlayerCheating>(
        WorldContextObject, Key, SteamId, AppId, SteamIdReporter, AppData, bHeuristic, bDetection, bPlayerReport, bNoReportID,
        GameMode, SuspicionStartTime, Severity);
}

// Duration and bDelayBan are forwarded as given, with no range check or default applied here, so a
// zero or negative duration reaches the request code unchanged.
UQuillonWebAsyncActionRequestPlayerGameBan* UQuillonWebAsyncActionRequestPlayerGameBan::RequestPlayerGameBanAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId, const FString& ReportID,
    const FString& CheatDescription, int32 Duration, bool bDelayBan)
{
    return CreateWebNode<UQuillonWebAsyncActionRequestPlayerGameBan, Rows::RequestPlayerGameBan>(
        WorldContextObject, Key, SteamId, AppId, ReportID, CheatDescription, Duration, bDelayBan);
}

UQuillonWebAsyncActionRequestVacStatusForUser* UQuillonWebAsyncActionRequestVacStatusForUser::RequestVacStatusForUserAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId, const FString& SessionId)
{
    // WorldContextObject goes ahead of Key and belongs to node creation; the row has no field for
    // it. The JSON values start at SteamId.
    return CreateWebNode<UQuillonWebAsyncActionRequestVacStatusForUser, Rows::RequestVacStatusForUser>(
        WorldContextObject, Key, SteamId, AppId, SessionId);
}

// Starting a session needs just the player and the app, so this is the shortest value list among
// the session actions.
UQuillonWebAsyncActionStartSecureMultiplayerSession* UQuillonWebAsyncActionStartSecureMultiplayerSession::
    StartSecureMultiplayerSessionAsync(UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId)
{
    return CreateWebNode<UQuillonWebAsyncActionStartSecureMultiplayerSession, Rows::StartSecureMultiplayerSession>(
        WorldContextObject, Key, SteamId, AppId);
}

// Registers the callback forms. Each name list has one entry per C++ parameter in declaration
// order, and because the entries are plain strings, a renamed or reordered parameter has to be
// updated here by hand.
VCLASS_REFLECT(UWebCheatReporting, "/Script/QuillonWeb")
{
    B.Function("EndSecureMultiplayerSession", &UWebCheatReporting::EndSecureMultiplayerSession,
               {"Callback", "Key", "SteamId", "AppId", "SessionID"});
    // The list repeats TimeEnd before TimeBegin. Putting them in chronological order here would
    // label each int32 with the other's name.
    B.Function(
        "GetCheatingReports", &UWebCheatReporting::GetCheatingReports,
        {"Callback", "Key", "AppId", "TimeEnd", "TimeBegin", "ReportIdmin", "bIncludeReports", "bIncludeBans", "SteamId"});
    B.Function("RemovePlayerGameBan", &UWebCheatReporting::RemovePlayerGameBan, {"Callback", "Key", "SteamId", "AppId"});
    B.Function("ReportCheatData", &UWebCheatReporting::ReportCheatData,
               {"Callback", "Key", "SteamId", "AppId", "PathAndFileName", "WebCheatURL", "TimeNow", "TimeStarted",
                "TimeStopped", "CheatName", "GameProcessId", "CheatProcessId", "CheatParam1", "CheatParam2"});
    // AppId precedes SteamId because this list follows the signature, not the swapped order in
    // which the body forwards them.
    B.Function("ReportPlayerCheating", &UWebCheatReporting::ReportPlayerCheating,
               {"Callback", "Key", "AppId", "SteamId", "SteamIdReporter", "AppData", "bHeuristic", "bDetection",
                "bPlayerReport", "bNoReportID", "GameMode", "SuspicionStartTime", "Severity"});
    B.Function("RequestPlayerGameBan", &UWebCheatReporting::RequestPlayerGameBan,
               {"Callback", "Key", "SteamId", "AppId", "ReportID", "CheatDescription", "Duration", "bDelayBan"});
    B.Function("RequestVacStatusForUser", &UWebCheatReporting::RequestVacStatusForUser,
               {"Callback", "Key", "SteamId", "AppId", "SessionID"});
    B.Function("StartSecureMultiplayerSession", &UWebCheatReporting::StartSecureMultiplayerSession,
               {"Callback", "Key", "SteamId", "AppId"});
}

// The last parameter is registered as SessionId here but as SessionID on UWebCheatReporting. Code
// that looks parameters up by exact name has to use the spelling of the form it calls.
VCLASS_REFLECT(UQuillonWebAsyncActionEndSecureMultiplayerSession, "/Script/QuillonWeb")
{
    B.Function("EndSecureMultiplayerSessionAsync",
               &UQuillonWebAsyncActionEndSecureMultiplayerSession::EndSecureMultiplayerSessionAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId", "SessionId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetCheatingReports, "/Script/QuillonWeb")
{
    B.Function("GetCheatingReportsAsync", &UQuillonWebAsyncActionGetCheatingReports::GetCheatingReportsAsync,
               {"WorldContextObject", "Key", "AppId", "TimeEnd", "TimeBegin", "ReportIdmin", "bIncludeReports", "bIncludeBans",
                "SteamId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionRemovePlayerGameBan, "/Script/QuillonWeb")
{
    B.Function("RemovePlayerGameBanAsync", &UQuillonWebAsyncActionRemovePlayerGameBan::RemovePlayerGameBanAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionReportCheatData, "/Script/QuillonWeb")
{
    // Fourteen names: the context object and Key, then the twelve request values. The service
    // method also has fourteen, with Callback in place of WorldContextObject.
    B.Function("ReportCheatDataAsync", &UQuillonWebAsyncActionReportCheatData::ReportCheatDataAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId", "PathAndFileName", "WebCheatURL", "TimeNow", "TimeStarted",
                "TimeStopped", "CheatName", "GameProcessId", "CheatProcessId", "CheatParam1", "CheatParam2"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionReportPlayerCheating, "/Script/QuillonWeb")
{
    // Uses the declared order, AppId then SteamId, as the callback form's list does, so both forms
    // look alike to reflection.
    B.Function("ReportPlayerCheatingAsync", &UQuillonWebAsyncActionReportPlayerCheating::ReportPlayerCheatingAsync,
               {"WorldContextObject", "Key", "AppId", "SteamId", "SteamIdReporter", "AppData", "bHeuristic", "bDetection",
                "bPlayerReport", "bNoReportID", "GameMode", "SuspicionStartTime", "Severity"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionRequestPlayerGameBan, "/Script/QuillonWeb")
{
    B.Function("RequestPlayerGameBanAsync", &UQuillonWebAsyncActionRequestPlayerGameBan::RequestPlayerGameBanAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId", "ReportID", "CheatDescription", "Duration", "bDelayBan"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionRequestVacStatusForUser, "/Script/QuillonWeb")
{
    B.Function("RequestVacStatusForUserAsync", &UQuillonWebAsyncActionRequestVacStatusForUser::RequestVacStatusForUserAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId", "SessionId"});
}

// Each async action class has its own block, so a new action needs one as well as its factory
// method; adding the name to the service's block does not cover it.
VCLASS_REFLECT(UQuillonWebAsyncActionStartSecureMultiplayerSession, "/Script/QuillonWeb")
{
    B.Function("StartSecureMultiplayerSessionAsync",
               &UQuillonWebAsyncActionStartSecureMultiplayerSession::StartSecureMultiplayerSessionAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId"});
}
