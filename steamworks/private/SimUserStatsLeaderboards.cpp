/*
 * Simulates leaderboards: finding or creating them, reading their properties, downloading entries,
 * uploading scores and attaching UGC. A caller first gets a board handle by name, then passes it
 * to the other methods. Entries are stored unsorted, and Ranked works out the order whenever a
 * rank is needed. A download copies the chosen entries into Downloads under a new handle, and
 * GetDownloadedLeaderboardEntry reads that copy, so later uploads do not alter it.
 */
#include "SimFriendsLookup.h"
#include "SimUserStats.h"
#include "SteamUserStatsRecords.h"
#include <algorithm>
#include <cstring>

namespace
{
// Handle 0 never matches, since failed lookups hand it out as "no leaderboard". The pointer refers
// into Leaderboards, so do not keep it while boards are being added.
FSteamSimLeaderboard* FindBoard(FSteamSimState& State, SteamLeaderboard_t Handle)
{
    for (FSteamSimLeaderboard& Board : State.UserStats.Leaderboards)
        if (Handle != 0 && Board.Handle == Handle)
            return &Board;
    return nullptr;
}

// The match is exact, including case. FindOrCreateLeaderboard looks here before it adds a board,
// which keeps the names it creates unique.
FSteamSimLeaderboard* FindBoardByName(FSteamSimState& State, const std::string& Name)
{
    for (FSteamSimLeaderboard& Board : State.UserStats.Leaderboards)
        if (Board.Name == Name)
            return &Board;
    return nullptr;
}

// The length is counted in bytes, not characters, and a name of exactly k_cchLeaderboardNameMax
// bytes is already refused.
bool ValidBoardName(const std::string& Name)
{
    return !Name.empty() && Name.size() < static_cast<size_t>(k_cchLeaderboardNameMax);
}

// Whether A ranks above B on Board; ties keep the order the entries were made in.
bool RanksAbove(const FSteamSimLeaderboard& Board, std::int32_t A, std::int32_t B)
{
    // The comparison is strict, so neither of two equal scores ranks above the other. stable_sort
    // needs this, and it also makes keep-best ignore a repeated score. Any sort method other than
    // ascending counts as descending.
    return Board.SortMethod == k_ELeaderboardSortMethodAscending ? A < B : A > B;
}

// The entries best first.
std::vector<const FSteamSimLeaderboardEntry*> Ranked(const FSteamSimLeaderboard& Board)
{
    std::vector<const FSteamSimLeaderboardEntry*> Order;
    // The pointers refer into Board.Entries, so the result must be used before an entry is added
    // or removed.
    for (const FSteamSimLeaderboardEntry& Entry : Board.Entries)
        Order.push_back(&Entry);
    std::stable_sort(Order.begin(), Order.end(), [&](const auto* A, const auto* B) {
        return RanksAbove(Board, A->Score, B->Score);
    });
    return Order;
}

// The user's rank from 1, or 0 without an entry.
int RankOf(const FSteamSimLeaderboard& Board, CSteamID User)
{
    // Tied users still get different ranks: scores 95, 95 and 120 on an ascending board rank 1, 2
    // and 3.
    const std::vector<const FSteamSimLeaderboardEntry*> Order = Ranked(Board);
    for (size_t Index = 0; Index < Order.size(); ++Index)
        if (Order[Index]->User == User)
            return static_cast<int>(Index) + 1;
    return 0;
}

// Returns a pointer the caller may write through. Uploads add an entry only when this finds none,
// which keeps them to one entry per user.
FSteamSimLeaderboardEntry* EntryOf(FSteamSimLeaderboard& Board, CSteamID User)
{
    for (FSteamSimLeaderboardEntry& Entry : Board.Entries)
        if (Entry.User == User)
            return &Entry;
    return nullptr;
}

// Keeps the ranked entries that Keep(rank, entry) accepts as a new download.
template <class FKeep>
LeaderboardScoresDownloaded_t Snapshot(FSteamSimState& State, const FSteamSimLeaderboard& Board, FKeep&& Keep)
{
    FSteamSimDownloadedEntries Download;
    const std::vector<const FSteamSimLeaderboardEntry*> Order = Ranked(Board);
    for (size_t Index = 0; Index < Order.size(); ++Index)
    {
        const FSteamSimLeaderboardEntry& Entry = *Order[Index];
        // The rank counts the whole board, not the download: if a filter keeps the first and third
        // entries, they still carry ranks 1 and 3.
        const int Rank = static_cast<int>(Index) + 1;
        if (!Keep(Rank, Entry))
            continue;
        Download.Entries.push_back(
            {Entry.User, Rank, Entry.Score, static_cast<std::int32_t>(Entry.Details.size()), Entry.UGC});
        // Details is parallel to Entries, so both must grow together;
        // GetDownloadedLeaderboardEntry uses one index for the two.
        Download.Details.push_back(Entry.Details);
    }
    FSteamSimUserStatsState& Stats = State.UserStats;
    const SteamLeaderboardEntries_t Handle = Stats.NextDownload++;
    // The count is taken before the move below, which leaves Download's contents unspecified.
    const std::int32_t Count = static_cast<std::int32_t>(Download.Entries.size());
    Stats.Downloads[Handle] = std::move(Download);
    return {Board.Handle, Handle, Count};
}

bool IsFriendOrSelf(FSteamSimState& State, CSteamID User)
{
    // The local user counts without needing a persona or a friend flag.
    if (User == State.User.SteamID)
        return true;
    const FSteamSimPersona* Persona = FindSimPersona(State, User);
    // Only the flag for an established friendship counts; a persona known through some other
    // relation is not enough.
    return Persona && (Persona->FriendFlags & k_EFriendFlagImmediate) != 0;
}

bool BetterOrNew(const FSteamSimLeaderboard& Board, const FSteamSimLeaderboardEntry* Entry, std::int32_t Score)
{
    return !Entry || RanksAbove(Board, Score, Entry->Score);
}
}

