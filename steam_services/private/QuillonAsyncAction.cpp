/*
 * Runs an async node's broadcasts on the game thread, whichever thread asked for them, and
 * optionally releases the node afterwards.
 */
#include "QuillonAsyncAction.h"
#include "framework/GameThreadTasks.h"

VCLASS_REFLECT(UQuillonAsyncAction, "/Script/Quillon")
{
    B.Property("m_WorldContextObject", &UQuillonAsyncAction::m_WorldContextObject, CPF_None);
}

void UQuillonAsyncAction::PostBroadcast(std::function<void(UQuillonAsyncAction& Node)> Broadcast)
{
    PostToNode(std::move(Broadcast), true);
}

void UQuillonAsyncAction::PostBroadcastAndStay(std::function<void(UQuillonAsyncAction& Node)> Broadcast)
{
    PostToNode(std::move(Broadcast), false);
}

void UQuillonAsyncAction::PostToNode(std::function<void(UQuillonAsyncAction& Node)> Broadcast, bool bThenRelease)
{
    // The task holds the node weakly because it may be destroyed before the task runs; the
    // broadcast is then dropped.
    AsyncTask(ENamedThreads::GameThread, [Weak = TWeakObjectPtr<UQuillonAsyncAction>(this),
                                          Broadcast = std::move(Broadcast), bThenRelease] {
        UQuillonAsyncAction* Node = Weak.Get();
        if (!Node)
            return;
        // Listeners run before the release, while the node is still in use.
        Broadcast(*Node);
        if (bThenRelease)
            Node->SetReadyToDestroy();
    });
}
