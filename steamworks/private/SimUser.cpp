#include "SimUser.h"

CSteamID FSimUser::GetSteamID()
{
    return Answer<CSteamID>("GetSteamID", [](FSteamSimCore& Core) { return Core.State.User.SteamID; });
}

bool FSimUser::BLoggedOn()
{
    return Answer<bool>("BLoggedOn", [](FSteamSimCore& Core) { return Core.State.bLoggedOn; });
}