SteamAPICall_t FSimUserStats::FindOrCreateLeaderboard(const char* Name, ELeaderboardSortMethod SortMethod,
                                                      ELeaderboardDisplayType DisplayType)
{
    return Answer<SteamAPICall_t>(
        "FindOrCreateLeaderboard",
        [&](FSteamSimCore& Core) {
            const std::string Board = SimName(Name);
            // An unfit name still completes as a call result, with handle 0 and the found flag 0,
            // and no board is created.
            if (!ValidBoardName(Board))
                return Core.Calls.Start(LeaderboardFindResult_t{0, 0});
            FSteamSimLeaderboard* Found = FindBoardByName(Core.State, Board);
            // The sort method and display type apply only to a new board; an existing one keeps
            // its own, whatever the caller passes.
            if (!Found)
            {
                FSteamSimUserStatsState& Stats = Core.State.UserStats;
                Found = &Stats.Leaderboards.emplace_back();
                Found->Handle = Stats.NextLeaderboard++;
                Found->Name = Board;
                Found->SortMethod = SortMethod;
                Found->DisplayType = DisplayType;
            }
            return Core.Calls.Start(LeaderboardFindResult_t{Found->Handle, 1});
        },
        Name, SortMethod, DisplayType);
}

SteamAPICall_t FSimUserStats::FindLeaderboard(const char* Name)
{
    return Answer<SteamAPICall_t>(
        "FindLeaderboard",
        [&](FSteamSimCore& Core) {
            const FSteamSimLeaderboard* Found = FindBoardByName(Core.State, SimName(Name));
            // Unlike FindOrCreateLeaderboard, this leaves the list of boards unchanged when the
            // name is not found.
            return Core.Calls.Start(LeaderboardFindResult_t{Found ? Found->Handle : 0, Found ? std::uint8_t(1) : std::uint8_t(0)});
        },
        Name);
}

template <class T, class TFallback, class FGet>
T FSimUserStats::BoardAnswer(const char* Method, SteamLeaderboard_t Leaderboard, TFallback Fallback, FGet&& Get)
{
    // T is the type the API returns and TFallback the type the lambda yields. They differ for
    // names, where the lambda passes on a std::string copy and not a pointer into the board. The
    // template is defined in this source file, so only code here can instantiate it.
    return Answer<T>(
        Method,
        [&](FSteamSimCore& Core) -> TFallback {
            const FSteamSimLeaderboard* Board = FindBoard(Core.State, Leaderboard);
            return Board ? TFallback(Get(*Board)) : Fallback;
        },
        Leaderboard);
}

const char* FSimUserStats::GetLeaderboardName(SteamLeaderboard_t Leaderboard)
{
    // The fallback must be a std::string object: a bare literal would make TFallback a const
    // char*, to which Board.Name does not convert.
    return BoardAnswer<const char*>("GetLeaderboardName", Leaderboard, std::string(),
                                    [](const FSteamSimLeaderboard& Board) { return Board.Name; });
}

int FSimUserStats::GetLeaderboardEntryCount(SteamLeaderboard_t Leaderboard)
{
    return BoardAnswer<int>("GetLeaderboardEntryCount", Leaderboard, 0,
                       [](const FSteamSimLeaderboard& Board) { return SimCount(Board.Entries); });
}

