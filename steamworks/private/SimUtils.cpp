/*
 * Serves the image and call-result parts of the simulated utilities. Images are looked up by
 * handle in the shared state, and a caller normally asks for the size before fetching the pixels
 * into its own buffer. Call results are forwarded to Core.Calls, where requests such as the
 * leaderboard downloads start their calls.
 */
#include "SimUtils.h"
#include <cstring>

namespace
{
const FSteamSimImage* FindImage(const FSteamSimState& State, int Image)
{
    auto It = State.Images.find(Image);
    return It == State.Images.end() ? nullptr : &It->second;
}
}

bool FSimUtils::GetImageSize(int Image, std::uint32_t* Width, std::uint32_t* Height)
{
    return Answer<bool>(
        "GetImageSize",
        [&](FSteamSimCore& Core) {
            const FSteamSimImage* Found = FindImage(Core.State, Image);
            // An unknown handle sets both sizes to 0 and does not leave the caller's old values in
            // place.
            SimWrite(Width, Found ? Found->Width : 0u);
            SimWrite(Height, Found ? Found->Height : 0u);
            return Found != nullptr;
        },
        Image, Width, Height);
}

bool FSimUtils::GetImageRGBA(int Image, std::uint8_t* Dest, int DestSize)
{
    return Answer<bool>(
        "GetImageRGBA",
        [&](FSteamSimCore& Core) {
            const FSteamSimImage* Found = FindImage(Core.State, Image);
            // The sign is checked before the cast, which would turn a negative size into a huge
            // one. A buffer that is too small gets nothing, not a partial image.
            if (!Found || !Dest || DestSize < 0 || static_cast<size_t>(DestSize) < Found->RGBA.size())
                return false;
            // An image without pixels succeeds with no copy, as its data pointer may be null and
            // memcpy must not be given one.
            if (!Found->RGBA.empty())
                std::memcpy(Dest, Found->RGBA.data(), Found->RGBA.size());
            return true;
        },
        Image, Dest, DestSize);
}

bool FSimUtils::IsAPICallCompleted(SteamAPICall_t Call, bool* bFailed)
{
    return Act("IsAPICallCompleted", [&](FSteamSimCore& Core) { return Core.Calls.Poll(Call, bFailed); }, Call, bFailed);
}

bool FSimUtils::GetAPICallResult(SteamAPICall_t Call, void* Record, int RecordSize, int ExpectedCallbackId,
                                 bool* bFailed)
{
    return Act(
        "GetAPICallResult",
        [&](FSteamSimCore& Core) { return Core.Calls.Fetch(Call, Record, RecordSize, ExpectedCallbackId, bFailed); },
        Call, Record, RecordSize, ExpectedCallbackId, bFailed);
}

void FSimUtils::SetWarningMessageHook(SteamAPIWarningMessageHook_t Hook)
{
    Act("SetWarningMessageHook", [&](FSteamSimCore& Core) { Core.Hook.store(Hook); }, Hook);
}
