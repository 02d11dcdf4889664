/*
 * Init passes the current thread's name to FSteamSimulation and reports success.
 */
#include "OnlineAsyncTaskManagerQuillon.h"
#include "SteamSimulation.h"
#include "core/Thread.h"

bool FOnlineAsyncTaskManagerQuillon::Init()
{
    FSteamSimulation::SetThreadName(GetCurrentThreadName());
    return true;
}
