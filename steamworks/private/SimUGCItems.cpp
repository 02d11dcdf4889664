/*
 * Keeps the rules of the simulated Workshop as free functions over FSteamSimUGCState, so the
 * publishing and query methods of FSimUGC share one model. A query's path is RunSimUGCQuery, which
 * picks ids through Matches, then SimUGCResultID, which gives an id out once the send has
 * completed, then WriteSimUGCDetails, which turns the item into Steam's record. An update's path
 * is FindOpenSimUGCUpdate and then ApplySimUGCUpdate, which closes the update and copies its
 * recorded changes into the item. Queries store ids and not items, so an item's contents are
 * looked up when they are read.
 */
#include "SimUGCItems.h"
#include "SimFriendsLookup.h"
#include <algorithm>
#include <cstring>

namespace
{

// The two times follow from the id, so the same id gives the same times on each run. Id 2000001
// leaves 1 after the modulo: created at 1690003600, updated one day later at 1690090000.
FSteamSimUGCItem DefaultItem(PublishedFileId_t ID, AppId_t App, CSteamID Owner, const char* Title,
                             std::vector<std::string> Tags)
{
    FSteamSimUGCItem Item;
    Item.ID = ID;
    Item.CreatorAppID = App;
    Item.ConsumerAppID = App;
    Item.Title = Title;
    Item.Owner = Owner;
    Item.TimeCreated = 1690000000 + static_cast<std::uint32_t>(ID % 1000) * 3600;
    Item.TimeUpdated = Item.TimeCreated + 86400;
    Item.bAcceptedForUse = true;
    Item.Tags = std::move(Tags);
    return Item;
}

bool HasTag(const FSteamSimUGCItem& Item, const std::string& Tag)
{
    return SimContains(Item.Tags, Tag);
}

// Exclusions are tested first, so an excluded tag rejects an item whatever else it carries. Groups
// are joined by "and", with at least one tag of each group needed. An empty group has no tag to
// find and so rejects the item.
bool MatchesTags(const FSteamSimUGCItem& Item, const FSteamSimUGCQuery& Query)
{
    for (const std::string& Tag : Query.ExcludedTags)
        if (HasTag(Item, Tag))
            return false;
    for (const std::vector<std::string>& Group : Query.RequiredTagGroups)
        if (std::none_of(Group.begin(), Group.end(), [&](const std::string& Tag) { return HasTag(Item, Tag); }))
            return false;
    // This return must come before the any_of below: any_of over an empty list is false, so a
    // match-any query without required tags would otherwise find nothing.
    if (Query.RequiredTags.empty())
        return true;
    auto Has = [&](const std::string& Tag) { return HasTag(Item, Tag); };
    return Query.bMatchAnyTag ? std::any_of(Query.RequiredTags.begin(), Query.RequiredTags.end(), Has)
                              : std::all_of(Query.RequiredTags.begin(), Query.RequiredTags.end(), Has);
}

// Key and value are compared together as one pair. With no required pairs all_of is true, so the
// filter lets the item through.
bool MatchesKeyValueTags(const FSteamSimUGCItem& Item, const FSteamSimUGCQuery& Query)
{
    return std::all_of(Query.RequiredKeyValueTags.begin(), Query.RequiredKeyValueTags.end(),
                       [&](const FSteamSimKeyValueTag& Tag) { return SimContains(Item.KeyValueTags, Tag); });
}

// Items and collections are told apart; the other types only by "all".
bool MatchesType(const FSteamSimUGCItem& Item, EUGCMatchingUGCType Type)
{
    if (Type == k_EUGCMatchingUGCType_Collections)
        return Item.FileType == k_EWorkshopFileTypeCollection;
    if (Type == k_EUGCMatchingUGCType_Items)
        return Item.FileType != k_EWorkshopFileTypeCollection;
    return true;
}

bool Matches(const FSteamSimUGCItem& Item, AppId_t App, const FSteamSimUGCQuery& Query)
{
    if (Query.Kind == FSteamSimUGCQuery::EKind::User && Item.Owner.GetAccountID() != Query.Account)
        return false;
    // Published is the one user list with contents here; a user query for another list type
    // matches no items.
    if (Query.Kind == FSteamSimUGCQuery::EKind::User && Query.ListType != k_EUserUGCList_Published)
        return false;
    // Zero app ids are wildcards of two kinds: a zero consumer means the running app, a zero
    // creator means any creator.
    const AppId_t Consumer = Query.ConsumerAppID ? Query.ConsumerAppID : App;
    if (Item.ConsumerAppID != Consumer || (Query.CreatorAppID && Item.CreatorAppID != Query.CreatorAppID))
        return false;
    // A plain substring search of the title, and case counts: "Festival" finds "Lantern Festival
    // Map", "festival" does not. The description is not searched.
    if (!Query.SearchText.empty() && Item.Title.find(Query.SearchText) == std::string::npos)
        return false;
    return MatchesType(Item, Query.MatchingType) && MatchesTags(Item, Query) && MatchesKeyValueTags(Item, Query);
}

// Gives the comma-separated form of Steam's record: {"Map", "Night"} becomes "Map,Night", and no
// tags give an empty text.
std::string JoinTags(const std::vector<std::string>& Tags)
{
    std::string Text;
    for (size_t Index = 0; Index < Tags.size(); ++Index)
        Text += (Index ? "," : "") + Tags[Index];
    return Text;
}

// N is deduced from the array itself, so the size passed on cannot disagree with the field.
template <size_t N>
void CopyField(const std::string& Text, char (&Field)[N])
{
    CopySimText(Text, Field, static_cast<int>(N));
}

// A field that was never set on the update leaves the item's value alone, while one set to an
// empty text overwrites it. That difference is why the pending values are tested for presence and
// not for content.
void ApplyPending(const FSteamSimUGCUpdate& Update, FSteamSimUGCItem& Item)
{
    auto Apply = [](const auto& Pending, auto& Field) {
        if (Pending)
            Field = *Pending;
    };
    Apply(Update.Title, Item.Title);
    Apply(Update.Description, Item.Description);
    Apply(Update.Language, Item.Language);
    Apply(Update.Metadata, Item.Metadata);
    Apply(Update.Visibility, Item.Visibility);
    Apply(Update.Tags, Item.Tags);
    Apply(Update.ContentFolder, Item.ContentFolder);
    Apply(Update.PreviewFile, Item.PreviewURL);
    // The preview list has its own flag because an empty list is a valid edit: it means that all
    // previews were removed.
    if (Update.bPreviewsEdited)
        Item.Previews = Update.Previews;
}

// Removal runs before insertion, whatever order the caller recorded them in. Removing "players"
// and adding {"players", "8"} in one update turns {"players", "4"} into {"players", "8"}; the
// other order would drop the new pair too. Adding a key without removing it keeps the old pair
// beside the new one.
void ApplyKeyValueTags(const FSteamSimUGCUpdate& Update, FSteamSimUGCItem& Item)
{
    std::erase_if(Item.KeyValueTags,
                  [&](const FSteamSimKeyValueTag& Tag) { return SimContains(Update.RemovedKeys, Tag.first); });
    Item.KeyValueTags.insert(Item.KeyValueTags.end(), Update.AddedKeyValueTags.begin(), Update.AddedKeyValueTags.end());
}
}  // namespace

