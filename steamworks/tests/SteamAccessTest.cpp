/*
 * Checks when the interface accessors answer a pointer and when they answer null, as the
 * simulation's switches change. A table pairs the simulated interfaces with functions that reach
 * them, and two of the tests walk it to see the effect of one switch or of Steam being
 * unavailable. The tests set the state through the fixture's Sim and then ask the public entry
 * points again, so an answer has to follow the current state and not an earlier lookup. The other
 * tests settle which handles and version strings each side accepts, and what the default user
 * looks like.
 */
#include "SteamApi.h"
#include "SteamTestFixture.h"
#include <cstring>

namespace
{
// Joins a switch of the simulation to a way of reaching the same interface. The pointer is untyped
// because the tests only compare it with null.
struct FAccessCase
{
    ESteamSimInterface Interface;
    void* (*Access)();
};

// Wraps an accessor with its own return type in a plain void*() function, so that accessors of
// different types fit in one table. The accessor is a template argument because a plain function
// pointer has no room for captured state.
template <auto Accessor>
void* Reach()
{
    return Accessor();
}

// The interfaces of no user, each on its own side.
template <void* (*Find)(HSteamUser, const char*), class TInterface>
void* ReachWithoutUser()
{
    // Handle 0 means no user. This asks one side directly, because SteamNetworkingUtils() falls
    // back to the game server's interface and would hide that the client's is switched off.
    return Find(0, TInterface::Version);
}

const FAccessCase AccessCases[] = {
    {ESteamSimInterface::AppList, &Reach<SteamAppList>},
    {ESteamSimInterface::Apps, &Reach<SteamApps>},
    {ESteamSimInterface::Friends, &Reach<SteamFriends>},
    {ESteamSimInterface::GameSearch, &Reach<SteamGameSearch>},
    {ESteamSimInterface::GameServer, &Reach<SteamGameServer>},
    {ESteamSimInterface::GameServerStats, &Reach<SteamGameServerStats>},
    {ESteamSimInterface::GameServerUtils, &Reach<SteamGameServerUtils>},
    {ESteamSimInterface::Input, &Reach<SteamInput>},
    {ESteamSimInterface::Inventory, &Reach<SteamInventory>},
    {ESteamSimInterface::Matchmaking, &Reach<SteamMatchmaking>},
    {ESteamSimInterface::MatchmakingServers, &Reach<SteamMatchmakingServers>},
    {ESteamSimInterface::Music, &Reach<SteamMusic>},
    {ESteamSimInterface::Networking, &Reach<SteamNetworking>},
    {ESteamSimInterface::NetworkingUtils,
     &ReachWithoutUser<SteamInternal_FindOrCreateUserInterface, ISteamNetworkingUtils>},
    {ESteamSimInterface::GameServerNetworkingUtils,
     &ReachWithoutUser<SteamInternal_FindOrCreateGameServerInterface, ISteamNetworkingUtils>},
    {ESteamSimInterface::ParentalSettings, &Reach<SteamParentalSettings>},
    {ESteamSimInterface::Parties, &Reach<SteamParties>},
    {ESteamSimInterface::RemotePlay, &Reach<SteamRemotePlay>},
    {ESteamSimInterface::RemoteStorage, &Reach<SteamRemoteStorage>},
    {ESteamSimInterface::Screenshots, &Reach<SteamScreenshots>},
    {ESteamSimInterface::UGC, &Reach<SteamUGC>},
    {ESteamSimInterface::User, &Reach<SteamUser>},
    {ESteamSimInterface::UserStats, &Reach<SteamUserStats>},
    {ESteamSimInterface::Utils, &Reach<SteamUtils>},
    {ESteamSimInterface::Video, &Reach<SteamVideo>},
};
// Stops the build when an interface is added to the enumeration without a row here. It relies on
// Count being the last enumerator.
static_assert(std::size(AccessCases) == static_cast<size_t>(ESteamSimInterface::Count));
}

using SteamAccessTest = FSteamTest;

TEST_F(SteamAccessTest, EachSwitchTurnsOffItsAccessorAlone)
{
    // The game server's rows answer null until one runs, which the comparison below would take for
    // a switch that reaches too far.
    Sim.SetGameServer(true);
    for (const FAccessCase& Off : AccessCases)
    {
        Sim.SetInterfaceEnabled(Off.Interface, false);
        // Null must coincide with being the row switched off, compared by address. With 25 rows
        // that makes 625 checks, and the streamed number tells which interface broke.
        for (const FAccessCase& Each : AccessCases)
            EXPECT_EQ(Each.Access() == nullptr, &Each == &Off) << static_cast<int>(Each.Interface);
        // Switched on again before the next row, or the next pass would find two interfaces
        // missing.
        Sim.SetInterfaceEnabled(Off.Interface, true);
    }
}

