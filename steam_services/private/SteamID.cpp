/*
 * Gives scripts the account type and universe names and decides whether a Steam ID is well formed
 * or names a lobby. Both tests work on the parts packed into the ID and ask Steam nothing, so a
 * valid ID need not belong to an existing account.
 */
#include "SteamID.h"

VENUM_REFLECT(ESteamAccountType, "/Script/Quillon")
{
    B.Value("Invalid", ESteamAccountType::Invalid);
    B.Value("Individual", ESteamAccountType::Individual);
    B.Value("Multiseat", ESteamAccountType::Multiseat);
    B.Value("GameServer", ESteamAccountType::GameServer);
    B.Value("AnonGameServer", ESteamAccountType::AnonGameServer);
    B.Value("Pending", ESteamAccountType::Pending);
    B.Value("ContentServer", ESteamAccountType::ContentServer);
    B.Value("Clan", ESteamAccountType::Clan);
    B.Value("Chat", ESteamAccountType::Chat);
    B.Value("ConsoleUser", ESteamAccountType::ConsoleUser);
    B.Value("AnonUser", ESteamAccountType::AnonUser);
    B.Value("Max", ESteamAccountType::Max);
}

VENUM_REFLECT(ESteamUniverse, "/Script/Quillon")
{
    B.Value("Invalid", ESteamUniverse::Invalid);
    B.Value("Public", ESteamUniverse::Public);
    B.Value("Beta", ESteamUniverse::Beta);
    B.Value("Internal", ESteamUniverse::Internal);
    B.Value("Dev", ESteamUniverse::Dev);
    B.Value("Max", ESteamUniverse::Max);
}

VSTRUCT_REFLECT(FSteamID, "/Script/Quillon") {}

bool FSteamID::IsValid() const
{
    const ESteamAccountType Type = GetAccountType();
    const ESteamUniverse Universe = GetUniverse();
    // Max is a bound, not a real type, so accepted types lie strictly between Invalid and Max; the
    // universe follows the same rule.
    if (Type == ESteamAccountType::Invalid || Type >= ESteamAccountType::Max)
        return false;
    if (Universe == ESteamUniverse::Invalid || Universe >= ESteamUniverse::Max)
        return false;
    const bool bHasAccount = GetAccountID() != 0;
    // Steam fixes the instance for people and clans, while a game server may have any. An
    // Individual with account 0 fails, but an AnonGameServer with account 0 passes through
    // default.
    switch (Type)
    {
    case ESteamAccountType::Individual:
        return bHasAccount && GetInstance() == CSteamID::InstanceDesktop;
    case ESteamAccountType::Clan:
        return bHasAccount && GetInstance() == 0;
    case ESteamAccountType::GameServer:
        return bHasAccount;
    default:
        return true;
    }
}

bool FSteamID::IsLobby() const
{
    // Lobbies are chat IDs marked by a flag in the instance, so both the type and the bit must
    // match.
    return GetAccountType() == ESteamAccountType::Chat && (GetInstance() & CSteamID::ChatFlagLobby) != 0;
}
