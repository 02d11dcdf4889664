#pragma once
// A Steam account identifier as a script value. Bits of the 64-bit value: account id 0-31,
// instance 32-51 (bit 50 marks a chat as a lobby), account type 52-55, universe 56-63.
#include "CSteamID.h"
#include "SteamHandles.h"

enum class ESteamAccountType : uint8
{
    Invalid = 0,
    Individual = 1,
    Multiseat = 2,
    GameServer = 3,
    AnonGameServer = 4,
    Pending = 5,
    ContentServer = 6,
    Clan = 7,
    Chat = 8,
    ConsoleUser = 9,
    AnonUser = 10,
    Max = 11,
};
VENUM(ESteamAccountType)

enum class ESteamUniverse : uint8
{
    Invalid = 0,
    Public = 1,
    Beta = 2,
    Internal = 3,
    Dev = 4,
    Max = 5,
};
VENUM(ESteamUniverse)

struct FSteamID : TSteamHandle<FSteamID, uint64>
{
    VSTRUCT(FSteamID)
    using TSteamHandle::TSteamHandle;

    FSteamID() = default;
    explicit FSteamID(CSteamID Id) : TSteamHandle(Id.ToUint64()) {}
    CSteamID ToCSteamID() const { return CSteamID(Value); }

    uint32 GetAccountID() const { return ToCSteamID().GetAccountID(); }
    uint32 GetInstance() const { return ToCSteamID().GetInstance(); }
    ESteamAccountType GetAccountType() const { return static_cast<ESteamAccountType>(ToCSteamID().GetAccountType()); }
    // Any 8-bit universe, also one beyond Max.
    ESteamUniverse GetUniverse() const { return static_cast<ESteamUniverse>(ToCSteamID().GetUniverse()); }

    // A known account type and universe; individuals (instance 1) and clans (instance 0) need an
    // account id, and so do game servers.
    bool IsValid() const;
    // A chat whose lobby flag is set.
    bool IsLobby() const;
};
static_assert(sizeof(FSteamID) == 8);
