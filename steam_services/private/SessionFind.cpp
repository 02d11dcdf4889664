/*
 * A script node that searches for sessions and returns them in script form. The factory stores the
 * search options, and Activate turns them into a search object shared with the engine, which puts
 * its finds there. OnCompleted then converts the finds one by one through TakeResult, broadcasts
 * the list and retires the node.
 */
#include "SessionAsyncActions.h"
#include "SessionInterfaceAccess.h"
#include "SessionLobbyPlaces.h"
#include "core/Log.h"
#include "core/StringUtil.h"

VCLASS_REFLECT(UQuillonFindSession, "/Script/Quillon")
{
    B.Property("OnCallback", &UQuillonFindSession::OnCallback, CPF_BlueprintAssignable);
    B.Function("FindQuillonSessions", &UQuillonFindSession::FindQuillonSessions,
               {"WorldContextObject", "SearchSettings", "MaxResults", "bUseLAN", "ServerType", "bEmptyServersOnly",
                "bSecureServersOnly", "Timeout"});
    B.Function("OnCompleted", &UQuillonFindSession::OnCompleted, {"bSuccessful"});
}

// Options are only stored here, since the query is not built until Activate.
UQuillonFindSession* UQuillonFindSession::FindQuillonSessions(UObject* WorldContextObject,
                                                              const FSteamSessionSearchSettingsMap& SearchSettings,
                                                              int32 MaxResults, bool bUseLAN,
                                                              ESteamSessionFindType ServerType, bool bEmptyServersOnly,
                                                              bool bSecureServersOnly, float /*Timeout*/)
{
    UQuillonFindSession* Node = NewRegisteredNode<UQuillonFindSession>(WorldContextObject);
    if (!Node)
        return nullptr;
    Node->MaxResults = MaxResults;
    Node->bUseLAN = bUseLAN;
    Node->ServerType = ServerType;
    Node->bEmptyServersOnly = bEmptyServersOnly;
    Node->bSecureServersOnly = bSecureServersOnly;
    Node->SearchSettings = SearchSettings;
    return Node;
}

void UQuillonFindSession::Activate()
{
    const IOnlineSessionPtr Sessions = QuillonSession::GetSessionInterface();
    if (!Sessions)
        return;
    FindCompleteHandle = Sessions->AddOnFindSessionsCompleteDelegate_Handle(
        FOnFindSessionsCompleteDelegate::CreateUObject(this, &UQuillonFindSession::OnCompleted));
    // Shared ownership lets the engine fill the object while the node keeps it for OnCompleted to
    // read.
    SearchObject = std::make_shared<FOnlineSessionSearch>();
    SearchObject->MaxSearchResults = MaxResults;
    SearchObject->bIsLanQuery = bUseLAN;
    FillQuery(SearchObject->QuerySettings);
    // A refused search completes at once, so the subscription is removed and the script gets its
    // callback, with an empty list if nothing was found.
    if (!Sessions->FindSessions(0, SearchObject))
        OnCompleted(false);
}

// Dedicated and Listen each add their own filter, and another type adds neither. The empty and
// secure filters are independent of the type and can be combined with it.
void UQuillonFindSession::FillQuery(FOnlineSearchSettings& Query) const
{
    if (ServerType == ESteamSessionFindType::Dedicated)
        Query.Set("DEDICATEDONLY", int32(1), EOnlineComparisonOp::Equals);
    else if (ServerType == ESteamSessionFindType::Listen)
        Query.Set(SEARCH_PRESENCE, true, EOnlineComparisonOp::Equals);
    if (bEmptyServersOnly)
        Query.Set("EMPTYONLY", int32(1), EOnlineComparisonOp::Equals);
    if (bSecureServersOnly)
        Query.Set("SECUREONLY", int32(1), EOnlineComparisonOp::Equals);
    QuillonSession::WriteSearchSettings(Query, SearchSettings);
}

void UQuillonFindSession::OnCompleted(bool /*bSuccessful*/)
{
    const IOnlineSessionPtr Sessions = QuillonSession::GetSessionInterface();
    if (!Sessions)
    {
        SetReadyToDestroy();
        return;
    }
    Sessions->ClearOnFindSessionsCompleteDelegate_Handle(FindCompleteHandle);
    std::vector<FSteamSessionResult> Results;
    // Results are taken from the search object whatever the success flag says, in the order the
    // engine stored them.
    if (SearchObject)
        for (const FOnlineSessionSearchResult& Found : SearchObject->SearchResults)
            Results.push_back(TakeResult(Found));
    OnCallback.Broadcast(Results);
    SetReadyToDestroy();
}

// Works on a copy, so the engine's search object stays as it was. The adjusted copy is both kept
// in SessionSearchResults and placed in the script's result, so the two agree.
FSteamSessionResult UQuillonFindSession::TakeResult(const FOnlineSessionSearchResult& Found)
{
    FSteamSessionResult Result;
    for (const auto& [Name, Setting] : Found.Session.SessionSettings.Settings)
        Result.SessionSettings.push_back(QuillonSession::FromEngineSetting(Name, Setting));

    FOnlineSessionSearchResult Copy = Found;
    FString OwningName;
    // The host's advertised name replaces the engine's owner name only when it is present and not
    // empty; sessions without the setting keep the engine's name.
    if (Found.Session.SessionSettings.Get(QuillonSession::OwningNameKey, OwningName) && !OwningName.empty())
        Copy.Session.OwningUserName = OwningName;
    // LAN finds keep the count they came with. The id is read only from a valid result, and a
    // fixed text stands in for it otherwise.
    if (!bUseLAN)
        QuillonSession::TakeOpenPlacesFromLobby(Copy, Found.IsValid() ? Found.GetSessionIdStr() : FString("InvalidSession"));
    // The peer's name is an argument of the message, never part of its format.
    FScriptMessages::Report(Printf("Found a session (%s). Ping is %d", Copy.Session.OwningUserName.c_str(), Copy.PingInMs),
                            ELogVerbosity::Log);

    SessionSearchResults.push_back(Copy);
    Result.Result.OnlineResult = Copy;
    return Result;
}
