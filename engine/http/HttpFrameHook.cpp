// HTTP completions reach the game during the engine tick, after the worlds.
#include "framework/EngineLoop.h"
#include "http/HttpModule.h"

namespace
{
const FDelegateHandle GHttpFrameHook =
    FEngineLoop::AddFrameHook(FName("Http"), [](float DeltaSeconds) { FHttpModule::Get().Tick(DeltaSeconds); });
}
