/*
 * Stores a stat and an achievement, uploads one leaderboard score and collects what Steam answers.
 * Two paths start in Setup: StoreStats leads to the stored events, which fill Heard, while
 * FindLeaderboard leads to OnLeaderboardFound, which starts the upload that OnScoreUploaded hears
 * about. Tick waits in short steps until HasAllAnswers holds. AddLines reads the stat and the
 * achievement back afresh and adds the texts collected so far.
 */
#include "SampleSteamUserStats.h"
#include "UserStats.h"
#include "core/StringUtil.h"
#include "framework/GameInstance.h"
#include <chrono>
#include <thread>

namespace
{
const char* const Leaderboard = "High Score";
constexpr int32 SampleScore = 6000;

FString ResultName(ESteamResult Result)
{
    return StaticEnum<ESteamResult>()->GetNameStringByValue(int64(Result));
}
}

// What a script handling the stats events and the leaderboard calls would hold.
class UVelmorUserStatsListener : public UObject
{
    VCLASS(UVelmorUserStatsListener, UObject)
public:
    void OnStatsStored(const FUserStatsStored& Data)
    {
        Heard.push_back(Printf("stats stored for game %llu: %s", static_cast<unsigned long long>(Data.GameID.Value),
                               ResultName(Data.Result).c_str()));
    }

    void OnAchievementStored(const FUserAchievementStored& Data)
    {
        Heard.push_back("achievement stored: " + Data.AchievementName);
    }

    // The leaderboard is found first; the score goes up once its handle is known.
    void OnLeaderboardFound(const FLeaderboardFindResult& Data, bool bWasSuccessful)
    {
        // No upload follows without a leaderboard, so the score counts as answered here; otherwise
        // Tick would go on sleeping in every later frame.
        if (!bWasSuccessful)
        {
            Score = FString("leaderboard ") + Leaderboard + " not found";
            bScoreAnswered = true;
            return;
        }
        FOnLeaderboardScoreUploadedCallback Uploaded;
        Uploaded.BindUFunction(this, "OnScoreUploaded");
        // With KeepBest, a better score the user already has on the board stays in place.
        Stats->UploadLeaderboardScore(Uploaded, Data.SteamLeaderboard, ESteamLeaderboardUploadScoreMethod::KeepBest,
                                      SampleScore, {});
    }

    void OnScoreUploaded(const FLeaderboardScoreUploaded& Data, bool bWasSuccessful)
    {
        Score = bWasSuccessful ? Printf("leaderboard %s: score %d uploaded, rank %d", Leaderboard, Data.Score,
                                        Data.GlobalRankNew)
                               : Printf("leaderboard %s: upload failed", Leaderboard);
        // Set after a failed upload too: the flag says that an answer came, not that it was a good
        // one.
        bScoreAnswered = true;
    }

    // Two entries are expected, one for the stored stats and one for the achievement. With only
    // the first in, the size is 1 and the wait goes on. Entries are counted, not told apart by
    // kind.
    bool HasAllAnswers() const { return Heard.size() >= 2 && bScoreAnswered; }

    // Set before the leaderboard search starts, as OnLeaderboardFound uploads through it.
    UUserStats* Stats = nullptr;
    std::vector<FString> Heard;
    bool bScoreAnswered = false;
    FString Score = FString("leaderboard ") + Leaderboard + ": no score uploaded yet";
};

// Setup and OnLeaderboardFound bind by these names, so the strings must stay the same in both
// places.
VCLASS_REFLECT(UVelmorUserStatsListener, "/Script/Velmor")
{
    B.Function("OnStatsStored", &UVelmorUserStatsListener::OnStatsStored, {"Data"});
    B.Function("OnAchievementStored", &UVelmorUserStatsListener::OnAchievementStored, {"Data"});
    B.Function("OnLeaderboardFound", &UVelmorUserStatsListener::OnLeaderboardFound, {"Data", "bWasSuccessful"});
    B.Function("OnScoreUploaded", &UVelmorUserStatsListener::OnScoreUploaded, {"Data", "bWasSuccessful"});
}

FSteamUserStatsSample::~FSteamUserStatsSample()
{
    if (Listener)
        Listener->RemoveFromRoot();
}

bool FSteamUserStatsSample::Setup(UGameInstance* GameInstance, FString& OutError)
{
    UUserStats* Stats = GameInstance->GetSubsystem<UUserStats>();
    if (!Stats)
    {
        OutError = "the UserStats subsystem is not there";
        return false;
    }
    Listener = NewObject<UVelmorUserStatsListener>();
    Listener->AddToRoot();
    Listener->Stats = Stats;
    // Both events are bound before StoreStats runs, so an early answer is not missed.
    Stats->UserStatsStored.AddUniqueUFunction(Listener, "OnStatsStored");
    Stats->UserAchievementStored.AddUniqueUFunction(Listener, "OnAchievementStored");

    // The chain stops at the first refusal, so StoreStats runs only when both values were
    // accepted. The two set calls change local values; StoreStats is what sends them to Steam.
    const bool bStored = Stats->SetStatInt("Steps", 100) && Stats->SetAchievement("FIRST_STEPS") && Stats->StoreStats();
    if (!bStored)
    {
        // Listener stays set on this path, and the destructor unroots it.
        OutError = "Steam refused the sample's stats";
        return false;
    }
    FOnLeaderboardFindResultCallback Found;
    Found.BindUFunction(Listener, "OnLeaderboardFound");
    Stats->FindLeaderboard(Found, Leaderboard);
    return true;
}

void FSteamUserStatsSample::Tick() const
{
    if (Listener && !Listener->HasAllAnswers())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void FSteamUserStatsSample::AddLines(std::vector<FString>& Lines) const
{
    // Listener is null until Setup has found the subsystem; no lines are added then.
    if (!Listener)
        return;
    int32 Steps = 0;
    bool bAchieved = false;
    Listener->Stats->GetStatInt("Steps", Steps);
    Listener->Stats->GetAchievement("FIRST_STEPS", bAchieved);
    Lines.push_back(Printf("stats: Steps=%d, FIRST_STEPS %s", Steps, bAchieved ? "unlocked" : "locked"));
    if (Listener->Heard.empty())
        Lines.push_back("no stats stored yet");
    for (const FString& Heard : Listener->Heard)
        Lines.push_back(Heard);
    Lines.push_back(Listener->Score);
}