ELeaderboardSortMethod FSimUserStats::GetLeaderboardSortMethod(SteamLeaderboard_t Leaderboard)
{
    return BoardAnswer<ELeaderboardSortMethod>("GetLeaderboardSortMethod", Leaderboard, k_ELeaderboardSortMethodNone,
                       [](const FSteamSimLeaderboard& Board) { return Board.SortMethod; });
}

ELeaderboardDisplayType FSimUserStats::GetLeaderboardDisplayType(SteamLeaderboard_t Leaderboard)
{
    return BoardAnswer<ELeaderboardDisplayType>("GetLeaderboardDisplayType", Leaderboard, k_ELeaderboardDisplayTypeNone,
                       [](const FSteamSimLeaderboard& Board) { return Board.DisplayType; });
}

// An unknown leaderboard completes with no leaderboard and no entries.
SteamAPICall_t FSimUserStats::DownloadLeaderboardEntries(SteamLeaderboard_t Leaderboard,
                                                         ELeaderboardDataRequest Request, int RangeStart, int RangeEnd)
{
    return Answer<SteamAPICall_t>(
        "DownloadLeaderboardEntries",
        [&](FSteamSimCore& Core) {
            const FSteamSimLeaderboard* Board = FindBoard(Core.State, Leaderboard);
            if (!Board)
                return Core.Calls.Start(LeaderboardScoresDownloaded_t{0, 0, 0});
            // The rank is computed once, before the filter runs over each entry. It is 0 when the
            // local user has no entry.
            const int UserRank = RankOf(*Board, Core.State.User.SteamID);
            return Core.Calls.Start(Snapshot(Core.State, *Board, [&](int Rank, const FSteamSimLeaderboardEntry& Entry) {
                switch (Request)
                {
                case k_ELeaderboardDataRequestGlobal:
                    // Both ends are included and ranks start at 1, so the range 1 to 2 on the
                    // default "Fastest Run" gives Ash and Birch.
                    return Rank >= RangeStart && Rank <= RangeEnd;
                case k_ELeaderboardDataRequestGlobalAroundUser:
                    // The range is an offset from the user's own rank: at rank 5, -2 to 1 selects
                    // ranks 3 to 6. Offsets that reach past either end just match fewer entries.
                    // The sum is done in 64 bits because a large offset could overflow an int.
                    // Without an entry of their own the user gets an empty download.
                    return UserRank != 0 && Rank >= std::int64_t(UserRank) + RangeStart &&
                           Rank <= std::int64_t(UserRank) + RangeEnd;
                case k_ELeaderboardDataRequestFriends:
                    // RangeStart and RangeEnd play no part in a friends request.
                    return IsFriendOrSelf(Core.State, Entry.User);
                default:
                    // An unknown request type still completes, with the board's handle and no
                    // entries.
                    return false;
                }
            }));
        },
        Leaderboard, Request, RangeStart, RangeEnd);
}

SteamAPICall_t FSimUserStats::DownloadLeaderboardEntriesForUsers(SteamLeaderboard_t Leaderboard, CSteamID* Users,
                                                                 int UserCount)
{
    // A null list or a negative count becomes an empty list here, so the pointer range built from
    // it below is valid.
    const FSimIdList Listed{Users, Users ? std::max(UserCount, 0) : 0};
    return Answer<SteamAPICall_t>(
        "DownloadLeaderboardEntriesForUsers",
        [&](FSteamSimCore& Core) {
            const FSteamSimLeaderboard* Board = FindBoard(Core.State, Leaderboard);
            if (!Board)
                return Core.Calls.Start(LeaderboardScoresDownloaded_t{0, 0, 0});
            const std::vector<CSteamID> Asked(Listed.Items, Listed.Items + Listed.Count);
            return Core.Calls.Start(Snapshot(Core.State, *Board, [&](int, const FSteamSimLeaderboardEntry& Entry) {
                // Rows come out in rank order, not in the order asked for. Users without an entry
                // are left out, and an id listed twice gives one row.
                return SimContains(Asked, Entry.User);
            }));
        },
        Leaderboard, Listed, UserCount);
}

bool FSimUserStats::GetDownloadedLeaderboardEntry(SteamLeaderboardEntries_t Entries, int Index,
                                                  LeaderboardEntry_t* Entry, std::int32_t* Details, int DetailsMax)
{
    return Answer<bool>(
        "GetDownloadedLeaderboardEntry",
        [&](FSteamSimCore& Core) {
            const auto& Downloads = Core.State.UserStats.Downloads;
            auto It = Downloads.find(Entries);
            // An unknown download and an index out of range fail before any output is written.
            if (It == Downloads.end() || !SimFindAt(It->second.Entries, Index))
                return false;
            SimWrite(Entry, It->second.Entries[static_cast<size_t>(Index)]);
            const std::vector<std::int32_t>& Values = It->second.Details[static_cast<size_t>(Index)];
            // At most DetailsMax values are copied, and a negative limit counts as 0. For details
            // 3, 1, 4 and a limit of 2 the caller gets 3 and 1, while the entry still reports 3
            // values, which reveals the cut.
            const size_t Copied = std::min(Values.size(), static_cast<size_t>(std::max(DetailsMax, 0)));
            if (Details && Copied > 0)
                std::memcpy(Details, Values.data(), Copied * sizeof(std::int32_t));
            return true;
        },
        Entries, Index, Entry, Details, DetailsMax);
}

