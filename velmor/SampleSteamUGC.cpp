/*
 * Sends one Workshop query, starts a download when the user has a subscribed item, and reports
 * both along with the subscription list. Setup wires a rooted listener to the nodes, and the
 * listener turns their answers into text as they arrive. AddLines mixes that stored text with
 * subscriptions and item states asked for at the time of the call, so the two can be of different
 * ages. It needs a Setup that returned true.
 */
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
        // Replaces the "no answer yet" line. A query returns one page, so the first number can be
        // well below the second, and only the returned items can be indexed below.
        Lines = {Printf("workshop query: %d of %d items (%s)", Data.NumResultsReturned, Data.TotalMatchingResults,
                        bWasSuccessful ? "succeeded" : "failed")};
        for (int32 Index = 0; Index < Data.NumResultsReturned; ++Index)
        {
            FSteamUGCDetails Details;
            // A result that cannot be read is left out, so fewer titles than the count may follow.
            if (UGC->GetQueryUGCResult(Data.Handle, Index, Details))
                Lines.push_back("  " + Details.Title);
        }
        // Released only after the loop, because the results are read through this handle. A failed
        // query releases it as well.
        UGC->ReleaseQueryUGCRequest(Data.Handle);
    }

    void OnDownloaded(const FDownloadItemResult& Data, bool bWasSuccessful)
    {
        // The cast makes the argument match %llu whatever integer type the ID uses.
        Download = Printf("workshop download of %llu: %s (%s)", static_cast<unsigned long long>(Data.PublishedFileID.Value),
                          StaticEnum<ESteamResult>()->GetNameStringByValue(int64(Data.Result)).c_str(),
                          bWasSuccessful ? "succeeded" : "failed");
    }

    // Set by Setup before any handler is bound, as OnQueryCompleted uses it without a check.
    UUGC* UGC = nullptr;
    std::vector<FString> Lines = {"workshop query: no answer yet"};
    FString Download = "workshop download: no answer yet";
};

VCLASS_REFLECT(UVelmorWorkshopListener, "/Script/Velmor")
{
    B.Function("OnQueryCompleted", &UVelmorWorkshopListener::OnQueryCompleted, {"Data", "bWasSuccessful"});
    B.Function("OnDownloaded", &UVelmorWorkshopListener::OnDownloaded, {"Data", "bWasSuccessful"});
}

namespace
{
FString StateNames(const std::vector<ESteamItemState>& States)
{
    // A space goes before each name but the first; an item with no states gives an empty text.
    FString Names;
    for (ESteamItemState State : States)
        Names += (Names.empty() ? "" : " ") + StaticEnum<ESteamItemState>()->GetNameStringByValue(int64(State));
    return Names;
}
}  // namespace

FSteamWorkshopSample::~FSteamWorkshopSample()
{
    if (Listener)
        Listener->RemoveFromRoot();
}

bool FSteamWorkshopSample::Setup(UWorld* World, UGameInstance* GameInstance, FString& OutError)
{
    UUGC* UGC = GameInstance->GetSubsystem<UUGC>();
    // A missing subsystem gives a default handle here, and the check below reports it together
    // with a missing node.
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
    std::vector<FPublishedFileID> Subscribed;
    // One ID is enough, as only the first subscription is downloaded. With no subscription or no
    // node, the download line keeps its initial text and Setup still succeeds.
    if (UGC->GetSubscribedItems(Subscribed, 1) > 0)
        if (auto* Download = UQuillonUGCAsyncActionDownloadItem::DownloadItemAsync(World, Subscribed[0], true, 10.0f))
            Download->OnCallback.AddUniqueUFunction(Listener, "OnDownloaded");
    return true;
}

void FSteamWorkshopSample::AddLines(std::vector<FString>& Lines) const
{
    Lines.insert(Lines.end(), Listener->Lines.begin(), Listener->Lines.end());
    UUGC* UGC = Listener->UGC;
    std::vector<FPublishedFileID> Subscribed;
    // The current subscription count is passed as the limit, so the list has room for all of them.
    const int32 Count = UGC->GetSubscribedItems(Subscribed, UGC->GetNumSubscribedItems());
    Lines.push_back(Printf("workshop subscriptions: %d", Count));
    for (const FPublishedFileID& Item : Subscribed)
    {
        std::vector<ESteamItemState> States;
        UGC->GetItemState(Item, States);
        Lines.push_back(Printf("  %llu: ", static_cast<unsigned long long>(Item.Value)) + StateNames(States));
    }
    Lines.push_back(Listener->Download);
}
