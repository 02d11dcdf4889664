/*
 * Registers the server browser's structs and delegate types for reflection and converts Steam's
 * server record into the item that scripts and C++ listeners receive. FromRecord copies every
 * value it needs, so an item stays usable after Steam has discarded the record. The registered
 * properties are a subset of what it fills in.
 */
#include "MatchmakingServersTypes.h"
#include "QuillonSteamCall.h"
#include "QuillonText.h"
#include "core/StringUtil.h"

VSTRUCT_REFLECT(FSteamServerAddr, "/Script/Quillon")
{
    B.Property("IP", &FSteamServerAddr::IP);
    B.Property("Port", &FSteamServerAddr::Port);
    B.Property("QueryPort", &FSteamServerAddr::QueryPort);
    B.Property("ConnectionAddressString", &FSteamServerAddr::ConnectionAddressString);
    B.Property("SteamP2PAddr", &FSteamServerAddr::SteamP2PAddr);
}

VSTRUCT_REFLECT(FGameServerItem, "/Script/Quillon")
{
    B.Property("ServerName", &FGameServerItem::ServerName);
    B.Property("MapName", &FGameServerItem::MapName);
    B.Property("GameDescription", &FGameServerItem::GameDescription);
    B.Property("GameTags", &FGameServerItem::GameTags);
    B.Property("SteamServerAddr", &FGameServerItem::SteamServerAddr);
    B.Property("Ping", &FGameServerItem::Ping);
    B.Property("Players", &FGameServerItem::Players);
    B.Property("MaxPlayers", &FGameServerItem::MaxPlayers);
    B.Property("BotPlayers", &FGameServerItem::BotPlayers);
    B.Property("ServerVersion", &FGameServerItem::ServerVersion);
    B.Property("bPassword", &FGameServerItem::bPassword);
    B.Property("bSecure", &FGameServerItem::bSecure);
}

VSTRUCT_REFLECT(FGameServerRule, "/Script/Quillon")
{
    B.Property("Name", &FGameServerRule::Name);
    B.Property("Value", &FGameServerRule::Value);
}

// The first four are the callback types that the tasks execute directly.
IMPLEMENT_DYNAMIC_DELEGATE(FOnGameServerItemCallback, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnPingServerCallback, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnServerRulesCallback, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnServerListFinished, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGameServerItemAsyncCallback, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnServerListRefreshCompleted, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnPingServerAsyncCallback, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnServerRulesAsyncCallback, "/Script/Quillon")

namespace
{
// "%u.%u.%u.%u:%i": the address bytes, most significant first, and the connection port.
FString ConnectionAddress(const servernetadr_t& Address)
{
    const uint32 IP = Address.IP;
    return Printf("%u.%u.%u.%u:%i", (IP >> 24) & 0xFFu, (IP >> 16) & 0xFFu, (IP >> 8) & 0xFFu, IP & 0xFFu,
                  static_cast<int>(Address.ConnectionPort));
}
}  // namespace

FGameServerItem FGameServerItem::FromRecord(const gameserveritem_t& Record)
{
    using QuillonSteam::FromSteamBuffer;
    FGameServerItem Item;
    FSteamServerAddr& Address = Item.SteamServerAddr;
    Address.IP = QuillonText::FromIPv4(Record.NetAdr.IP);
    // Players connect to this port, while pings and rules queries go to QueryPort; the two often
    // differ.
    Address.Port = Record.NetAdr.ConnectionPort;
    Address.QueryPort = Record.NetAdr.QueryPort;
    Address.ConnectionAddressString = ConnectionAddress(Record.NetAdr);
    // The server's Steam ID as text; the same ID is kept as a number in SteamID below.
    Address.SteamP2PAddr = QuillonText::FromUInt64(Record.SteamID.ToUint64());
    Item.ServerName = FromSteamBuffer(Record.ServerName);
    // A nameless server is shown by its address, so the address string has to be built before this
    // point.
    if (Item.ServerName.empty())
        Item.ServerName = Address.ConnectionAddressString;
    Item.MapName = FromSteamBuffer(Record.Map);
    Item.GameDescription = FromSteamBuffer(Record.GameDescription);
    Item.GameTags = FromSteamBuffer(Record.GameTags);
    Item.Ping = Record.Ping;
    Item.Players = Record.Players;
    Item.MaxPlayers = Record.MaxPlayers;
    Item.BotPlayers = Record.BotPlayers;
    Item.ServerVersion = Record.ServerVersion;
    // Steam's flags are turned into plain booleans, any nonzero value counting as true.
    Item.bPassword = Record.bPassword != 0;
    Item.bSecure = Record.bSecure != 0;
    // From here on the fields are not registered as properties, so C++ code can read them but
    // Blueprints cannot.
    Item.SteamID = Record.SteamID.ToUint64();
    Item.NetAdr = Record.NetAdr;
    Item.TimeLastPlayed = Record.TimeLastPlayed;
    Item.AppID = Record.AppID;
    Item.bDoNotRefresh = Record.bDoNotRefresh != 0;
    // Lets C++ listeners tell silent servers from answering ones when a list does not ignore the
    // former.
    Item.bHadSuccessfulResponse = Record.bHadSuccessfulResponse != 0;
    return Item;
}
