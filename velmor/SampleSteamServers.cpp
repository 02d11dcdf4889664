/*
 * Asks for one filtered internet server list and gathers the answers as text. Setup creates the
 * latent node and binds a rooted listener to its two events; each server event appends a line, the
 * completion event sets a flag, and AddLines prints whatever has come in by then. AddLines needs a
 * Setup that returned true, since only that creates the listener.
 */
#include "SampleSteamServers.h"
#include "MatchmakingServersAsyncActions.h"
#include "ServerFilter.h"
#include "SteamUtilities.h"
#include "core/StringUtil.h"
#include "framework/World.h"

// What a script listing servers would hold.
class UVelmorServerListener : public UObject
{
    VCLASS(UVelmorServerListener, UObject)
public:
    void OnServer(const FGameServerItem& Data)
    {
        Servers.push_back(Printf("  %s (%s) %d/%d players, ping %d ms at %s", Data.ServerName.c_str(),
                                 Data.MapName.c_str(), Data.Players, Data.MaxPlayers, Data.Ping,
                                 Data.SteamServerAddr.ConnectionAddressString.c_str()));
    }
    void OnRefreshCompleted() { bComplete = true; }

    std::vector<FString> Servers;
    bool bComplete = false;
};

// Setup binds the handlers by these names, so a renamed handler must change in both places.
VCLASS_REFLECT(UVelmorServerListener, "/Script/Velmor")
{
    B.Function("OnServer", &UVelmorServerListener::OnServer, {"Data"});
    B.Function("OnRefreshCompleted", &UVelmorServerListener::OnRefreshCompleted);
}

FSteamServerBrowserSample::~FSteamServerBrowserSample()
{
    // Listener stays null when Setup failed, and then there is nothing to unroot.
    if (Listener)
        Listener->RemoveFromRoot();
}

bool FSteamServerBrowserSample::Setup(UWorld* World, FString& OutError)
{
    // Rooted by the utility library's constructor; the request lets it go.
    UServerFilter* Filter = USteamUtilities::ConstructServerFilter(World);
    Filter->AddFilterSecure();
    auto* Node = UQuillonMatchmakingServersAsyncActionRequestServerList::RequestInternetServerListAsync(
        World, 480, 10.0f, 10, false, Filter);
    if (!Node)
    {
        // With no node there is no request to let the filter go, so it is unrooted here.
        Filter->RemoveFromRoot();
        OutError = "the Quillon subsystem is not there";
        return false;
    }
    Listener = NewObject<UVelmorServerListener>();
    // The sample is not a UObject, so its pointer alone would not keep the listener from garbage
    // collection.
    Listener->AddToRoot();
    Node->OnCallback.AddUniqueUFunction(Listener, "OnServer");
    Node->OnRefreshCompleted.AddUniqueUFunction(Listener, "OnRefreshCompleted");
    return true;
}

void FSteamServerBrowserSample::AddLines(std::vector<FString>& Lines) const
{
    Lines.push_back(Printf("server browser: %d internet servers%s", static_cast<int32>(Listener->Servers.size()),
                           Listener->bComplete ? ", list complete" : ", still listing"));
    Lines.insert(Lines.end(), Listener->Servers.begin(), Listener->Servers.end());
}
