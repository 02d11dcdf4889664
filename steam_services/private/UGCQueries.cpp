// The query functions of UUGC that convert, guard or buffer rather than forward.
#include "QuillonStringArray.h"
#include "UGC.h"
#include "QuillonBuffers.h"
#include "QuillonText.h"
#include <array>
#include <memory>

using QuillonSteam::Call;
using QuillonSteam::FromSteamBuffer;

namespace
{
// The buffers Steam writes a result's texts into.
constexpr size_t TextBufferSize = 256;
// Size for the key of a key-value tag; its value is read into the larger FTextBuffer.
constexpr size_t KeyBufferSize = 128;
// Passed with the tag strings in AddRequiredTagGroup; one more than the 255 used for item tags.
constexpr size_t TagGroupBufferSize = 256;

using FTextBuffer = std::array<char, TextBufferSize>;

// Reads one text of a result through a zero-filled buffer; Out is emptied first and set only
// when Steam answers true.
template <typename FRead>
bool ReadText(FString& Out, FRead&& Read)
{
    Out.clear();
    FTextBuffer Buffer{};
    // The size passed on is the buffer's own, 256, so the callback needs no knowledge of the
    // constant.
    if (!Read(Buffer.data(), static_cast<uint32>(Buffer.size())))
        return false;
    Out = FromSteamBuffer(Buffer.data(), Buffer.size());
    return true;
}
}  // namespace

FUGCQueryHandle UUGC::CreateQueryUserUGCRequest(FSteamID SteamID, ESteamUserUGCList ListType,
                                                ESteamUGCMatchingUGCType MatchingUGCType,
                                                ESteamUserUGCListSortOrder SortOrder, int32 CreatorAppID,
                                                int32 ConsumerAppID, int32 Page)
{
    // Steam identifies the user by the 32-bit account part here, not by the full 64-bit Steam ID.
    // The matching type needs its own conversion because of All; see ToSteamMatchingUGCType.
    return Call<FUGCQueryHandle>(&ISteamUGC::CreateQueryUserUGCRequest, SteamID.GetAccountID(), ListType,
                                 ToSteamMatchingUGCType(MatchingUGCType), SortOrder, CreatorAppID, ConsumerAppID,
                                 Page);
}

FUGCQueryHandle UUGC::CreateQueryAllUGCRequest(ESteamUGCQuery QueryType, ESteamUGCMatchingUGCType FileType,
                                               int32 CreatorAppID, int32 ConsumerAppID, int32 Page)
{
    // FileType is a matching type despite its name, so it takes the same conversion as in the user
    // query.
    return Call<FUGCQueryHandle>(&ISteamUGC::CreateQueryAllUGCRequest, QueryType, ToSteamMatchingUGCType(FileType),
                                 CreatorAppID, ConsumerAppID, Page);
}

FUGCQueryHandle UUGC::CreateQueryUGCDetailsRequest(const std::vector<FPublishedFileID>& PublishedFileIDs)
{
    // Steam takes a pointer to its own ID type, so the converted copy must stay alive until the
    // call returns. An empty list is still passed on, with a count of 0.
    std::vector<PublishedFileId_t> IDs = ToSteamPublishedFileIDs(PublishedFileIDs);
    return Call<FUGCQueryHandle>(&ISteamUGC::CreateQueryUGCDetailsRequest, IDs.data(),
                                 static_cast<uint32>(IDs.size()));
}

bool UUGC::AddRequiredTagGroup(FUGCQueryHandle Handle, const std::vector<FString>& TagGroups)
{
    // A named local, because the array returned by Get is used during the call below.
    const FQuillonStringArray Groups(TagGroups, TagGroupBufferSize);
    return Call<bool>(&ISteamUGC::AddRequiredTagGroup, Handle, Groups.Get());
}

bool UUGC::AddRequiredKeyValueTag(FUGCQueryHandle Handle, const FString& Key, const FString& Value)
{
    // An empty key or value is refused before Steam is called, as AddItemKeyValueTag does for item
    // updates.
    if (Key.empty() || Value.empty())
        return false;
    return Call<bool>(&ISteamUGC::AddRequiredKeyValueTag, Handle, Key, Value);
}

bool UUGC::GetQueryUGCResult(FUGCQueryHandle Handle, int32 Index, FSteamUGCDetails& Details)
{
    // Reset first, so a failed read leaves default details instead of those of an earlier result.
    Details = FSteamUGCDetails();
    // Nearly 10 KB: on the heap rather than the script's stack.
    auto Record = std::make_unique<SteamUGCDetails_t>();
    if (!Call<bool>(&ISteamUGC::GetQueryUGCResult, Handle, Index, Record.get()))
        return false;
    Details = FSteamUGCDetails::FromRecord(*Record);
    return true;
}

bool UUGC::GetQueryUGCPreviewURL(FUGCQueryHandle Handle, int32 Index, FString& URL)
{
    // ReadText supplies the buffer and clears URL; the lambda only adds the handle and the index.
    return ReadText(URL, [&](char* Buffer, uint32 Size) {
        return Call<bool>(&ISteamUGC::GetQueryUGCPreviewURL, Handle, Index, Buffer, Size);
    });
}

