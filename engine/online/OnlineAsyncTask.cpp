#include "online/OnlineAsyncTask.h"
#include "core/Thread.h"

// Defined here so every module shares one copy of the interface's type information.
FOnlineAsyncTask::~FOnlineAsyncTask() = default;

void FOnlineAsyncTask::WakeManagerThread() const
{
    if (FEvent* WakeUp = ManagerWakeUp.load())
        WakeUp->Trigger();
}
