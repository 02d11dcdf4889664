#include "SampleSteamUGC.h"
#include "UGC.h"
#include "UGCAsyncActions.h"
#include "core/StringUtil.h"
#include "framework/GameInstance.h"
#include "framework/World.h"

// What a script waiting for the Workshop query would hold.
class UVelmorWorkshopListener : public UObject
{
    VCLASS(UVelmorWorkshopListener, UObject)
public:
    void OnQueryCompleted(const FSteamUGCQueryCompleted& Data, bool bWasSuccessful)
    {
        Lines = {Printf("workshop query: %d of %d items (%s)", Data.NumResultsReturned, Data.TotalMatchingResults,
                        bWasSuccessful ? "succeeded" : "failed")};
        for (int32 Index = 0; Index < Data.NumResultsReturned; ++Index)
        {
            FSteamUGCDetails Details;
            if (UGC->GetQueryUGCResult(Data.Handle, Index, Details))
                Lines.push_back("  " + Details.Title);
        }
        UGC->ReleaseQueryUGCRequest(Data.Handle);
    }

    UUGC* UGC = nullptr;
    std::vector<FString> Lines = {"workshop query: no answer yet"};
};

VCLASS_REFLECT(UVelmorWorkshopListener, "/Script/Velmor")
{
    B.Function("OnQueryCompleted", &UVelmorWorkshopListener::OnQueryCompleted, {"Data", "bWasSuccessful"});
}

FSteamWorkshopSample::~FSteamWorkshopSample()
{
    if (Listener)
        Listener->RemoveFromRoot();
}

bool FSteamWorkshopSample::Setup(UWorld* World, UGameInstance* GameInstance, FString& OutError)
{
    UUGC* UGC = GameInstance->GetSubsystem<UUGC>();
    const FUGCQueryHandle Query =
        UGC ? UGC->CreateQueryAllUGCRequest(ESteamUGCQuery::RankedByVote, ESteamUGCMatchingUGCType::All, 0, 480, 1)
            : FUGCQueryHandle();
    auto* Node = UQuillonUGCAsyncActionSendQueryUGCRequest::SendQueryUGCRequestAsync(World, Query, 10.0f);
    if (!UGC || !Node)
    {
        OutError = "the Workshop subsystem is not there";
        return false;
    }
    Listener = NewObject<UVelmorWorkshopListener>();
    Listener->AddToRoot();
    Listener->UGC = UGC;
    Node->OnCallback.AddUniqueUFunction(Listener, "OnQueryCompleted");
    return true;
}

void FSteamWorkshopSample::AddLines(std::vector<FString>& Lines) const
{
    Lines.insert(Lines.end(), Listener->Lines.begin(), Listener->Lines.end());
}
