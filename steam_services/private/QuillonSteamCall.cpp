#include "QuillonSteamCall.h"
#include "core/StringUtil.h"
#include <cstring>
#include <string_view>

namespace
{
// Steam's text is UTF-8 by contract only: what is not well-formed becomes U+FFFD, as it does when
// the engine decodes text, so a string never carries broken UTF-8 further.
FString DecodeUtf8(std::string_view Text) { return FStringUtil::Utf16ToUtf8(FStringUtil::Utf8ToUtf16(Text)); }
}  // namespace

FString QuillonSteam::FromSteamText(const char* Text) { return Text ? DecodeUtf8(Text) : FString(); }

FString QuillonSteam::FromSteamBuffer(const char* Buffer, size_t Size)
{
    if (!Buffer)
        return FString();
    const void* Zero = std::memchr(Buffer, 0, Size);
    const size_t Length = Zero ? static_cast<size_t>(static_cast<const char*>(Zero) - Buffer) : Size;
    return DecodeUtf8(std::string_view(Buffer, Length));
}

std::vector<CSteamID> QuillonSteam::ToCSteamIDs(const std::vector<FSteamID>& IDs)
{
    return ToSteamArray<CSteamID>(IDs);
}

std::vector<FSteamID> QuillonSteam::FromCSteamIDs(std::span<const CSteamID> IDs)
{
    return FromSteamArray<FSteamID>(IDs);
}
