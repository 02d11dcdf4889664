#include "QuillonAsyncAction.h"
#include "framework/GameThreadTasks.h"

VCLASS_REFLECT(UQuillonAsyncAction, "/Script/Quillon")
{
    B.Property("m_WorldContextObject", &UQuillonAsyncAction::m_WorldContextObject, CPF_None);
}

void UQuillonAsyncAction::PostBroadcast(std::function<void(UQuillonAsyncAction& Node)> Broadcast)
{
    AsyncTask(ENamedThreads::GameThread,
              [Weak = TWeakObjectPtr<UQuillonAsyncAction>(this), Broadcast = std::move(Broadcast)] {
                  UQuillonAsyncAction* Node = Weak.Get();
                  if (!Node)
                      return;
                  Broadcast(*Node);
                  Node->SetReadyToDestroy();
              });
}
