#include "online/OnlineAsyncTask.h"

// Defined here so every module shares one copy of the interface's type information.
FOnlineAsyncTask::~FOnlineAsyncTask() = default;
