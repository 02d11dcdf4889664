// Sample content of the Web API module: one "ISteamApps" call made through its latent node,
// with the module's developer mode on, so the request is built and run through the task thread
// but nothing leaves the machine. It prints what the node reports.
#include "QuillonWebSettings.h"
#include "Sample.h"
#include "WebApps.h"
#include "framework/World.h"
#include "object/Reflection.h"
#include <chrono>
#include <cstdio>
#include <thread>

// Hears the node's event, as a script would bind it.
class USampleWebListener : public UObject
{
    VCLASS(USampleWebListener, UObject)
public:
    int32 Replies = 0;
    FString Data;
    bool bWasSuccessful = false;

    void HandleReply(const FString& data, bool bInWasSuccessful)
    {
        ++Replies;
        Data = data;
        bWasSuccessful = bInWasSuccessful;
        std::printf("[QuillonWeb] UpToDateCheck reported %s with %zu bytes of data \"%s\"\n",
                    bWasSuccessful ? "success" : "failure", Data.size(), Data.c_str());
    }
};

VCLASS_REFLECT(USampleWebListener, "/Script/Velmor")
{
    B.Function("HandleReply", &USampleWebListener::HandleReply, {"data", "bWasSuccessful"});
}

namespace
{
constexpr int32 AppID = 480;
constexpr int32 AppVersion = 1;

class FSampleWeb : public IVelmorSample
{
public:
    ~FSampleWeb() override
    {
        if (Listener)
            Listener->RemoveFromRoot();
    }

    const char* GetName() const override { return "QuillonWeb"; }

    bool Setup(UWorld* World, UGameInstance* GameInstance, FString& OutError) override
    {
        GetMutableDefault<UQuillonWebSettings>()->bDevMode = true;
        Listener = NewObject<USampleWebListener>();
        Listener->AddToRoot();
        UQuillonAppsAsyncActionUpToDateCheck* Node = UQuillonAppsAsyncActionUpToDateCheck::UpToDateCheckAsync(World, AppID, AppVersion);
        if (!Node)
        {
            OutError = "the Web subsystem is missing, so the node was not created";
            return false;
        }
        Node->OnCallback.AddDynamic(Listener, &USampleWebListener::HandleReply);
        std::printf("[QuillonWeb] UpToDateCheck(appid %d, version %d) queued through its latent node, developer mode on\n", AppID,
                    AppVersion);
        return true;
    }

    void Tick(float DeltaSeconds) override
    {
        ++Frame;
        // Velmor runs its frames back to back; while the call is out, give each frame a moment
        // of real time, as a paced game would, so the task thread gets its turns.
        if (Listener->Replies == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        else if (ReplyFrame == 0)
            ReplyFrame = Frame;
    }

    std::vector<FString> Summarize() const override
    {
        if (Listener->Replies == 0)
            return {"UpToDateCheck has not reported yet"};
        char Line[160];
        std::snprintf(Line, sizeof(Line), "UpToDateCheck reported %s, data \"%s\", by frame %d; nothing was sent (developer mode)",
                      Listener->bWasSuccessful ? "success" : "failure", Listener->Data.c_str(), ReplyFrame);
        return {Line};
    }

private:
    USampleWebListener* Listener = nullptr;
    int32 Frame = 0;
    int32 ReplyFrame = 0;
};
}

VELMOR_REGISTER_SAMPLE(FSampleWeb)
