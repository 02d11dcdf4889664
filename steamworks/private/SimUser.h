#pragma once
// The simulated ISteamUser.
#include "ISteamUser.h"
#include "SimInterface.h"

class FSimUser final : public ISteamUser, private FSimInterface
{
public:
    FSimUser() : FSimInterface("ISteamUser") {}

    CSteamID GetSteamID() override;
    bool BLoggedOn() override;
};
