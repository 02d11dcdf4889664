// Records are copied byte for byte between Steam and the game, so their layout is part of the
// contract: ids on 4-byte boundaries, plain 64-bit fields on 8-byte ones.
#include "SteamApi.h"
#include "SteamInventoryRecords.h"
#include "SteamMatchmakingRecords.h"
#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>

namespace
{
// The shapes the later interfaces use, written here once to pin the rule down.
struct FIdAfterResult
{
    // The enum takes 4 bytes and the id follows at once at offset 4, with no gap. Count then sits
    // at 12 and the flag at 16, so the 17 bytes used round up to 20, a multiple of 4.
    EResult Result;
    CSteamID SteamID;
    std::int32_t Count;
    std::uint8_t bCached;
};

// The 64-bit field gives the whole struct 8-byte alignment, yet the id still follows Result at 12.
// It ends at 20 and the tail is padded to 24.
struct FIdAfterHandle
{
    std::uint64_t GameID;
    EResult Result;
    CSteamID SteamIDUser;
};

// A plain 64-bit field cannot start at 4, so four bytes of padding follow Result and the handle
// lands at 8. Compare the id in FIdAfterResult, which does sit at 4.
struct FHandleAfterResult
{
    EResult Result;
    std::uint64_t SteamIDLobby;
};

struct FHandleThenFlags
{
    std::uint64_t SteamIDLobby;
    std::uint32_t Permissions;
    std::uint8_t bLocked;
    std::uint32_t Response;
};

struct FLayout
{
    const char* Name;
    size_t Size;
    size_t IdOffset;
    size_t ExpectedSize;
    size_t ExpectedIdOffset;
};

// A macro is needed because offsetof and the printed name both take the type as written. Field is
// whichever member pins the row, often the one after a likely gap, and not necessarily an id.
#define LAYOUT(Type, Field, Size, Offset) {#Type, sizeof(Type), offsetof(Type, Field), Size, Offset}

const FLayout Layouts[] = {
    LAYOUT(FIdAfterResult, SteamID, 20, 4),
    LAYOUT(FIdAfterHandle, SteamIDUser, 24, 12),
    LAYOUT(FHandleAfterResult, SteamIDLobby, 16, 8),
    LAYOUT(FHandleThenFlags, Response, 24, 16),
    LAYOUT(PersonaStateChange_t, ChangeFlags, 12, 8),
    LAYOUT(AvatarImageLoaded_t, Height, 20, 16),
    LAYOUT(ClanOfficerListResponse_t, bSuccess, 16, 12),
    LAYOUT(GameConnectedChatLeave_t, bDropped, 20, 17),
    LAYOUT(JoinClanChatRoomCompletionResult_t, ChatRoomEnterResponse, 12, 8),
    LAYOUT(FriendsGetFollowerCount_t, SteamID, 16, 4),
    LAYOUT(FriendsIsFollowing_t, bIsFollowing, 16, 12),
    LAYOUT(FriendsEnumerateFollowingList_t, TotalResultCount, 412, 408),
    LAYOUT(SetPersonaNameResponse_t, Result, 8, 4),
    LAYOUT(FriendGameInfo_t, SteamIDLobby, 24, 16),
    LAYOUT(SteamInventoryEligiblePromoItemDefIDs_t, SteamID, 20, 4),
    LAYOUT(SteamInventoryStartPurchaseResult_t, OrderID, 24, 8),
    LAYOUT(SteamItemDetails_t, Flags, 16, 14),
    LAYOUT(LobbyCreated_t, SteamIDLobby, 16, 8),
    LAYOUT(LobbyEnter_t, ChatRoomEnterResponse, 24, 16),
    LAYOUT(LobbyChatMsg_t, ChatID, 24, 20),
    LAYOUT(LobbyGameCreated_t, Port, 24, 20),
    LAYOUT(FavoritesListChanged_t, AccountId, 28, 24),
};
#undef LAYOUT
}

TEST(SteamRecordLayoutTest, IdsSitOnFourByteBoundariesAndPlain64BitFieldsOnEight)
{
    for (const FLayout& Each : Layouts)
    {
        SCOPED_TRACE(Each.Name);
        EXPECT_EQ(Each.Size, Each.ExpectedSize);
        EXPECT_EQ(Each.IdOffset, Each.ExpectedIdOffset);
    }
}

TEST(SteamRecordLayoutTest, AnIdReadsTheSameFromItsBytes)
{
    const CSteamID ID(0x0110000100000042ull);
    FIdAfterResult Record{};
    Record.SteamID = ID;
    std::uint64_t Raw = 0;
    // Offset 4 is the one the table pins for this struct. Copying the bytes out avoids reading a
    // 64-bit value through a pointer that may be aligned to 4 only.
    std::memcpy(&Raw, reinterpret_cast<const unsigned char*>(&Record) + 4, sizeof(Raw));
    EXPECT_EQ(Raw, ID.ToUint64());
    // Comparing the low halves alone would give the opposite order, since FFFFFFFF is above 0; the
    // high halves, 2 and 3, must decide.
    EXPECT_LT(CSteamID(0x00000002FFFFFFFFull), CSteamID(0x0000000300000000ull));  // ordered as 64-bit values
}
