// The item-update functions of UUGC that convert, guard or buffer rather than forward.
#include "QuillonStringArray.h"
#include "UGC.h"

using QuillonSteam::Call;

namespace
{
// Steam keeps a tag to 254 bytes of UTF-8: one byte less than a query's tag buffers.
constexpr size_t ItemTagBufferSize = 255;
}  // namespace

bool UUGC::SetItemTags(FUGCUpdateHandle Handle, const std::vector<FString>& Tags)
{
    const FQuillonStringArray SteamTags(Tags, ItemTagBufferSize);
    return Call<bool>(&ISteamUGC::SetItemTags, Handle, SteamTags.Get());
}

bool UUGC::AddItemKeyValueTag(FUGCUpdateHandle Handle, const FString& Key, const FString& Value)
{
    if (Key.empty() || Value.empty())
        return false;
    return Call<bool>(&ISteamUGC::AddItemKeyValueTag, Handle, Key, Value);
}

ESteamItemUpdateStatus UUGC::GetItemUpdateProgress(FUGCUpdateHandle Handle, int32& BytesProcessed, int32& BytesTotal)
{
    BytesProcessed = 0;
    BytesTotal = 0;
    return Call<ESteamItemUpdateStatus>(&ISteamUGC::GetItemUpdateProgress, Handle, BytesProcessed, BytesTotal);
}
