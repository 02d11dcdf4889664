// The functions of UUserStats that adapt Steam's answer rather than forward it.
#include "SteamImageTexture.h"
#include "UserStats.h"
#include "UserStatsForms.h"
#include "QuillonBuffers.h"
#include <array>

using QuillonSteam::Call;

namespace
{
// One day's value per element, HistoryDays of them, in Steam's order; the days Steam fills.
template <typename TSteam, typename TScript>
int32 ReadHistory(int32 (ISteamUserStats::*Form)(const char*, TSteam*, uint32), const FString& StatName,
                  int32 HistoryDays, std::vector<TScript>& Data)
{
    // Cleared before the guard, so a missing interface or a HistoryDays below 1 gives an empty
    // Data along with the 0.
    Data.clear();
    ISteamUserStats* Stats = SteamUserStats();
    if (!Stats || HistoryDays < 1)
        return 0;
    std::vector<TSteam> Days = QuillonBuffers::ZeroFilled<TSteam>(HistoryDays);
    // Steam takes the buffer's size in bytes, not in days: seven elements of an eight-byte TSteam
    // are passed as 56.
    const int32 Filled =
        (Stats->*Form)(StatName.c_str(), Days.data(), static_cast<uint32>(Days.size() * sizeof(TSteam)));
    Data.reserve(Days.size());
    // Each element is converted, also those past Filled, so Data can be longer than the returned
    // count. A caller needs that count to tell real days from zero padding.
    for (TSteam Day : Days)
        Data.push_back(QuillonSteam::FromSteam<TScript>(Day));
    return Filled;
}

// Ask(Stats, NameBuffer, NameBufferSize, Percent, bAchieved) is one step of Steam's walk.
template <typename FAsk>
int32 ReadAchievedInfo(FString& Name, float& Percent, bool& bAchieved, FAsk&& Ask)
{
    Name.clear();
    Percent = 0.0f;
    bAchieved = false;
    ISteamUserStats* Stats = SteamUserStats();
    if (!Stats)
        return 0;
    std::array<char, k_cchStatNameMax> Buffer{};
    // Steam writes Percent and bAchieved straight into the caller's variables, while the name goes
    // through the local buffer. The buffer starts zeroed, so it reads as an empty name if Steam
    // writes nothing.
    const int32 Iterator = Ask(*Stats, Buffer.data(), static_cast<uint32>(Buffer.size()), &Percent, &bAchieved);
    Name = QuillonSteam::FromSteamBuffer(Buffer.data(), Buffer.size());
    return Iterator;
}
}  // namespace

FString UUserStats::GetAchievementDisplayAttribute(const FString& Name, const FString& Key)
{
    if (Name.empty() || Key.empty())
        return FString();
    return Call<FString>(&ISteamUserStats::GetAchievementDisplayAttribute, Name, Key);
}

UTexture2D* UUserStats::GetAchievementIcon(const FString& Name)
{
    ISteamUserStats* Stats = SteamUserStats();
    // The image handle from Steam is turned into a texture on each call; without the interface the
    // result is null.
    return Stats ? QuillonSteam::ImageToTexture(Stats->GetAchievementIcon(Name.c_str())) : nullptr;
}

bool UUserStats::GetDownloadedLeaderboardEntry(FSteamLeaderboardEntries LeaderboardEntries, int32 Index,
                                               FSteamLeaderboardEntry& LeaderboardEntry,
                                               const std::vector<int32>& Details, std::vector<int32>& outDetails)
{
    LeaderboardEntry = FSteamLeaderboardEntry();
    outDetails.clear();
    ISteamUserStats* Stats = SteamUserStats();
    if (!Stats)
        return false;
    // Only the length of Details counts, its values are not read. With three elements in Details,
    // Steam may write up to three ints, and outDetails keeps three elements even when the read
    // fails.
    outDetails.assign(Details.size(), 0);
    LeaderboardEntry_t Entry{};
    const bool bRead = Stats->GetDownloadedLeaderboardEntry(LeaderboardEntries.Value, Index, &Entry, outDetails.data(),
                                                            static_cast<int>(outDetails.size()));
    // A failed read leaves the default entry set above, not a half-filled record.
    if (bRead)
        LeaderboardEntry = FSteamLeaderboardEntry::FromRecord(Entry);
    return bRead;
}

bool UUserStats::GetGlobalStatInt(const FString& StatName, int32& Data)
{
    Data = 0;
    // The chosen form writes an int64 while Data is an int32, so Call has to bridge the two
    // widths.
    return Call<bool>(UserStatsForms::GetGlobalStatInt, StatName, Data);
}

bool UUserStats::GetGlobalStatFloat(const FString& StatName, float& Data)
{
    Data = 0.0f;
    return Call<bool>(UserStatsForms::GetGlobalStatFloat, StatName, Data);
}

int32 UUserStats::GetGlobalStatHistoryInt(const FString& StatName, int32 HistoryDays, std::vector<int32>& Data)
{
    // The form's signature makes TSteam int64 and Data makes TScript int32, so each day is
    // narrowed by FromSteam.
    return ReadHistory(UserStatsForms::GetGlobalStatHistoryInt, StatName, HistoryDays, Data);
}

int32 UUserStats::GetGlobalStatHistoryFloat(const FString& StatName, int32 HistoryDays, std::vector<float>& Data)
{
    return ReadHistory(UserStatsForms::GetGlobalStatHistoryFloat, StatName, HistoryDays, Data);
}

int32 UUserStats::GetMostAchievedAchievementInfo(FString& Name, float& Percent, bool& bAchieved)
{
    // This starts the walk; its return value is the IteratorPrevious for
    // GetNextMostAchievedAchievementInfo.
    return ReadAchievedInfo(Name, Percent, bAchieved, [](ISteamUserStats& Stats, auto... Outs) {
        return Stats.GetMostAchievedAchievementInfo(Outs...);
    });
}

int32 UUserStats::GetNextMostAchievedAchievementInfo(int32 IteratorPrevious, FString& Name, float& Percent,
                                                     bool& bAchieved)
{
    // The iterator is captured by value and put ahead of the outputs that ReadAchievedInfo
    // supplies, which lets both steps share one body.
    return ReadAchievedInfo(Name, Percent, bAchieved, [IteratorPrevious](ISteamUserStats& Stats, auto... Outs) {
        return Stats.GetNextMostAchievedAchievementInfo(IteratorPrevious, Outs...);
    });
}
