#pragma once
// The stats part of the Steam sample: a stat set, an achievement unlocked and stored, and one
// score uploaded to a leaderboard, each reported by what Steam sends back.
#include "core/CoreTypes.h"
#include <vector>

class UGameInstance;
class UVelmorUserStatsListener;

class FSteamUserStatsSample
{
public:
    ~FSteamUserStatsSample();
    bool Setup(UGameInstance* GameInstance, FString& OutError);
    // Steam answers within tens of milliseconds while the headless loop runs far faster: until the
    // answers are in, each frame waits a millisecond for them.
    void Tick() const;
    void AddLines(std::vector<FString>& Lines) const;

private:
    UVelmorUserStatsListener* Listener = nullptr;
};
