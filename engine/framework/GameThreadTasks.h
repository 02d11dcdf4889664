#pragma once
// Work posted to the game thread from any thread. It runs at the next drain (in the engine tick),
// never inside the code that posted it; work posted during a drain runs at the following drain.
#include "core/CoreTypes.h"
#include <functional>

namespace ENamedThreads
{
enum Type : uint8
{
    GameThread,
};
}

class FGameThreadTasks
{
public:
    static void Post(std::function<void()> Work);
    // Game thread: runs, in posting order, the work posted before the drain began. Returns how many ran.
    static int32 Drain();
    static int32 NumPending();
    // Drops posted work without running it (engine exit).
    static void DiscardAll();
};

// The engine's spelling: AsyncTask(ENamedThreads::GameThread, [Payload] { ... });
void AsyncTask(ENamedThreads::Type Thread, std::function<void()> Work);