FSteamSimUGCState MakeDefaultSimWorkshop(AppId_t App, CSteamID User, CSteamID Author)
{
    FSteamSimUGCState Workshop;
    FSteamSimUGCItem Lanterns = DefaultItem(2000001, App, User, "Lantern Festival Map", {"Map", "Night"});
    Lanterns.Description = "A night market lit by a thousand lanterns.";
    Lanterns.Metadata = "{\"version\":3}";
    Lanterns.PreviewURL = "https://workshop.example/lanterns.png";
    Lanterns.FileName = "lanterns.map";
    Lanterns.FileSize = 48213;
    Lanterns.ContentSize = 48213;
    Lanterns.VotesUp = 120;
    Lanterns.VotesDown = 4;
    Lanterns.Score = 0.93f;
    Lanterns.KeyValueTags = {{"difficulty", "hard"}, {"players", "4"}};
    Lanterns.Previews = {{"https://workshop.example/lanterns-2.png", "lanterns-2.png", k_EItemPreviewType_Image},
                         {"dQw4w9WgXcQ", "", k_EItemPreviewType_YouTubeVideo}};
    Lanterns.Statistics = {{k_EItemStatistic_NumSubscriptions, 3120},
                           {k_EItemStatistic_NumSecondsPlayed, 3000000000ull}};
    // The list takes a copy, so the item must be filled in before this line; the local stays
    // usable for its id further down.
    Workshop.Items.push_back(Lanterns);

    FSteamSimUGCItem Knight = DefaultItem(2000002, App, Author, "Pixel Knight Skin", {"Skin"});
    Knight.Description = "Sixteen frames of shiny armour.";
    Knight.VotesUp = 45;
    Knight.Score = 0.81f;
    Knight.ContentSize = 1572864;
    Workshop.Items.push_back(Knight);
    // The user has the skin: subscribed and on disk.
    Workshop.Subscriptions.push_back(Knight.ID);
    // Size and time are taken from the item, so the installed copy starts out up to date. A later
    // ApplySimUGCUpdate moves the item's TimeUpdated and leaves this record as it is.
    Workshop.Installed[Knight.ID] = {false, false, Knight.ContentSize,
                                     SimUGCInstallFolder(App, Knight.ID),
                                     Knight.TimeUpdated};

    FSteamSimUGCItem Pack = DefaultItem(2000003, App, User, "Festival Pack", {"Map", "Skin"});
    Pack.FileType = k_EWorkshopFileTypeCollection;
    Pack.Children = {Lanterns.ID, Knight.ID};
    Workshop.Items.push_back(Pack);
    return Workshop;
}

