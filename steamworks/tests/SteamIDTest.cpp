#include "CSteamID.h"
#include <gtest/gtest.h>

TEST(SteamIDTest, FieldsSitInTheirBits)
{
    constexpr CSteamID Lobby(0x12345678, CSteamID::ChatFlagLobby, k_EAccountTypeChat, k_EUniversePublic);
    static_assert(Lobby.ToUint64() == 0x0184000012345678ull);
    const CSteamID Parsed(0x0184000012345678ull);
    EXPECT_EQ(Parsed, Lobby);
    EXPECT_EQ(Parsed.GetAccountID(), 0x12345678u);
    EXPECT_EQ(Parsed.GetInstance(), CSteamID::ChatFlagLobby);
    EXPECT_EQ(Parsed.GetAccountType(), k_EAccountTypeChat);
    EXPECT_EQ(Parsed.GetUniverse(), k_EUniversePublic);
    // A field too wide for its bits does not spill into the next one.
    EXPECT_EQ(CSteamID(1, 0xFFFFFFFF, k_EAccountTypeInvalid, k_EUniverseInvalid).ToUint64(), 0x000FFFFF00000001ull);
}
