#pragma once
// The Steam online subsystem's task manager. Its online tick pumps Steam's callback queues, the
// client's and the game server's, so every Steam callback of the process is delivered on the
// thread that runs the manager.
#include "online/OnlineAsyncTaskManager.h"

class FOnlineAsyncTaskManagerSteam : public FOnlineAsyncTaskManager
{
public:
    // On the online thread: gives the thread's name to the simulated Steam's call log.
    bool Init() override;
    void OnlineTick() override;
};