TEST_F(SteamAccessTest, ClientAndGameServerUtilsAreDistinctAndVersionsStayOnTheirSide)
{
    Sim.SetGameServer(true);
    // If this were null, the inequality below could hold without showing two distinct objects.
    ASSERT_NE(SteamUtils(), nullptr);
    EXPECT_NE(static_cast<void*>(SteamUtils()), static_cast<void*>(SteamGameServerUtils()));
    // A valid handle does not help when the version string belongs to the other side.
    EXPECT_EQ(SteamInternal_FindOrCreateUserInterface(SteamAPI_GetHSteamUser(), ISteamGameServer::Version), nullptr);
    EXPECT_EQ(SteamInternal_FindOrCreateGameServerInterface(SteamGameServer_GetHSteamUser(), ISteamFriends::Version),
              nullptr);
    // Here the version fits the client but the handle is the game server's, so the handle is
    // checked as well.
    EXPECT_EQ(SteamInternal_FindOrCreateUserInterface(SteamGameServer_GetHSteamUser(), ISteamFriends::Version),
              nullptr);
    // The whole string has to match: the right interface name with another version number finds
    // nothing.
    EXPECT_EQ(SteamInternal_FindOrCreateUserInterface(SteamAPI_GetHSteamUser(), "SteamFriends016"), nullptr);
    EXPECT_EQ(SteamInternal_FindOrCreateUserInterface(SteamAPI_GetHSteamUser(), nullptr), nullptr);
}

TEST_F(SteamAccessTest, UnavailableSteamFailsInitAndAnswersNoInterface)
{
    EXPECT_TRUE(SteamAPI_Init());
    // The earlier successful init gives no lasting access; handles and interfaces go away with
    // availability.
    Sim.SetAvailable(false);
    EXPECT_FALSE(SteamAPI_Init());
    EXPECT_EQ(SteamAPI_GetHSteamUser(), 0);
    EXPECT_EQ(SteamGameServer_GetHSteamUser(), 0);
    for (const FAccessCase& Each : AccessCases)
        EXPECT_EQ(Each.Access(), nullptr) << static_cast<int>(Each.Interface);
    // The failed attempt is recorded like the successful one.
    EXPECT_EQ(Sim.GetCalls("SteamAPI_Init").size(), 2u);
    // Reset makes Steam available again, and the accessor works without a further SteamAPI_Init.
    Sim.Reset();
    EXPECT_NE(SteamFriends(), nullptr);
}

TEST_F(SteamAccessTest, NoGameServerRunsUntilATestStartsOne)
{
    EXPECT_EQ(SteamGameServer_GetHSteamUser(), 0);
    EXPECT_EQ(SteamGameServer(), nullptr);
    EXPECT_EQ(SteamGameServerUtils(), nullptr);
    EXPECT_EQ(SteamInternal_FindOrCreateGameServerInterface(2, ISteamGameServer::Version), nullptr);  // a stale handle
    EXPECT_FALSE(Sim.GetState().GameServer.bLoggedOn);
    Sim.SetGameServer(true);
    EXPECT_NE(SteamGameServer_GetHSteamUser(), 0);
    EXPECT_NE(SteamGameServer(), nullptr);
    EXPECT_NE(SteamGameServerUtils(), nullptr);
    EXPECT_NE(SteamUtils(), nullptr);  // the client is there all the same
    Sim.SetAvailable(false);
    EXPECT_EQ(SteamGameServer(), nullptr);
    Sim.Reset();
    // Reset returns to the state without a game server, not to the one that was running before.
    EXPECT_EQ(SteamGameServer(), nullptr);
}

TEST_F(SteamAccessTest, UserHandleZeroFindsOnlyTheInterfacesOfNoUser)
{
    EXPECT_EQ(SteamInternal_FindOrCreateUserInterface(0, ISteamFriends::Version), nullptr);
    void* Client = SteamInternal_FindOrCreateUserInterface(0, ISteamNetworkingUtils::Version);
    ASSERT_NE(Client, nullptr);
    EXPECT_EQ(static_cast<void*>(SteamNetworkingUtils()), Client);

    // Without the client's, the accessor takes the game server's, when one runs.
    Sim.SetInterfaceEnabled(ESteamSimInterface::NetworkingUtils, false);
    // The fallback finds nothing yet, since no game server runs.
    EXPECT_EQ(SteamNetworkingUtils(), nullptr);
    Sim.SetGameServer(true);
    EXPECT_EQ(SteamInternal_FindOrCreateGameServerInterface(0, ISteamGameServer::Version), nullptr);
    void* Server = SteamInternal_FindOrCreateGameServerInterface(0, ISteamNetworkingUtils::Version);
    ASSERT_NE(Server, nullptr);
    // Each side has its own object, so the last check can tell which one the accessor chose.
    EXPECT_NE(Server, Client);
    EXPECT_EQ(static_cast<void*>(SteamNetworkingUtils()), Server);
}

TEST_F(SteamAccessTest, DefaultUserIsALoggedOnIndividualInThePublicUniverse)
{
    const CSteamID User = SteamUser()->GetSteamID();
    EXPECT_TRUE(SteamUser()->BLoggedOn());
    EXPECT_EQ(User.GetAccountType(), k_EAccountTypeIndividual);
    EXPECT_EQ(User.GetUniverse(), k_EUniversePublic);
    EXPECT_EQ(User.GetInstance(), CSteamID::InstanceDesktop);
    EXPECT_NE(User.GetAccountID(), 0u);
    // The shift leaves the top 12 bits: eight for the universe above four for the account type.
    // With both values 1 this is (1 << 4) | 1 = 17.
    EXPECT_EQ(User.ToUint64() >> 52, (std::uint64_t(k_EUniversePublic) << 4) | k_EAccountTypeIndividual);
    EXPECT_EQ(Sim.GetState().AppID, 480u);
}
