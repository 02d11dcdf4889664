#pragma once
// The simulated Workshop's item model: finding items, running a query over them, writing an item
// into Steam's details record, and applying a submitted update. Callers hold the simulation's lock.
#include "SimArgs.h"
#include "SimCallResults.h"
#include "SteamSimUGCState.h"
#include "SteamUGCRecords.h"
#include <string>
#include <vector>

// A few items of App: two by the user (one a collection of the other two), one by Author, which
// the user has subscribed to and installed.
FSteamSimUGCState MakeDefaultSimWorkshop(AppId_t App, CSteamID User, CSteamID Author);

// Where Steam keeps an app's item on disk.
std::string SimUGCInstallFolder(AppId_t App, PublishedFileId_t ID);

FSteamSimUGCItem* FindSimUGCItem(FSteamSimUGCState& Workshop, PublishedFileId_t ID);
// Null for a handle never made or already released.
FSteamSimUGCQuery* FindSimUGCQuery(FSteamSimUGCState& Workshop, UGCQueryHandle_t Handle);
// Null for an unknown handle or one already submitted.
FSteamSimUGCUpdate* FindOpenSimUGCUpdate(FSteamSimUGCState& Workshop, UGCUpdateHandle_t Handle);

// Fills the query's results (one page) and total from the items as they are now.
void RunSimUGCQuery(const FSteamSimUGCState& Workshop, AppId_t App, FSteamSimUGCQuery& Query);
// Whether the query's send has completed, so its results may be read.
bool IsSimUGCQueryReady(const FSteamSimUGCQuery& Query, FSimCallResults& Calls);
// The id at a result index of a ready query; 0 when there is none.
PublishedFileId_t SimUGCResultID(FSteamSimUGCQuery& Query, FSimCallResults& Calls, std::uint32_t Index);

// An item's details as Steam's record; texts cut to their fields.
void WriteSimUGCDetails(const FSteamSimUGCItem& Item, SteamUGCDetails_t& Details);
// The record of an id the Workshop does not know.
void WriteMissingSimUGCDetails(PublishedFileId_t ID, SteamUGCDetails_t& Details);

// Writes the update's recorded changes into its item; FileNotFound when the item is gone.
EResult ApplySimUGCUpdate(FSteamSimUGCState& Workshop, FSteamSimUGCUpdate& Update, const std::string& ChangeNote);

// A string array from a caller: its texts, or none for a null array.
std::vector<std::string> SimStrings(const SteamParamStringArray_t* Array);
// The same array as the call log shows it: its texts in brackets, or null.
FSimArray<const char*> SimStringsArg(const SteamParamStringArray_t* Array);