// A relative path: app 10 and item 2000002 give "steamapps/workshop/content/10/2000002".
std::string SimUGCInstallFolder(AppId_t App, PublishedFileId_t ID)
{
    return "steamapps/workshop/content/" + std::to_string(App) + "/" + std::to_string(ID);
}

// The pointer leads into Workshop.Items, so don't keep it across a CreateItem or DeleteItem, which
// change that list.
FSteamSimUGCItem* FindSimUGCItem(FSteamSimUGCState& Workshop, PublishedFileId_t ID)
{
    for (FSteamSimUGCItem& Item : Workshop.Items)
        if (Item.ID == ID)
            return &Item;
    return nullptr;
}

FSteamSimUGCQuery* FindSimUGCQuery(FSteamSimUGCState& Workshop, UGCQueryHandle_t Handle)
{
    auto It = Workshop.Queries.find(Handle);
    return It == Workshop.Queries.end() ? nullptr : &It->second;
}

// Submitted updates stay in the map and are merely hidden here, which lets GetItemUpdateProgress
// still find them.
FSteamSimUGCUpdate* FindOpenSimUGCUpdate(FSteamSimUGCState& Workshop, UGCUpdateHandle_t Handle)
{
    auto It = Workshop.Updates.find(Handle);
    return It == Workshop.Updates.end() || It->second.bSubmitted ? nullptr : &It->second;
}

void RunSimUGCQuery(const FSteamSimUGCState& Workshop, AppId_t App, FSteamSimUGCQuery& Query)
{
    // A query can be sent more than once, so the ids of the last run must go first.
    Query.Results.clear();
    if (Query.Kind == FSteamSimUGCQuery::EKind::Details)
    {
        // A details query skips filters and paging: the ids come back in the caller's order, with
        // duplicates and unknown ids kept.
        Query.Results = Query.RequestedIDs;
        Query.TotalMatching = static_cast<std::uint32_t>(Query.Results.size());
        return;
    }
    std::vector<PublishedFileId_t> Matching;
    for (const FSteamSimUGCItem& Item : Workshop.Items)
        if (Matches(Item, App, Query))
            Matching.push_back(Item.ID);
    // The total is counted before paging, so it covers all pages, and it is set even when only the
    // total is wanted.
    Query.TotalMatching = static_cast<std::uint32_t>(Matching.size());
    if (Query.bReturnTotalOnly)
        return;
    // Pages count from 1, and page 0 is read as page 1. With 50 results a page, page 3 would start
    // at index 100. Widening to size_t before multiplying keeps a huge page number from wrapping
    // round to an early one. A page past the end gives no results but keeps the total.
    const size_t First = size_t(std::max(Query.Page, 1u) - 1) * k_unSteamUGCResultsPerPage;
    for (size_t Index = First; Index < Matching.size() && Query.Results.size() < k_unSteamUGCResultsPerPage; ++Index)
        Query.Results.push_back(Matching[Index]);
}