bool UUGC::GetQueryUGCMetadata(FUGCQueryHandle Handle, int32 Index, FString& MetaData, int32 MetadataSize)
{
    MetaData.clear();
    // Checked before the buffer is made, so a negative size or an absent Steam interface costs no
    // allocation and leaves MetaData empty.
    if (MetadataSize < 0 || !SteamUGC())
        return false;
    std::vector<char> Buffer = QuillonBuffers::ZeroFilled<char>(MetadataSize, QuillonBuffers::MaxBytes);
    // The size comes from the buffer, not from MetadataSize, so Steam is told the true capacity
    // even if ZeroFilled limits the request.
    if (!Call<bool>(&ISteamUGC::GetQueryUGCMetadata, Handle, Index, Buffer.data(), static_cast<uint32>(Buffer.size())))
        return false;
    MetaData = FromSteamBuffer(Buffer.data(), Buffer.size());
    return true;
}

bool UUGC::GetQueryUGCChildren(FUGCQueryHandle Handle, int32 Index, std::vector<FPublishedFileID>& PublishedFileIDs,
                               int32 MaxEntries)
{
    PublishedFileIDs.clear();
    if (MaxEntries < 0 || !SteamUGC())
        return false;
    // Zero-filled, so slots Steam doesn't write hold the ID 0 rather than stray values.
    std::vector<PublishedFileId_t> Children = QuillonBuffers::ZeroFilled<PublishedFileId_t>(MaxEntries);
    if (!Call<bool>(&ISteamUGC::GetQueryUGCChildren, Handle, Index, Children.data(),
                    static_cast<uint32>(Children.size())))
        return false;
    // The whole buffer is converted, not just the part Steam filled: with MaxEntries 5 and 2
    // children, the list has five IDs and the last three are 0. NumChildren in the item's details
    // tells how many are real.
    PublishedFileIDs = FromSteamPublishedFileIDs(Children);
    return true;
}

bool UUGC::GetQueryUGCStatistic(FUGCQueryHandle Handle, int32 Index, ESteamItemStatistic StatType, FString& StatValue)
{
    // Statistics are 64-bit and go to script as decimal text, which keeps values beyond int32,
    // such as 3000000000, exact.
    uint64 Value = 0;
    const bool bRead = Call<bool>(&ISteamUGC::GetQueryUGCStatistic, Handle, Index, StatType, Value);
    // Written whether or not the read succeeded, so StatValue is "0" rather than empty when Steam
    // leaves Value alone. The return value tells a real zero from a failed read.
    StatValue = QuillonText::FromUInt64(Value);
    return bRead;
}

bool UUGC::GetQueryUGCAdditionalPreview(FUGCQueryHandle Handle, int32 Index, int32 PreviewIndex,
                                        FString& URLOrVideoID, FString& OriginalFileName,
                                        ESteamItemPreviewType& PreviewType)
{
    URLOrVideoID.clear();
    OriginalFileName.clear();
    FTextBuffer URL{};
    FTextBuffer FileName{};
    // Steam's own enum type is needed for the out-parameter. It starts as Image so that the
    // conversion below has a defined value even when the call writes nothing.
    EItemPreviewType Type = k_EItemPreviewType_Image;
    const bool bRead = Call<bool>(&ISteamUGC::GetQueryUGCAdditionalPreview, Handle, Index, PreviewIndex, URL.data(),
                                  static_cast<uint32>(URL.size()), FileName.data(),
                                  static_cast<uint32>(FileName.size()), Type);
    // Converted before the success check: PreviewType is assigned on failure too, while both texts
    // stay empty.
    PreviewType = QuillonSteam::FromSteam<ESteamItemPreviewType>(Type);
    if (!bRead)
        return false;
    URLOrVideoID = FromSteamBuffer(URL.data(), URL.size());
    OriginalFileName = FromSteamBuffer(FileName.data(), FileName.size());
    return true;
}

bool UUGC::GetQueryUGCKeyValueTag(FUGCQueryHandle Handle, int32 Index, int32 KeyValueTagIndex, FString& Key,
                                  FString& Value)
{
    Key.clear();
    Value.clear();
    std::array<char, KeyBufferSize> KeyBuffer{};
    FTextBuffer ValueBuffer{};
    // Key and value have different capacities, 128 and 256, so each buffer is passed with its own
    // size. Both outputs are set only after success, so a caller never gets a key without its
    // value.
    if (!Call<bool>(&ISteamUGC::GetQueryUGCKeyValueTag, Handle, Index, KeyValueTagIndex, KeyBuffer.data(),
                    static_cast<uint32>(KeyBuffer.size()), ValueBuffer.data(), static_cast<uint32>(ValueBuffer.size())))
        return false;
    Key = FromSteamBuffer(KeyBuffer.data(), KeyBuffer.size());
    Value = FromSteamBuffer(ValueBuffer.data(), ValueBuffer.size());
    return true;
}

bool UUGC::GetQueryUGCTag(FUGCQueryHandle Handle, int32 Index, int32 IndexTag, FString& Value)
{
    // IndexTag picks the tag within the result that Index picks; a failed read leaves Value empty.
    return ReadText(Value, [&](char* Buffer, uint32 Size) {
        return Call<bool>(&ISteamUGC::GetQueryUGCTag, Handle, Index, IndexTag, Buffer, Size);
    });
}

bool UUGC::GetQueryUGCTagDisplayName(FUGCQueryHandle Handle, int32 Index, int32 IndexTag, FString& Value)
{
    // Takes the same two indexes as GetQueryUGCTag, so the raw tag and its display name can be
    // read as a pair.
    return ReadText(Value, [&](char* Buffer, uint32 Size) {
        return Call<bool>(&ISteamUGC::GetQueryUGCTagDisplayName, Handle, Index, IndexTag, Buffer, Size);
    });
}
