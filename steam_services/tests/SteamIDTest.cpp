// Steam IDs, game IDs and handles: validity rules over the bit layouts, and their script names.
#include "SteamGameID.h"
#include "SteamID.h"
#include <gtest/gtest.h>

namespace
{
// Arguments run account, instance, type, universe. The casts accept raw numbers that need have no
// enumerator, so the table can ask about type 11 or universe 5, and building through CSteamID
// leaves the packing of the fields to that type.
FSteamID MakeID(uint32 Account, uint32 Instance, uint32 Type, uint32 Universe)
{
    return FSteamID(CSteamID(Account, Instance, EAccountType(Type), EUniverse(Universe)));
}

TEST(SteamID, ValidityFollowsTypeUniverseAccountAndInstance)
{
    struct FCase
    {
        const char* Name;
        FSteamID Id;
        bool bValid;
    };
    // The first row is the baseline of the individual cases: each rejected row of type 1, and the
    // rows of types 0 and 11, change exactly one of its fields, so a failure points at one rule.
    // An individual needs instance 1, a clan needs instance 0, and an account of 0 passes for
    // types 4 and 8 but not for 1, 3 or 7.
    const std::vector<FCase> Cases = {
        {"individual", MakeID(7, 1, 1, 1), true},
        {"individual, instance 0", MakeID(7, 0, 1, 1), false},
        {"individual, instance 2", MakeID(7, 2, 1, 1), false},
        {"individual, no account", MakeID(0, 1, 1, 1), false},
        {"type 0", MakeID(7, 1, 0, 1), false},
        {"type 11", MakeID(7, 1, 11, 1), false},
        {"universe 0", MakeID(7, 1, 1, 0), false},
        {"universe 4", MakeID(7, 1, 1, 4), true},
        {"universe 5", MakeID(7, 1, 1, 5), false},
        {"clan", MakeID(9, 0, 7, 1), true},
        {"clan, instance 1", MakeID(9, 1, 7, 1), false},
        {"clan, no account", MakeID(0, 0, 7, 1), false},
        {"game server", MakeID(3, 5, 3, 1), true},
        {"game server, no account", MakeID(0, 1, 3, 1), false},
        {"anonymous game server, no account", MakeID(0, 0, 4, 1), true},
        {"chat, no account", MakeID(0, 0, 8, 1), true},
        {"zero", FSteamID(), false},
    };
    // One assertion line serves the whole table, so the streamed name is what tells the rows apart
    // in a failure.
    for (const FCase& Case : Cases)
        EXPECT_EQ(Case.Id.IsValid(), Case.bValid) << Case.Name;
}

TEST(SteamID, FieldsAndLobbyFlagComeFromTheirBits)
{
    const FSteamID Lobby = MakeID(42, CSteamID::ChatFlagLobby, 8, 1);
    // The account fills the low 32 bits, the instance starts at bit 32, the type at 52 and the
    // universe at 56. The lobby flag is bit 18 of the instance, hence bit 32 + 18 = 50 of the
    // whole value.
    EXPECT_EQ(Lobby.Value, (uint64(1) << 56) | (uint64(8) << 52) | (uint64(1) << 50) | 42);
    EXPECT_EQ(Lobby.GetAccountID(), 42u);
    EXPECT_EQ(Lobby.GetAccountType(), ESteamAccountType::Chat);
    EXPECT_EQ(Lobby.GetUniverse(), ESteamUniverse::Public);
    EXPECT_TRUE(Lobby.IsLobby());
    EXPECT_FALSE(MakeID(42, 0, 8, 1).IsLobby());
    // The same instance flag on type 7 is not a lobby: the answer needs both the chat type and the
    // flag.
    EXPECT_FALSE(MakeID(42, CSteamID::ChatFlagLobby, 7, 1).IsLobby());
}

TEST(SteamGameID, ValidityFollowsTheType)
{
    // The application takes the low 24 bits, the type the next 8 and the mod the high 32. Nothing
    // is masked, so App must stay below 2^24 or it would spill into the type. Make(480, 1,
    // 0x80000001) gives 0x80000001010001E0.
    auto Make = [](uint32 App, uint32 Type, uint32 Mod) {
        return FSteamGameID((uint64(Mod) << 32) | (uint64(Type) << 24) | App);
    };
    struct FCase
    {
        const char* Name;
        FSteamGameID Id;
        bool bValid;
    };
    // Both sides of each limit are listed. For shortcuts, 0x80001388 is bit 31 plus 5000 and
    // passes, while 0x80001387 is bit 31 plus 4999 and fails.
    const std::vector<FCase> Cases = {
        {"application", Make(480, 0, 0), true},
        {"application 0", Make(0, 0, 0), false},
        {"mod", Make(480, 1, 0x80000001u), true},
        {"mod without bit 31", Make(480, 1, 1), false},
        {"mod of application 0", Make(0, 1, 0x80000001u), false},
        {"shortcut", Make(0, 2, 0x80001388u), true},
        {"shortcut below 5000", Make(0, 2, 0x80001387u), false},
        {"shortcut of an application", Make(5, 2, 0x80001388u), false},
        {"peer-to-peer", Make(0, 3, 0x80000000u), true},
        {"peer-to-peer without bit 31", Make(0, 3, 0x7FFFFFFFu), false},
        {"peer-to-peer of an application", Make(1, 3, 0x80000000u), false},
        {"type 4", Make(480, 4, 0x80000000u), false},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(Case.Id.IsValid(), Case.bValid) << Case.Name;
}

TEST(SteamHandles, ReflectedUnderTheirNamesAtSteamWidths)
{
    // Reflected names drop the leading F of the C++ type. Sizes are in bytes, so an extra
    // reflected member or a widened value shows up here.
    const std::vector<std::tuple<UScriptStruct*, FString, int32>> Cases = {
        {FSteamID::StaticStruct(), "SteamID", 8},
        {FSteamGameID::StaticStruct(), "SteamGameID", 8},
        {FPublishedFileID::StaticStruct(), "PublishedFileID", 8},
        {FSteamUGCHandle::StaticStruct(), "SteamUGCHandle", 8},
        {FSteamInventoryUpdateHandle::StaticStruct(), "SteamInventoryUpdateHandle", 8},
        {FSteamItemInstanceID::StaticStruct(), "SteamItemInstanceID", 8},
        {FSteamTicketHandle::StaticStruct(), "SteamTicketHandle", 4},
        {FSteamLeaderboard::StaticStruct(), "SteamLeaderboard", 8},
        {FSteamLeaderboardEntries::StaticStruct(), "SteamLeaderboardEntries", 8},
        {FSteamFriendsGroupID::StaticStruct(), "SteamFriendsGroupID", 2},
        {FScreenshotHandle::StaticStruct(), "ScreenshotHandle", 4},
        {FInputHandle::StaticStruct(), "InputHandle", 8},
        {FInputActionSetHandle::StaticStruct(), "InputActionSetHandle", 8},
        {FInputDigitalActionHandle::StaticStruct(), "InputDigitalActionHandle", 8},
        {FInputAnalogActionHandle::StaticStruct(), "InputAnalogActionHandle", 8},
        {FPartyBeaconID::StaticStruct(), "PartyBeaconID", 8},
        {FUGCQueryHandle::StaticStruct(), "UGCQueryHandle", 8},
        {FUGCUpdateHandle::StaticStruct(), "UGCUpdateHandle", 8},
    };
    for (const auto& [Struct, Name, Size] : Cases)
    {
        EXPECT_EQ(Struct->GetName(), Name);
        EXPECT_EQ(Struct->GetOuter()->GetName(), "/Script/Quillon") << Name;
        EXPECT_EQ(Struct->GetPropertiesSize(), Size) << Name;
    }
    // The group ID is signed: kept in an unsigned 16-bit value, -1 would read back as 65535.
    EXPECT_LT(FSteamFriendsGroupID(-1).Value, 0);
}
}  // namespace
