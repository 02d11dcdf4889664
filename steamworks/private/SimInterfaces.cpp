/*
 * Turns a version text into a pointer to one of the simulated interface objects. A constant table
 * pairs each interface with its host, user rule, version and a function that picks the object, and
 * FindSimInterface takes the first row that matches host and version. The objects live together in
 * one FSimInterfaces, built when a lookup first succeeds.
 */
#include "SimInterfaces.h"
#include <cstring>

namespace
{
struct FSimInterfaceRow
{
    ESteamSimInterface Interface;
    ESimHost Host;
    ESimUser User;  // None: the interface belongs to no user
    const char* Version;
    void* (*Pick)(FSimInterfaces&);
};

// The pointer is converted to the interface class first, so the accessor's cast from void* is sound.
template <class TInterface, auto Member>
constexpr FSimInterfaceRow Row(ESteamSimInterface Interface, ESimHost Host = ESimHost::Client,
                               ESimUser User = ESimUser::Any)
{
    // A lambda without captures converts to a plain function pointer, so the table can be
    // constexpr and needs no object until Pick is called.
    return {Interface, Host, User, TInterface::Version,
            [](FSimInterfaces& All) -> void* { return static_cast<TInterface*>(&(All.*Member)); }};
}

using E = ESteamSimInterface;
using I = FSimInterfaces;

// ISteamUtils and ISteamNetworkingUtils have two rows each with the same version text, told apart
// by host alone. A pair of host and version must stay unique, since the lookup stops at its first
// match.
constexpr FSimInterfaceRow Rows[] = {
    Row<ISteamAppList, &I::AppList>(E::AppList),
    Row<ISteamApps, &I::Apps>(E::Apps),
    Row<ISteamFriends, &I::Friends>(E::Friends),
    Row<ISteamGameSearch, &I::GameSearch>(E::GameSearch),
    Row<ISteamGameServer, &I::GameServer>(E::GameServer, ESimHost::GameServer),
    Row<ISteamGameServerStats, &I::GameServerStats>(E::GameServerStats, ESimHost::GameServer),
    Row<ISteamUtils, &I::GameServerUtils>(E::GameServerUtils, ESimHost::GameServer),
    Row<ISteamInput, &I::Input>(E::Input),
    Row<ISteamInventory, &I::Inventory>(E::Inventory),
    Row<ISteamMatchmaking, &I::Matchmaking>(E::Matchmaking),
    Row<ISteamMatchmakingServers, &I::MatchmakingServers>(E::MatchmakingServers),
    Row<ISteamMusic, &I::Music>(E::Music),
    Row<ISteamNetworking, &I::Networking>(E::Networking),
    Row<ISteamNetworkingUtils, &I::NetworkingUtils>(E::NetworkingUtils, ESimHost::Client, ESimUser::None),
    Row<ISteamNetworkingUtils, &I::GameServerNetworkingUtils>(E::GameServerNetworkingUtils, ESimHost::GameServer,
                                                               ESimUser::None),
    Row<ISteamParentalSettings, &I::ParentalSettings>(E::ParentalSettings),
    Row<ISteamParties, &I::Parties>(E::Parties),
    Row<ISteamRemotePlay, &I::RemotePlay>(E::RemotePlay),
    Row<ISteamRemoteStorage, &I::RemoteStorage>(E::RemoteStorage),
    Row<ISteamScreenshots, &I::Screenshots>(E::Screenshots),
    Row<ISteamUGC, &I::UGC>(E::UGC),
    Row<ISteamUser, &I::User>(E::User),
    Row<ISteamUserStats, &I::UserStats>(E::UserStats),
    Row<ISteamUtils, &I::Utils>(E::Utils),
    Row<ISteamVideo, &I::Video>(E::Video),
};
// A new enumerator before Count without a row here stops the build.
static_assert(std::size(Rows) == static_cast<size_t>(E::Count), "one row per interface");

FSimInterfaces& All()
{
    // Never destroyed, like the core the interfaces answer from.
    static FSimInterfaces* Interfaces = new FSimInterfaces();
    return *Interfaces;
}
}

void* FindSimInterface(ESimHost Host, const char* Version, ESimUser User)
{
    const FSteamSimCore& Core = FSteamSimCore::Get();
    // The null test has to come before the loop, because strcmp must not be given a null pointer.
    if (!Version || !Core.bAvailable.load())
        return nullptr;
    for (const FSimInterfaceRow& Each : Rows)
        if (Each.Host == Host && std::strcmp(Each.Version, Version) == 0)
        {
            // With ESimUser::None, ISteamNetworkingUtils is still found on the client side, but
            // ISteamUser is not, as its row keeps the default Any.
            const bool bReachable = User == ESimUser::Any || Each.User == ESimUser::None;
            return bReachable && Core.IsEnabled(Each.Interface) ? Each.Pick(All()) : nullptr;
        }
    return nullptr;
}
