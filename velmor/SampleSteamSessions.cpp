/*
 * Hosts a session and, once that has succeeded, searches for sessions, keeping the outcome of both
 * as text. Setup starts the create node and binds a rooted listener to it; the listener's OnHosted
 * launches the find node, whose results replace the lines in Found. If hosting fails, no search is
 * started and Found keeps its initial text. After a successful Setup, AddLines prints the state
 * reached so far.
 */
#include "SampleSteamSessions.h"
#include "SessionAsyncActions.h"
#include "core/StringUtil.h"
#include "framework/World.h"

// What a script hosting and then finding a session would hold.
class UVelmorSessionListener : public UObject
{
    VCLASS(UVelmorSessionListener, UObject)
public:
    void OnHosted()
    {
        Hosting = "session: hosted the game session as \"Velmor\"";
        UQuillonFindSession* Find = UQuillonFindSession::FindQuillonSessions(
            World.Get(), {}, 10, false, ESteamSessionFindType::Listen, false, false, 10.0f);
        // Without a node the hosting line still stands, and Found stays at "not run".
        if (!Find)
            return;
        // Bound before Activate, so an answer that comes during activation is heard too.
        Find->OnCallback.AddUniqueUFunction(this, "OnFound");
        Find->Activate();  // as the engine activates a script's latent node
    }
    void OnHostFailed() { Hosting = "session: hosting failed"; }

    void OnFound(const std::vector<FSteamSessionResult>& Results)
    {
        // Assigning instead of appending drops the initial text; the count comes first, then one
        // line for each result.
        Found = {Printf("session search: %d found", static_cast<int32>(Results.size()))};
        for (const FSteamSessionResult& Result : Results)
            Found.push_back(Describe(Result));
    }

    // Weak, so the listener does not keep the world alive.
    TWeakObjectPtr<UWorld> World;
    FString Hosting = "session: not hosted yet";
    std::vector<FString> Found = {"session search: not run"};

private:
    static FString Describe(const FSteamSessionResult& Result)
    {
        const FOnlineSession& Session = Result.Result.OnlineResult.Session;
        FString Line = Printf("  %s: %d of %d places open, ping %d ms, settings", Session.OwningUserName.c_str(),
                              Session.NumOpenPublicConnections, Session.SessionSettings.NumPublicConnections,
                              Result.Result.OnlineResult.PingInMs);
        // The visitor picks the Text overload for the type the value holds. A setting with key MAP
        // and the string Harbour adds " MAP=Harbour".
        for (const FSteamSessionSetting& Setting : Result.SessionSettings)
            Line += " " + Setting.Key + "=" + std::visit([](const auto& V) { return Text(V); }, Setting.Value);
        return Line;
    }
    static FString Text(int32 Value) { return std::to_string(Value); }
    // Without its own overload a bool would be promoted to int32 and print as 1 or 0.
    static FString Text(bool bValue) { return bValue ? "true" : "false"; }
    static FString Text(const FString& Value) { return Value; }
};

// These names must match the strings bound in Setup and in OnHosted.
VCLASS_REFLECT(UVelmorSessionListener, "/Script/Velmor")
{
    B.Function("OnHosted", &UVelmorSessionListener::OnHosted);
    B.Function("OnHostFailed", &UVelmorSessionListener::OnHostFailed);
    B.Function("OnFound", &UVelmorSessionListener::OnFound, {"Results"});
}

FSteamSessionSample::~FSteamSessionSample()
{
    if (Listener)
        Listener->RemoveFromRoot();
}

bool FSteamSessionSample::Setup(UWorld* World, FString& OutError)
{
    const FSteamSessionSettingsMap Settings = {{"MAP", FSteamSessionSetting::MakeString("Harbour")},
                                               {"RANKED", {FString(), true}}};
    UQuillonCreateSession* Create = UQuillonCreateSession::CreateQuillonSession(
        World, Settings, "Velmor", 4, false, true, true, true, false, false, false, true, false, 10.0f);
    if (!Create)
    {
        OutError = "the Quillon subsystem is not there";
        return false;
    }
    Listener = NewObject<UVelmorSessionListener>();
    Listener->AddToRoot();
    // OnHosted searches in this world, so it is set before the create node is activated.
    Listener->World = World;
    Create->OnSuccess.AddUniqueUFunction(Listener, "OnHosted");
    Create->OnFailure.AddUniqueUFunction(Listener, "OnHostFailed");
    Create->Activate();  // as the engine activates a script's latent node
    return true;
}

void FSteamSessionSample::AddLines(std::vector<FString>& Lines) const
{
    Lines.push_back(Listener->Hosting);
    Lines.insert(Lines.end(), Listener->Found.begin(), Listener->Found.end());
}
