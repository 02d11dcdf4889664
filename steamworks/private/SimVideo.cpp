/*
 * Answers the four video queries from the Video part of the simulation's state. GetVideoURL and
 * GetOPFSettings return nothing and post a result record instead, while the two bool methods
 * answer their caller directly. The OPF pair must be called in order: GetOPFSettings notes a known
 * application in OPFRequested, and GetOPFStringForApp refuses to hand out the text until that note
 * exists.
 */
#include "SimVideo.h"
#include "SimFriendsLookup.h"
#include "SteamUtilsRecords.h"

namespace
{
FSteamSimVideoState& Video(FSteamSimCore& Core) { return Core.State.Video; }
}

void FSimVideo::GetVideoURL(AppId_t VideoAppID)
{
    Act(
        "GetVideoURL",
        [&](FSteamSimCore& Core) {
            GetVideoURLResult_t Record{};
            Record.VideoAppID = VideoAppID;
            auto Found = Video(Core).VideoURLs.find(VideoAppID);
            Record.Result = Found == Video(Core).VideoURLs.end() ? k_EResultFileNotFound : k_EResultOK;
            // For an unknown application URL stays empty from the value initialisation, and the
            // record is still posted.
            if (Record.Result == k_EResultOK)
                CopySimText(Found->second, Record.URL, sizeof(Record.URL));
            Core.Post(Record);
        },
        VideoAppID);
}

bool FSimVideo::IsBroadcasting(int* NumViewers)
{
    return Answer<bool>(
        "IsBroadcasting",
        [&](FSteamSimCore& Core) {
            // Outside a broadcast the count reads 0, even if the state holds a number of viewers.
            SimWrite(NumViewers, Video(Core).bBroadcasting ? Video(Core).Viewers : 0);
            return Video(Core).bBroadcasting;
        },
        NumViewers);
}

void FSimVideo::GetOPFSettings(AppId_t VideoAppID)
{
    Act(
        "GetOPFSettings",
        [&](FSteamSimCore& Core) {
            const bool bKnown = Video(Core).OPFStrings.count(VideoAppID) != 0;
            if (bKnown)
                Video(Core).OPFRequested.insert(VideoAppID);
            Core.Post(GetOPFSettingsResult_t{bKnown ? k_EResultOK : k_EResultFileNotFound, VideoAppID});
        },
        VideoAppID);
}

bool FSimVideo::GetOPFStringForApp(AppId_t VideoAppID, char* Buffer, std::int32_t* BufferSize)
{
    // Read before the answer runs, because the lambda overwrites *BufferSize.
    const std::int32_t SizeIn = BufferSize ? *BufferSize : 0;
    return Answer<bool>(
        "GetOPFStringForApp",
        [&](FSteamSimCore& Core) {
            const FSteamSimVideoState& State = Video(Core);
            auto Found = State.OPFStrings.find(VideoAppID);
            if (!BufferSize || Found == State.OPFStrings.end() || !State.OPFRequested.count(VideoAppID))
                return false;
            // The terminator counts too, so a text of 30 bytes needs 31. A null or short buffer
            // gets only this size and false, which lets a caller ask first, allocate and call
            // again.
            const auto Needed = static_cast<std::int32_t>(Found->second.size() + 1);
            if (!Buffer || SizeIn < Needed)
            {
                *BufferSize = Needed;
                return false;
            }
            CopySimText(Found->second, Buffer, SizeIn);
            *BufferSize = State.OPFReportedSize.value_or(Needed);
            return true;
        },
        VideoAppID, static_cast<void*>(Buffer), SizeIn);
}
