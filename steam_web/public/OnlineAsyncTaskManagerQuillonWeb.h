#pragma once
// The Web module's task manager: the engine's manager with nothing to do in its online tick,
// since Web requests need no pumping of their own.
#include "online/OnlineAsyncTaskManager.h"

class FOnlineAsyncTaskManagerQuillonWeb : public FOnlineAsyncTaskManager
{
public:
    void OnlineTick() override {}
};