// The local user's entry. Keep-best leaves a score that does not rank higher alone; more detail
// values than an entry keeps fail the upload.
SteamAPICall_t FSimUserStats::UploadLeaderboardScore(SteamLeaderboard_t Leaderboard,
                                                     ELeaderboardUploadScoreMethod Method, std::int32_t Score,
                                                     const std::int32_t* Details, int DetailCount)
{
    return Answer<SteamAPICall_t>(
        "UploadLeaderboardScore",
        [&](FSteamSimCore& Core) {
            FSteamSimLeaderboard* Board = FindBoard(Core.State, Leaderboard);
            // A null Details pointer is accepted only together with a count of 0.
            const bool bValidDetails =
                DetailCount >= 0 && DetailCount <= k_cLeaderboardDetailsMax && (Details || DetailCount == 0);
            const bool bValidMethod = Method == k_ELeaderboardUploadScoreMethodKeepBest ||
                                      Method == k_ELeaderboardUploadScoreMethodForceUpdate;
            // A refused upload changes nothing. Its record has success 0 and repeats the requested
            // handle and score, so the caller can match it.
            if (!Board || !bValidDetails || !bValidMethod)
                return Core.Calls.Start(LeaderboardScoreUploaded_t{0, Leaderboard, Score, 0, 0, 0});
            const CSteamID User = Core.State.User.SteamID;
            // The old rank has to be read before the entry changes. On the default "Fastest Run",
            // a first upload of 100 gives rank 2 with previous rank 0, and a following 90 gives
            // rank 1 with previous rank 2.
            const int Previous = RankOf(*Board, User);
            FSteamSimLeaderboardEntry* Entry = EntryOf(*Board, User);
            // A forced update replaces even a better score; keep-best needs no existing entry or a
            // strictly better score.
            const bool bChange =
                Method == k_ELeaderboardUploadScoreMethodForceUpdate || BetterOrNew(*Board, Entry, Score);
            if (bChange)
            {
                if (!Entry)
                {
                    // New entries go to the end, so on a tie they rank below those already there.
                    // Growing the list may move its elements, but no older entry pointer is in use
                    // at this point.
                    Entry = &Board->Entries.emplace_back();
                    Entry->User = User;
                }
                Entry->Score = Score;
                // The old details are replaced as a whole, so an accepted upload with a count of 0
                // clears them. UGC attached to the entry stays.
                Entry->Details.assign(Details, Details + DetailCount);
            }
            // Success is 1 even if keep-best left the old score in place; the changed flag tells
            // the two apart. Score is the uploaded value, not necessarily the one kept.
            return Core.Calls.Start(LeaderboardScoreUploaded_t{1, Board->Handle, Score, bChange ? std::uint8_t(1) : std::uint8_t(0),
                                                               RankOf(*Board, User), Previous});
        },
        Leaderboard, Method, Score, FSimArray<std::int32_t>{Details, std::clamp(DetailCount, 0, k_cLeaderboardDetailsMax)},
        DetailCount);
}

// Attaching needs the local user's entry; without one Steam refuses with the leaderboard named.
SteamAPICall_t FSimUserStats::AttachLeaderboardUGC(SteamLeaderboard_t Leaderboard, UGCHandle_t UGC)
{
    return Answer<SteamAPICall_t>(
        "AttachLeaderboardUGC",
        [&](FSteamSimCore& Core) {
            FSteamSimLeaderboard* Board = FindBoard(Core.State, Leaderboard);
            if (!Board)
                return Core.Calls.Start(LeaderboardUGCSet_t{k_EResultFail, 0});
            FSteamSimLeaderboardEntry* Entry = EntryOf(*Board, Core.State.User.SteamID);
            if (!Entry)
                return Core.Calls.Start(LeaderboardUGCSet_t{k_EResultFail, Board->Handle});
            // This replaces any handle attached before. Downloads already made keep the old one,
            // because they hold copies.
            Entry->UGC = UGC;
            return Core.Calls.Start(LeaderboardUGCSet_t{k_EResultOK, Board->Handle});
        },
        Leaderboard, UGC);
}
