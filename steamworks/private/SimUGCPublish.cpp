/*
 * Creates, edits and deletes items of the simulated Workshop. StartItemUpdate files an empty
 * update under a new handle, the setters record changes on it, and SubmitItemUpdate passes it to
 * ApplySimUGCUpdate, which is when the item itself changes. Until then queries show the old item.
 * The methods wrap their work in a lambda given to Answer or UpdateChange together with the call's
 * name and arguments. Creating, submitting and deleting change the state at once and report
 * through a call result.
 */
#include "SimUGC.h"
#include "SimFriendsLookup.h"

namespace
{
// Constructing a std::string from a null pointer is undefined, so null becomes an empty text. A
// setter given null therefore records an empty value, which overwrites the item's text at submit.
std::string Text(const char* Value) { return Value ? Value : ""; }

bool HasPreview(const std::vector<FSteamSimUGCPreview>& Previews, std::uint32_t Index)
{
    return Index < Previews.size();
}
}  // namespace

// Preview edits work by index, so they need the whole list and not a set of changes. The first
// edit copies the item's previews into the update, and later edits work on that copy; at submit it
// replaces the item's list as a whole. An id without an item starts from an empty list.
std::vector<FSteamSimUGCPreview>& FSimUGC::EditedPreviews(FSteamSimUGCUpdate& Update, FSteamSimCore& Core)
{
    // Without this flag a second edit would copy the item's list again and lose the first edit.
    if (!Update.bPreviewsEdited)
    {
        const FSteamSimUGCItem* Item = FindSimUGCItem(Core.State.UGC, Update.Item);
        Update.Previews = Item ? Item->Previews : std::vector<FSteamSimUGCPreview>();
        Update.bPreviewsEdited = true;
    }
    return Update.Previews;
}

// The new item belongs to the user, made by this app for ConsumerAppID.
SteamAPICall_t FSimUGC::CreateItem(AppId_t ConsumerAppID, EWorkshopFileType FileType)
{
    return Answer<SteamAPICall_t>(
        "CreateItem",
        [&](FSteamSimCore& Core) {
            FSteamSimUGCState& Workshop = Core.State.UGC;
            FSteamSimUGCItem Item;
            // The id comes from a counter that moves on with each creation, so deleting an item
            // does not free its id for a new one.
            Item.ID = Workshop.NextItem++;
            Item.FileType = FileType;
            Item.CreatorAppID = Core.State.AppID;
            Item.ConsumerAppID = ConsumerAppID;
            Item.Owner = Core.State.User.SteamID;
            Item.TimeCreated = Item.TimeUpdated = Workshop.Now;
            // A new item starts private; SetItemVisibility followed by a submit changes that.
            Item.Visibility = k_ERemoteStoragePublishedFileVisibilityPrivate;
            // The item is stored before the call result starts, so the id in that result can be
            // used for an update straight away.
            Workshop.Items.push_back(Item);
            // The legal agreement flag is passed along as information: the item is created and the
            // result is OK either way.
            return Core.Calls.Start(
                CreateItemResult_t{k_EResultOK, Item.ID, Workshop.bUserNeedsToAcceptWorkshopLegalAgreement});
        },
        ConsumerAppID, FileType);
}

// Any item id gives a handle, as Steam's does; the submit reports an item that is not there.
UGCUpdateHandle_t FSimUGC::StartItemUpdate(AppId_t ConsumerAppID, PublishedFileId_t PublishedFileID)
{
    return Answer<UGCUpdateHandle_t>(
        "StartItemUpdate",
        [&](FSteamSimCore& Core) {
            FSteamSimUGCState& Workshop = Core.State.UGC;
            // Each call gets its own update, even for the same item. With two open updates of one
            // item, the one submitted last wins for the fields both have set.
            const UGCUpdateHandle_t Handle = Workshop.NextUpdate++;
            FSteamSimUGCUpdate& Update = Workshop.Updates[Handle];
            Update.ConsumerAppID = ConsumerAppID;
            Update.Item = PublishedFileID;
            return Handle;
        },
        ConsumerAppID, PublishedFileID);
}

bool FSimUGC::SetItemTitle(UGCUpdateHandle_t Handle, const char* Title)
{
    // The comma expression stores the value and then yields true as the lambda's answer; the
    // setters below use the same form.
    return UpdateChange(
        "SetItemTitle", Handle, [&](FSteamSimUGCUpdate& U, FSteamSimCore&) { return (U.Title = Text(Title), true); },
        Title);
}

bool FSimUGC::SetItemDescription(UGCUpdateHandle_t Handle, const char* Description)
{
    return UpdateChange(
        "SetItemDescription", Handle,
        [&](FSteamSimUGCUpdate& U, FSteamSimCore&) { return (U.Description = Text(Description), true); }, Description);
}

bool FSimUGC::SetItemUpdateLanguage(UGCUpdateHandle_t Handle, const char* Language)
{
    // The item has one title and one description, so the language is stored beside them and does
    // not select a separate set of texts.
    return UpdateChange(
        "SetItemUpdateLanguage", Handle,
        [&](FSteamSimUGCUpdate& U, FSteamSimCore&) { return (U.Language = Text(Language), true); }, Language);
}

