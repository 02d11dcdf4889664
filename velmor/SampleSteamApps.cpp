/*
 * Turns app, installed-app and Remote Play queries into report lines, asking afresh on each call
 * and keeping no state. The entry point fetches the three subsystems from the game instance and
 * passes them by reference to the helpers, which therefore do no null tests. Each list is walked
 * by index, up to a count obtained just before the loop.
 */
#include "SampleSteamApps.h"
#include "AppList.h"
#include "Apps.h"
#include "RemotePlay.h"
#include "Utils.h"
#include "core/StringUtil.h"
#include "framework/GameInstance.h"

namespace
{
FString UniverseName(ESteamUniverse Universe)
{
    return StaticEnum<ESteamUniverse>()->GetNameStringByValue(int64(Universe));
}

void AddAppLines(UApps& Apps, UAppList& AppList, std::vector<FString>& Lines)
{
    Lines.push_back(Printf("app %d build %d, language %s, %d DLC", UUtils::GetAppID(), Apps.GetAppBuildId(),
                           Apps.GetCurrentGameLanguage().c_str(), Apps.GetDLCCount()));
    std::vector<int32> Installed;
    // The number of installed apps goes in as the limit, and the count that comes back bounds the
    // loop, so Installed must hold at least Count entries.
    const int32 Count = AppList.GetInstalledApps(Installed, AppList.GetNumInstalledApps());
    for (int32 Index = 0; Index < Count; ++Index)
    {
        FString Name;
        AppList.GetAppName(Installed[Index], Name);
        Lines.push_back(Printf("  installed: %d %s", Installed[Index], Name.c_str()));
    }
}

void AddRemotePlayLines(URemotePlay& RemotePlay, std::vector<FString>& Lines)
{
    const int32 Count = RemotePlay.GetSessionCount();
    Lines.push_back(Printf("remote play sessions: %d", Count));
    for (int32 Index = 0; Index < Count; ++Index)
    {
        const int32 Session = RemotePlay.GetSessionID(Index);
        // The call's result is ignored, so these zeros are what prints, as 0x0, if it leaves the
        // sizes unset.
        int32 Width = 0, Height = 0;
        RemotePlay.BGetSessionClientResolution(Session, Width, Height);
        Lines.push_back(Printf("  session %d on \"%s\" at %dx%d", Session,
                               RemotePlay.GetSessionClientName(Session).c_str(), Width, Height));
    }
}
}  // namespace

void AddApplicationLines(UGameInstance* GameInstance, std::vector<FString>& Lines)
{
    UApps* Apps = GameInstance ? GameInstance->GetSubsystem<UApps>() : nullptr;
    UAppList* AppList = GameInstance ? GameInstance->GetSubsystem<UAppList>() : nullptr;
    URemotePlay* RemotePlay = GameInstance ? GameInstance->GetSubsystem<URemotePlay>() : nullptr;
    // One missing subsystem, or a null game instance, replaces the whole section with a single
    // line.
    if (!Apps || !AppList || !RemotePlay)
    {
        Lines.push_back("apps: the subsystems are not there");
        return;
    }
    Lines.push_back("universe " + UniverseName(UUtils::GetConnectedUniverse()) + ", country " + UUtils::GetIPCountry());
    AddAppLines(*Apps, *AppList, Lines);
    AddRemotePlayLines(*RemotePlay, Lines);
}
