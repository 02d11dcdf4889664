/*
 * Covers the course of a cheat case, from a player's session through reports to a ban, as separate
 * requests that share no state in this class. What one reply yields, such as a session or report
 * id, has to be kept by the caller and passed to the next request. Each request exists as a
 * subsystem function with a delegate and as a node factory with a world context object in its
 * place. Argument order varies: most functions take the player before the app, but
 * GetCheatingReports and ReportPlayerCheating take the app first.
 */
#pragma once
// The "ICheatReportingService" Web API: cheat reports and data, game bans, cheating reports, secure
// multiplayer sessions and VAC status; one latent node per function.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"

class UWebCheatReporting : public UQuillonWebSubsystem
{
    VCLASS(UWebCheatReporting, UQuillonWebSubsystem)
public:
    // Selects the cheat reporting interface in the shared base. UWebApps also has a
    // GetCheatingReports, but passes a different value, so the two functions belong to different
    // interfaces.
    UWebCheatReporting() : UQuillonWebSubsystem(ESubsystemWeb::CheatReporting) {}

    // Needs the id of a session that was started earlier, together with the same player and app.
    // StartSecureMultiplayerSession takes no such id, so its reply is where the caller gets it.
    void EndSecureMultiplayerSession(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 AppId,
                                     const FString& SessionID);
    // TimeEnd stands before TimeBegin, and both are int32, so the usual start-then-end order
    // compiles and gives a reversed window. For 1000 to 2000, pass 2000, 1000. ReportIdmin is text
    // here, whereas UWebApps takes its lower bound as an int32, which stops at 2147483647. SteamId
    // comes last, after the two flags.
    void GetCheatingReports(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, int32 TimeEnd, int32 TimeBegin,
                            const FString& ReportIdmin, bool bIncludeReports, bool bIncludeBans, const FString& SteamId);
    void RemovePlayerGameBan(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 AppId);
    // The three times are text here, unlike the int32 times of the other functions, so the caller
    // formats them. They run now, started, stopped, and share a type with the path, URL and name
    // around them, so position alone tells them apart. The same holds for the two process ids: the
    // game's comes first, the cheat's second.
    void ReportCheatData(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 AppId,
                         const FString& PathAndFileName, const FString& WebCheatURL, const FString& TimeNow,
                         const FString& TimeStarted, const FString& TimeStopped, const FString& CheatName, int32 GameProcessId,
                         int32 CheatProcessId, const FString& CheatParam1, const FString& CheatParam2);
    // Takes the app before the player, as scripts see it; the player is sent first.
    void ReportPlayerCheating(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamId,
                              const FString& SteamIdReporter, const FString& AppData, bool bHeuristic, bool bDetection,
                              bool bPlayerReport, bool bNoReportID, int32 GameMode, int32 SuspicionStartTime, int32 Severity);
    // ReportID ties the ban to an earlier report, so ReportPlayerCheating comes first and its
    // reply has to be read for the id. The player precedes the app here, the reverse of that
    // function, so its arguments cannot be carried over in the same order.
    void RequestPlayerGameBan(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 AppId,
                              const FString& ReportID, const FString& CheatDescription, int32 Duration, bool bDelayBan);
    // Belongs between the start and the end of a secure session: SessionID is the one the start
    // request gave for this player and app.
    void RequestVacStatusForUser(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 AppId,
                                 const FString& SessionID);
    // First step of the session sequence. The function itself returns nothing, so the new
    // session's id can reach the caller through Callback alone.
    void StartSecureMultiplayerSession(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 AppId);
};

class UQuillonWebAsyncActionEndSecureMultiplayerSession : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionEndSecureMultiplayerSession, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionEndSecureMultiplayerSession* EndSecureMultiplayerSessionAsync(
        UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId, const FString& SessionId);
};

// A script that moves from the Apps node of the same purpose to this one has to reorder the times,
// turn the lowest report id into text and add the player.
class UQuillonWebAsyncActionGetCheatingReports : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetCheatingReports, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetCheatingReports* GetCheatingReportsAsync(UObject* WorldContextObject, const FString& Key,
                                                                             int32 AppId, int32 TimeEnd, int32 TimeBegin,
                                                                             const FString& ReportIdmin, bool bIncludeReports,
                                                                             bool bIncludeBans, const FString& SteamId);
};

class UQuillonWebAsyncActionRemovePlayerGameBan : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionRemovePlayerGameBan, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionRemovePlayerGameBan* RemovePlayerGameBanAsync(UObject* WorldContextObject, const FString& Key,
                                                                               const FString& SteamId, int32 AppId);
};

class UQuillonWebAsyncActionReportCheatData : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionReportCheatData, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionReportCheatData* ReportCheatDataAsync(
        UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId, const FString& PathAndFileName,
        const FString& WebCheatURL, const FString& TimeNow, const FString& TimeStarted, const FString& TimeStopped,
        const FString& CheatName, int32 GameProcessId, int32 CheatProcessId, const FString& CheatParam1,
        const FString& CheatParam2);
};

class UQuillonWebAsyncActionReportPlayerCheating : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionReportPlayerCheating, UQuillonWebAsyncAction)
public:
    // The four flags stand in a row and three int32 values follow, so a shifted argument still
    // compiles. A report with just bPlayerReport set passes false, false, true, false, and then
    // GameMode, SuspicionStartTime and Severity.
    static UQuillonWebAsyncActionReportPlayerCheating* ReportPlayerCheatingAsync(
        UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& SteamId, const FString& SteamIdReporter,
        const FString& AppData, bool bHeuristic, bool bDetection, bool bPlayerReport, bool bNoReportID, int32 GameMode,
        int32 SuspicionStartTime, int32 Severity);
};

class UQuillonWebAsyncActionRequestPlayerGameBan : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionRequestPlayerGameBan, UQuillonWebAsyncAction)
public:
    // Takes the player before the app, though the report node that supplies ReportID takes the app
    // first.
    static UQuillonWebAsyncActionRequestPlayerGameBan* RequestPlayerGameBanAsync(UObject* WorldContextObject,
                                                                                 const FString& Key, const FString& SteamId,
                                                                                 int32 AppId, const FString& ReportID,
                                                                                 const FString& CheatDescription,
                                                                                 int32 Duration, bool bDelayBan);
};

class UQuillonWebAsyncActionRequestVacStatusForUser : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionRequestVacStatusForUser, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionRequestVacStatusForUser* RequestVacStatusForUserAsync(UObject* WorldContextObject,
                                                                                       const FString& Key,
                                                                                       const FString& SteamId, int32 AppId,
                                                                                       const FString& SessionId);
};

class UQuillonWebAsyncActionStartSecureMultiplayerSession : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionStartSecureMultiplayerSession, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionStartSecureMultiplayerSession* StartSecureMultiplayerSessionAsync(UObject* WorldContextObject,
                                                                                                   const FString& Key,
                                                                                                   const FString& SteamId,
                                                                                                   int32 AppId);
};
