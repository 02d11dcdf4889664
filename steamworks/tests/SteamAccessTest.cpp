#include "SteamApi.h"
#include "SteamTestFixture.h"
#include <cstring>

namespace
{
struct FAccessCase
{
    ESteamSimInterface Interface;
    void* (*Access)();
};

template <auto Accessor>
void* Reach()
{
    return Accessor();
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
    {ESteamSimInterface::NetworkingUtils, &Reach<SteamNetworkingUtils>},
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
static_assert(std::size(AccessCases) == static_cast<size_t>(ESteamSimInterface::Count));
}

using SteamAccessTest = FSteamTest;

TEST_F(SteamAccessTest, EachSwitchTurnsOffItsAccessorAlone)
{
    for (const FAccessCase& Off : AccessCases)
    {
        Sim.SetInterfaceEnabled(Off.Interface, false);
        for (const FAccessCase& Each : AccessCases)
            EXPECT_EQ(Each.Access() == nullptr, &Each == &Off) << static_cast<int>(Each.Interface);
        Sim.SetInterfaceEnabled(Off.Interface, true);
    }
}

TEST_F(SteamAccessTest, ClientAndGameServerUtilsAreDistinctAndVersionsStayOnTheirSide)
{
    ASSERT_NE(SteamUtils(), nullptr);
    EXPECT_NE(static_cast<void*>(SteamUtils()), static_cast<void*>(SteamGameServerUtils()));
    EXPECT_EQ(SteamInternal_FindOrCreateUserInterface(SteamAPI_GetHSteamUser(), ISteamGameServer::Version), nullptr);
    EXPECT_EQ(SteamInternal_FindOrCreateGameServerInterface(SteamGameServer_GetHSteamUser(), ISteamFriends::Version),
              nullptr);
    EXPECT_EQ(SteamInternal_FindOrCreateUserInterface(SteamGameServer_GetHSteamUser(), ISteamFriends::Version),
              nullptr);
    EXPECT_EQ(SteamInternal_FindOrCreateUserInterface(SteamAPI_GetHSteamUser(), "SteamFriends016"), nullptr);
    EXPECT_EQ(SteamInternal_FindOrCreateUserInterface(SteamAPI_GetHSteamUser(), nullptr), nullptr);
}

TEST_F(SteamAccessTest, UnavailableSteamFailsInitAndAnswersNoInterface)
{
    EXPECT_TRUE(SteamAPI_Init());
    Sim.SetAvailable(false);
    EXPECT_FALSE(SteamAPI_Init());
    EXPECT_EQ(SteamAPI_GetHSteamUser(), 0);
    EXPECT_EQ(SteamGameServer_GetHSteamUser(), 0);
    for (const FAccessCase& Each : AccessCases)
        EXPECT_EQ(Each.Access(), nullptr) << static_cast<int>(Each.Interface);
    EXPECT_EQ(Sim.GetCalls("SteamAPI_Init").size(), 2u);
    Sim.Reset();
    EXPECT_NE(SteamFriends(), nullptr);
}

TEST_F(SteamAccessTest, DefaultUserIsALoggedOnIndividualInThePublicUniverse)
{
    const CSteamID User = SteamUser()->GetSteamID();
    EXPECT_TRUE(SteamUser()->BLoggedOn());
    EXPECT_EQ(User.GetAccountType(), k_EAccountTypeIndividual);
    EXPECT_EQ(User.GetUniverse(), k_EUniversePublic);
    EXPECT_EQ(User.GetInstance(), CSteamID::InstanceDesktop);
    EXPECT_NE(User.GetAccountID(), 0u);
    EXPECT_EQ(User.ToUint64() >> 52, (std::uint64_t(k_EUniversePublic) << 4) | k_EAccountTypeIndividual);
    EXPECT_EQ(Sim.GetState().AppID, 480u);
}
