#pragma once
// What the engine's online sessions are made of: a session's settings with its keyed values and
// how each is advertised, a hosted or found session, and a search with its keyed parameters and
// the results it collects.
#include "framework/UniqueNetIdRepl.h"
#include "online/OnlineKeyValue.h"
#include <memory>

// The session every game hosts unless it names another.
inline const FName NAME_GameSession("GameSession");
// The search parameter that asks for sessions advertised through presence.
#define SEARCH_PRESENCE FName("PRESENCESEARCH")

enum class EOnlineDataAdvertisementType : uint8
{
    DontAdvertise = 0,
    ViaPingOnly = 1,
    ViaOnlineService = 2,
    ViaOnlineServiceAndPing = 3,
};

// Search comparisons (EOnlineComparisonOp::Type, as scripts pass it as a byte).
namespace EOnlineComparisonOp
{
enum Type : uint8
{
    Equals = 0,
    NotEquals,
    GreaterThan,
    GreaterThanEquals,
    LessThan,
    LessThanEquals,
    Near,
    In,
    NotIn,
};
}

namespace EOnlineAsyncTaskState
{
enum Type : uint8
{
    NotStarted,
    InProgress,
    Done,
    Failed,
};
}

enum class EOnlineSessionState : uint8
{
    NoSession,
    Creating,
    Pending,
    Starting,
    InProgress,
    Ending,
    Ended,
    Destroying,
};

struct FOnlineSessionSetting
{
    FVariantData Data;
    EOnlineDataAdvertisementType AdvertisementType = EOnlineDataAdvertisementType::DontAdvertise;
    int32 ID = -1;
    bool operator==(const FOnlineSessionSetting&) const = default;
};

using FSessionSettings = TOnlineKeyedList<FOnlineSessionSetting>;

class FOnlineSessionSettings
{
public:
    int32 NumPublicConnections = 0;
    int32 NumPrivateConnections = 0;
    bool bShouldAdvertise = false;
    bool bAllowJoinInProgress = false;
    bool bIsLANMatch = false;
    bool bIsDedicated = false;
    bool bUsesStats = false;
    bool bAllowInvites = false;
    bool bUsesPresence = false;
    bool bAllowJoinViaPresence = false;
    bool bAllowJoinViaPresenceFriendsOnly = false;
    bool bAntiCheatProtected = false;
    bool bUseLobbiesIfAvailable = false;
    bool bUseLobbiesVoiceChatIfAvailable = false;
    int32 BuildUniqueId = 0;
    FSessionSettings Settings;

    // Writes a keyed value: a new name is added with this advertisement and id; an existing one
    // takes all three.
    template <typename T>
    void Set(FName Key, const T& Value, EOnlineDataAdvertisementType Type, int32 ID = -1)
    {
        Settings.Add(Key, FOnlineSessionSetting{FVariantData(Value), Type, ID});
    }
    // Writes the value only, keeping the advertisement and id of an existing name.
    void Set(FName Key, const FOnlineSessionSetting& Setting);
    template <typename T>
    bool Get(FName Key, T& Out) const
    {
        const FOnlineSessionSetting* Found = Settings.Find(Key);
        return Found && Found->Data.GetValue(Out);
    }
    bool Remove(FName Key) { return Settings.Remove(Key); }

    bool operator==(const FOnlineSessionSettings&) const = default;
};

// Where a session can be reached. Its id text is what other players look the session up by.
class FOnlineSessionInfo
{
public:
    FOnlineSessionInfo() = default;
    explicit FOnlineSessionInfo(FString InSessionId) : SessionId(std::move(InSessionId)) {}

    bool IsValid() const { return !SessionId.empty(); }
    const FString& GetSessionIdString() const { return SessionId; }

private:
    FString SessionId;
};

class FOnlineSession
{
public:
    FUniqueNetIdRepl OwningUserId;
    FString OwningUserName;
    FOnlineSessionSettings SessionSettings;
    std::shared_ptr<FOnlineSessionInfo> SessionInfo;
    int32 NumOpenPrivateConnections = 0;
    int32 NumOpenPublicConnections = 0;

    // The id text, or empty when the session has no valid session info.
    FString GetSessionIdStr() const;
    // The same session info object, not only equal info.
    bool operator==(const FOnlineSession&) const = default;
};

// A session this process hosts or has joined, under its name.
class FNamedOnlineSession : public FOnlineSession
{
public:
    FName SessionName;
    int32 HostingPlayerNum = 0;
    EOnlineSessionState SessionState = EOnlineSessionState::NoSession;
    std::vector<FUniqueNetIdRepl> RegisteredPlayers;
};

class FOnlineSessionSearchResult
{
public:
    FOnlineSession Session;
    int32 PingInMs = 9999;

    bool IsValid() const { return Session.SessionInfo && Session.SessionInfo->IsValid(); }
    FString GetSessionIdStr() const { return Session.GetSessionIdStr(); }
    bool operator==(const FOnlineSessionSearchResult&) const = default;
};

struct FOnlineSessionSearchParam
{
    FVariantData Data;
    EOnlineComparisonOp::Type ComparisonOp = EOnlineComparisonOp::Equals;
    int32 ID = -1;
    bool operator==(const FOnlineSessionSearchParam&) const = default;
};

using FSearchParams = TOnlineKeyedList<FOnlineSessionSearchParam>;

class FOnlineSearchSettings
{
public:
    FSearchParams SearchParams;

    // One parameter per name: setting a name again replaces its value and comparison.
    template <typename T>
    void Set(FName Key, const T& Value, EOnlineComparisonOp::Type ComparisonOp, int32 ID = -1)
    {
        SearchParams.Add(Key, FOnlineSessionSearchParam{FVariantData(Value), ComparisonOp, ID});
    }
    template <typename T>
    bool Get(FName Key, T& Out) const
    {
        const FOnlineSessionSearchParam* Found = SearchParams.Find(Key);
        return Found && Found->Data.GetValue(Out);
    }
};

// A search, shared with the session interface while it runs: the interface fills the results.
class FOnlineSessionSearch
{
public:
    int32 MaxSearchResults = 1;
    bool bIsLanQuery = false;
    int32 PingBucketSize = 0;
    float TimeoutInSeconds = 0.0f;
    FOnlineSearchSettings QuerySettings;
    std::vector<FOnlineSessionSearchResult> SearchResults;
    EOnlineAsyncTaskState::Type SearchState = EOnlineAsyncTaskState::NotStarted;
};
