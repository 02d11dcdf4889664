// Sample content of the Web API module: a few Web API calls made through their latent nodes,
// with the module's developer mode on, so each request is built and run through the task thread
// but nothing leaves the machine. It prints what each node reports.
#include "QuillonWebSettings.h"
#include "Sample.h"
#include "WebApps.h"
#include "WebUserStats.h"
#include "framework/World.h"
#include "object/Reflection.h"
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

// Hears one node's event, as a script would bind it.
class USampleWebListener : public UObject
{
    VCLASS(USampleWebListener, UObject)
public:
    FString Call;  // the call whose node it hears
    int32 Replies = 0;
    int32 ReplyFrame = 0;
    FString Data;
    bool bWasSuccessful = false;

    void HandleReply(const FString& data, bool bInWasSuccessful)
    {
        ++Replies;
        Data = data;
        bWasSuccessful = bInWasSuccessful;
        std::printf("[QuillonWeb] %s reported %s with %zu bytes of data \"%s\"\n", Call.c_str(),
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

struct FSampleWebCall
{
    const char* Call;  // as printed: the method and its arguments
    std::function<UQuillonWebAsyncAction*(UWorld*)> Launch;
};

const FSampleWebCall SampleCalls[] = {
    {"UpToDateCheck(appid 480, version 1)",
     [](UWorld* World) { return UQuillonAppsAsyncActionUpToDateCheck::UpToDateCheckAsync(World, AppID, AppVersion); }},
    {"GetNumberOfCurrentPlayers(appid 480)",
     [](UWorld* World) { return UQuillonWebAsyncActionGetNumberOfCurrentPlayers::GetNumberOfCurrentPlayersAsync(World, AppID); }},
};

class FSampleWeb : public IVelmorSample
{
public:
    ~FSampleWeb() override
    {
        for (USampleWebListener* Listener : Listeners)
            Listener->RemoveFromRoot();
    }

    const char* GetName() const override { return "QuillonWeb"; }

    bool Setup(UWorld* World, UGameInstance* GameInstance, FString& OutError) override
    {
        GetMutableDefault<UQuillonWebSettings>()->bDevMode = true;
        for (const FSampleWebCall& SampleCall : SampleCalls)
        {
            UQuillonWebAsyncAction* Node = SampleCall.Launch(World);
            if (!Node)
            {
                OutError = "the Web subsystem is missing, so the node was not created";
                return false;
            }
            USampleWebListener* Listener = NewObject<USampleWebListener>();
            Listener->AddToRoot();
            Listener->Call = SampleCall.Call;
            Listeners.push_back(Listener);
            Node->OnCallback.AddDynamic(Listener, &USampleWebListener::HandleReply);
            std::printf("[QuillonWeb] %s queued through its latent node, developer mode on\n", SampleCall.Call);
        }
        return true;
    }

    void Tick(float DeltaSeconds) override
    {
        ++Frame;
        bool bWaiting = false;
        for (USampleWebListener* Listener : Listeners)
        {
            if (Listener->Replies == 0)
                bWaiting = true;
            else if (Listener->ReplyFrame == 0)
                Listener->ReplyFrame = Frame;
        }
        // Velmor runs its frames back to back; while a call is out, give each frame a moment
        // of real time, as a paced game would, so the task thread gets its turns.
        if (bWaiting)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::vector<FString> Summarize() const override
    {
        std::vector<FString> Lines;
        for (const USampleWebListener* Listener : Listeners)
        {
            char Line[200];
            if (Listener->Replies == 0)
                std::snprintf(Line, sizeof(Line), "%s has not reported yet", Listener->Call.c_str());
            else
                std::snprintf(Line, sizeof(Line), "%s reported %s, data \"%s\", by frame %d; nothing was sent (developer mode)",
                              Listener->Call.c_str(), Listener->bWasSuccessful ? "success" : "failure",
                              Listener->Data.c_str(), Listener->ReplyFrame);
            Lines.push_back(Line);
        }
        return Lines;
    }

private:
    std::vector<USampleWebListener*> Listeners;
    int32 Frame = 0;
};
}

VELMOR_REGISTER_SAMPLE(FSampleWeb)