bool FSimUGC::SetItemMetadata(UGCUpdateHandle_t Handle, const char* MetaData)
{
    // The text is stored as given, without parsing, and GetQueryUGCMetadata reads it back after
    // the submit.
    return UpdateChange(
        "SetItemMetadata", Handle,
        [&](FSteamSimUGCUpdate& U, FSteamSimCore&) { return (U.Metadata = Text(MetaData), true); }, MetaData);
}

bool FSimUGC::SetItemVisibility(UGCUpdateHandle_t Handle, ERemoteStoragePublishedFileVisibility Visibility)
{
    return UpdateChange(
        "SetItemVisibility", Handle,
        [&](FSteamSimUGCUpdate& U, FSteamSimCore&) { return (U.Visibility = Visibility, true); }, Visibility);
}

bool FSimUGC::SetItemTags(UGCUpdateHandle_t Handle, const SteamParamStringArray_t* Tags)
{
    // The new list replaces the old tags as a whole. A null array is refused and leaves earlier
    // recorded tags alone, while an empty array is accepted and clears the item's tags.
    return UpdateChange(
        "SetItemTags", Handle,
        [&](FSteamSimUGCUpdate& U, FSteamSimCore&) { return Tags ? (U.Tags = SimStrings(Tags), true) : false; },
        SimStringsArg(Tags));
}

bool FSimUGC::SetItemContent(UGCUpdateHandle_t Handle, const char* ContentFolder)
{
    // Just the path is recorded. The folder is not read, and the item's sizes do not change with
    // it.
    return UpdateChange(
        "SetItemContent", Handle,
        [&](FSteamSimUGCUpdate& U, FSteamSimCore&) { return (U.ContentFolder = Text(ContentFolder), true); },
        ContentFolder);
}

bool FSimUGC::SetItemPreview(UGCUpdateHandle_t Handle, const char* PreviewFile)
{
    // At submit this path becomes the item's PreviewURL, the main preview. It is separate from the
    // indexed list that the AddItemPreview methods extend.
    return UpdateChange(
        "SetItemPreview", Handle,
        [&](FSteamSimUGCUpdate& U, FSteamSimCore&) { return (U.PreviewFile = Text(PreviewFile), true); }, PreviewFile);
}

bool FSimUGC::SetAllowLegacyUpload(UGCUpdateHandle_t Handle, bool bAllowLegacyUpload)
{
    return UpdateChange(
        "SetAllowLegacyUpload", Handle,
        [&](FSteamSimUGCUpdate& U, FSteamSimCore&) { return (U.bAllowLegacyUpload = bAllowLegacyUpload, true); },
        bAllowLegacyUpload);
}

bool FSimUGC::RemoveItemKeyValueTags(UGCUpdateHandle_t Handle, const char* Key)
{
    // Keys collect over several calls, and each removes all pairs of the item that carry it. They
    // take effect before the update's added pairs, even if the pairs were recorded first.
    return UpdateChange(
        "RemoveItemKeyValueTags", Handle,
        [&](FSteamSimUGCUpdate& U, FSteamSimCore&) { return (U.RemovedKeys.push_back(Text(Key)), true); }, Key);
}

bool FSimUGC::AddItemKeyValueTag(UGCUpdateHandle_t Handle, const char* Key, const char* Value)
{
    return UpdateChange(
        "AddItemKeyValueTag", Handle,
        [&](FSteamSimUGCUpdate& U, FSteamSimCore&) {
            // Pairs are appended without looking for the key, so one key can hold several values.
            // To replace a value, also call RemoveItemKeyValueTags for that key.
            U.AddedKeyValueTags.emplace_back(Text(Key), Text(Value));
            return true;
        },
        Key, Value);
}

bool FSimUGC::AddItemPreviewFile(UGCUpdateHandle_t Handle, const char* PreviewFile, EItemPreviewType Type)
{
    return UpdateChange(
        "AddItemPreviewFile", Handle,
        [&](FSteamSimUGCUpdate& U, FSteamSimCore& Core) {
            // The path serves as both location and original file name. Appending at the end leaves
            // the indexes of the earlier previews unchanged.
            EditedPreviews(U, Core).push_back({Text(PreviewFile), Text(PreviewFile), Type});
            return true;
        },
        PreviewFile, Type);
}

bool FSimUGC::AddItemPreviewVideo(UGCUpdateHandle_t Handle, const char* VideoID)
{
    return UpdateChange(
        "AddItemPreviewVideo", Handle,
        [&](FSteamSimUGCUpdate& U, FSteamSimCore& Core) {
            // A video has no file behind it, so the original file name is left empty.
            EditedPreviews(U, Core).push_back({Text(VideoID), "", k_EItemPreviewType_YouTubeVideo});
            return true;
        },
        VideoID);
}

