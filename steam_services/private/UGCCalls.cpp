/*
 * Converts script item IDs to Steam's type and passes them to the ISteamUGC method the caller
 * picks.
 */
#include "UGCCalls.h"

SteamAPICall_t UGCCalls::CallWithPublishedFileIDs(SteamAPICall_t (ISteamUGC::*Method)(PublishedFileId_t*, uint32),
                                                  ISteamUGC& UGC, const std::vector<FPublishedFileID>& PublishedFileIDs)
{
    std::vector<PublishedFileId_t> IDs = ToSteamPublishedFileIDs(PublishedFileIDs);
    return (UGC.*Method)(IDs.data(), static_cast<uint32>(IDs.size()));
}