bool IsSimUGCQueryReady(const FSteamSimUGCQuery& Query, FSimCallResults& Calls)
{
    if (Query.SendCall == k_uAPICallInvalid)
        return false;
    // A query that was sent but whose call is no longer found counts as completed.
    const FSimCallResult* Pending = Calls.Find(Query.SendCall);
    return !Pending || Pending->bComplete;
}

PublishedFileId_t SimUGCResultID(FSteamSimUGCQuery& Query, FSimCallResults& Calls, std::uint32_t Index)
{
    if (!IsSimUGCQueryReady(Query, Calls))
        return 0;
    // Clamping before the cast keeps a large index out of range; 4294967295 would otherwise turn
    // into -1.
    return SimItemAt(Query.Results, static_cast<int>(std::min<std::uint32_t>(Index, INT32_MAX)));
}

void WriteSimUGCDetails(const FSteamSimUGCItem& Item, SteamUGCDetails_t& Details)
{
    // Clearing first matters because callers may reuse one record for several results.
    Details = {};
    Details.PublishedFileId = Item.ID;
    Details.Result = k_EResultOK;
    Details.FileType = Item.FileType;
    Details.CreatorAppID = Item.CreatorAppID;
    Details.ConsumerAppID = Item.ConsumerAppID;
    CopyField(Item.Title, Details.Title);
    CopyField(Item.Description, Details.Description);
    Details.SteamIDOwner = Item.Owner.ToUint64();
    Details.TimeCreated = Item.TimeCreated;
    Details.TimeUpdated = Item.TimeUpdated;
    Details.TimeAddedToUserList = Item.TimeAddedToUserList;
    Details.Visibility = Item.Visibility;
    Details.bBanned = Item.bBanned;
    Details.bAcceptedForUse = Item.bAcceptedForUse;
    const std::string Tags = JoinTags(Item.Tags);
    // A joined text exactly as long as the field counts as truncated too, since the closing null
    // needs one place.
    Details.bTagsTruncated = Item.bTagsTruncated || Tags.size() >= sizeof(Details.Tags);
    CopyField(Tags, Details.Tags);
    Details.File = Item.File;
    Details.PreviewFile = Item.PreviewFile;
    CopyField(Item.FileName, Details.FileName);
    Details.FileSize = Item.FileSize;
    Details.PreviewFileSize = Item.PreviewFileSize;
    CopyField(Item.URL, Details.URL);
    Details.VotesUp = Item.VotesUp;
    Details.VotesDown = Item.VotesDown;
    Details.Score = Item.Score;
    Details.NumChildren = static_cast<std::uint32_t>(Item.Children.size());
}

void WriteMissingSimUGCDetails(PublishedFileId_t ID, SteamUGCDetails_t& Details)
{
    Details = {};
    Details.PublishedFileId = ID;
    Details.Result = k_EResultFileNotFound;
}

EResult ApplySimUGCUpdate(FSteamSimUGCState& Workshop, FSteamSimUGCUpdate& Update, const std::string& ChangeNote)
{
    // Closed before anything can fail, so a failed submit uses up the handle as well.
    Update.bSubmitted = true;
    FSteamSimUGCItem* Item = FindSimUGCItem(Workshop, Update.Item);
    // An item of another consumer app is reported just like one that does not exist, and nothing
    // is written to it.
    if (!Item || Item->ConsumerAppID != Update.ConsumerAppID)
        return k_EResultFileNotFound;
    ApplyPending(Update, *Item);
    ApplyKeyValueTags(Update, *Item);
    Item->ChangeNotes.push_back(ChangeNote);
    Item->TimeUpdated = Workshop.Now;
    Update.Status = k_EItemUpdateStatusCommittingChanges;
    return k_EResultOK;
}

std::vector<std::string> SimStrings(const SteamParamStringArray_t* Array)
{
    std::vector<std::string> Texts;
    if (!Array || !Array->Strings)
        return Texts;
    // A null entry becomes an empty text, so positions stay the same as in the caller's array. A
    // zero or negative count gives no texts.
    for (std::int32_t Index = 0; Index < Array->NumStrings; ++Index)
        Texts.emplace_back(Array->Strings[Index] ? Array->Strings[Index] : "");
    return Texts;
}

FSimArray<const char*> SimStringsArg(const SteamParamStringArray_t* Array)
{
    if (!Array)
        return {};
    return {Array->Strings, Array->NumStrings};
}