bool FSimUGC::UpdateItemPreviewFile(UGCUpdateHandle_t Handle, std::uint32_t Index, const char* PreviewFile)
{
    return UpdateChange(
        "UpdateItemPreviewFile", Handle,
        [&](FSteamSimUGCUpdate& U, FSteamSimCore& Core) {
            // The index refers to the list as edited so far in this update, not to the item's
            // published one. The copy is taken before the index is checked, so even a refused call
            // marks the previews as edited.
            std::vector<FSteamSimUGCPreview>& Previews = EditedPreviews(U, Core);
            if (!HasPreview(Previews, Index))
                return false;
            // Both texts change but the type stays, unlike UpdateItemPreviewVideo, which replaces
            // the whole entry.
            Previews[Index].URLOrVideoID = Previews[Index].OriginalFileName = Text(PreviewFile);
            return true;
        },
        Index, PreviewFile);
}

bool FSimUGC::UpdateItemPreviewVideo(UGCUpdateHandle_t Handle, std::uint32_t Index, const char* VideoID)
{
    return UpdateChange(
        "UpdateItemPreviewVideo", Handle,
        [&](FSteamSimUGCUpdate& U, FSteamSimCore& Core) {
            std::vector<FSteamSimUGCPreview>& Previews = EditedPreviews(U, Core);
            if (!HasPreview(Previews, Index))
                return false;
            // Replacing the whole entry also sets the type, so an image's place can be taken by a
            // video.
            Previews[Index] = {Text(VideoID), "", k_EItemPreviewType_YouTubeVideo};
            return true;
        },
        Index, VideoID);
}

bool FSimUGC::RemoveItemPreview(UGCUpdateHandle_t Handle, std::uint32_t Index)
{
    return UpdateChange(
        "RemoveItemPreview", Handle,
        [&](FSteamSimUGCUpdate& U, FSteamSimCore& Core) {
            std::vector<FSteamSimUGCPreview>& Previews = EditedPreviews(U, Core);
            if (!HasPreview(Previews, Index))
                return false;
            // Later previews move down by one: after removing index 0 of two, the old index 1 is
            // the new 0. Callers that remove several by their original indexes should go from the
            // highest down.
            Previews.erase(Previews.begin() + Index);
            return true;
        },
        Index);
}

// The changes reach the item at once; the call result reports them. An unknown or already
// submitted handle gets no call.
SteamAPICall_t FSimUGC::SubmitItemUpdate(UGCUpdateHandle_t Handle, const char* ChangeNote)
{
    return Answer<SteamAPICall_t>(
        "SubmitItemUpdate",
        [&](FSteamSimCore& Core) -> SteamAPICall_t {
            FSteamSimUGCState& Workshop = Core.State.UGC;
            FSteamSimUGCUpdate* Update = FindOpenSimUGCUpdate(Workshop, Handle);
            // A null note is turned away before ApplySimUGCUpdate marks the update as submitted,
            // so the handle stays open for another try. An empty note is accepted.
            if (!Update || !ChangeNote)
                return k_uAPICallInvalid;
            // A missing item does not stop the call: FileNotFound travels inside the call result,
            // and the caller still gets a call handle to wait for.
            const EResult Result = ApplySimUGCUpdate(Workshop, *Update, ChangeNote);
            return Core.Calls.Start(
                SubmitItemUpdateResult_t{Result, Workshop.bUserNeedsToAcceptWorkshopLegalAgreement, Update->Item});
        },
        Handle, ChangeNote);
}

EItemUpdateStatus FSimUGC::GetItemUpdateProgress(UGCUpdateHandle_t Handle, std::uint64_t* BytesProcessed,
                                                 std::uint64_t* BytesTotal)
{
    return Answer<EItemUpdateStatus>(
        "GetItemUpdateProgress",
        [&](FSteamSimCore& Core) {
            // Looks in the map directly and not through FindOpenSimUGCUpdate, because progress is
            // asked for mostly after the submit, when that lookup would give null.
            auto It = Core.State.UGC.Updates.find(Handle);
            if (It == Core.State.UGC.Updates.end())
                return k_EItemUpdateStatusInvalid;
            // The byte counts are written for known handles; for an unknown one the caller's
            // variables keep their values.
            SimWrite(BytesProcessed, It->second.BytesProcessed);
            SimWrite(BytesTotal, It->second.BytesTotal);
            return It->second.Status;
        },
        Handle, static_cast<const void*>(BytesProcessed), static_cast<const void*>(BytesTotal));
}

SteamAPICall_t FSimUGC::DeleteItem(PublishedFileId_t PublishedFileID)
{
    return Answer<SteamAPICall_t>(
        "DeleteItem",
        [&](FSteamSimCore& Core) {
            // Just the item list is changed. Collections and queries that name the id keep it, and
            // a query result for it then reads as FileNotFound.
            const bool bRemoved = std::erase_if(Core.State.UGC.Items, [&](const FSteamSimUGCItem& Item) {
                                      return Item.ID == PublishedFileID;
                                  }) > 0;
            return Core.Calls.Start(
                DeleteItemResult_t{bRemoved ? k_EResultOK : k_EResultFileNotFound, PublishedFileID});
        },
        PublishedFileID);
}
