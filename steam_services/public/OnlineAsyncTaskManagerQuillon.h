#pragma once
// The module's task manager: the engine's manager with nothing to do in its online tick, since
// the engine's Steam online subsystem pumps Steam's callbacks on its own thread.
#include "online/OnlineAsyncTaskManager.h"

class FOnlineAsyncTaskManagerQuillon : public FOnlineAsyncTaskManager
{
public:
    // On the task thread: gives the thread's name to the simulated Steam's call log.
    bool Init() override;
    void OnlineTick() override {}
};
