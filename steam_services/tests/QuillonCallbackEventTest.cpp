// The event machinery every interface subsystem shares: events with no payload or an empty one,
// registration in an order of the subsystem's choosing, registration only when the subsystem
// agrees, and callbacks of the game server's side.
#include "Friends.h"
#include "QuillonCallbackEvent.h"
#include "QuillonTestFixture.h"
#include "SteamApi.h"
#include "framework/GameInstance.h"

namespace
{
// Checks how events held as members of a subsystem register with Steam and how a posted callback
// reaches their delegates. The fixture creates the subsystem but leaves Initialize to each test,
// and the calls logged by Sim then show which callback ids were registered or unregistered, and in
// what order. For delivery, a test attaches recorders, posts a record to Sim, pumps the callbacks
// and ticks a frame before it looks at what was heard.
struct FQuillonTestEmpty
{
    VSTRUCT(FQuillonTestEmpty)
    static FQuillonTestEmpty FromRecord(const GameOverlayActivated_t&) { return {}; }
};
}

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnQuillonTestNothing);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuillonTestEmpty, const FQuillonTestEmpty&, Data);

// Never created with a game instance; each test makes and initialises its own.
class UQuillonEventTestSubsystem : public UQuillonSubsystem
{
    VCLASS(UQuillonEventTestSubsystem, UQuillonSubsystem)
public:
    UQuillonEventTestSubsystem() : UQuillonSubsystem(ESteamSubsystem::Friends)
    {
        // The members' addresses can be taken here because their default initialisers have run
        // before the constructor's body. The two events left out, EmptyCallback and
        // ServerPersonaCallback, follow the listed ones in declaration order.
        SetRegistrationOrder({&LobbyCallback, &NothingCallback});  // Empty left out: it comes last
    }
    bool ShouldCreateSubsystem(UObject*) const override { return false; }
    bool ShouldRegisterCallbacks() const override { return bRegister; }

    // Returned by ShouldRegisterCallbacks, so a test can change the subsystem's answer between
    // Initialize and Deinitialize.
    bool bRegister = true;
    FOnQuillonTestNothing Nothing;
    FOnQuillonTestEmpty Empty;
    FOnPersonaStateChange ServerPersona;
    FOnGameLobbyJoinRequested Lobby;

private:
    // Declared in another order than they register in.
    TQuillonEvent<PersonaStateChange_t> NothingCallback{this, Nothing};
    TQuillonEvent<GameOverlayActivated_t> EmptyCallback{this, Empty, &FQuillonTestEmpty::FromRecord};
    // Listens for the same record type as NothingCallback but on the game server's side, which is
    // why id 304 is registered twice.
    TQuillonEvent<PersonaStateChange_t, QuillonSteam::ESteamSide::GameServer> ServerPersonaCallback{
        this, ServerPersona, &FPersonaStateChange::FromRecord};
    TQuillonEvent<GameLobbyJoinRequested_t> LobbyCallback{this, Lobby, &FGameLobbyJoinRequested::FromRecord};
};

VSTRUCT_REFLECT(FQuillonTestEmpty, "/Script/QuillonTests") {}
IMPLEMENT_DYNAMIC_DELEGATE(FOnQuillonTestNothing, "/Script/QuillonTests")
IMPLEMENT_DYNAMIC_DELEGATE(FOnQuillonTestEmpty, "/Script/QuillonTests")
VCLASS_REFLECT(UQuillonEventTestSubsystem, "/Script/QuillonTests")
{
    B.Property("Nothing", &UQuillonEventTestSubsystem::Nothing, CPF_BlueprintAssignable);
    B.Property("Empty", &UQuillonEventTestSubsystem::Empty, CPF_BlueprintAssignable);
    B.Property("ServerPersona", &UQuillonEventTestSubsystem::ServerPersona, CPF_BlueprintAssignable);
    B.Property("Lobby", &UQuillonEventTestSubsystem::Lobby, CPF_BlueprintAssignable);
}

namespace
{
using namespace QuillonTestIDs;

class QuillonCallbackEventTest : public FQuillonTest
{
protected:
    void SetUp() override
    {
        FQuillonTest::SetUp();
        Subsystem = NewObject<UQuillonEventTestSubsystem>(GameInstance);
        // The garbage collector does not see the fixture's plain pointer, so the root set keeps
        // the object alive until TearDown.
        Subsystem->AddToRoot();
    }
    void TearDown() override
    {
        // Some tests have already called Deinitialize by now, so a repeated call must be harmless.
        // It comes before the base tear-down, while the fixture is still up.
        Subsystem->Deinitialize();
        Subsystem->RemoveFromRoot();
        FQuillonTest::TearDown();
    }

    void Initialize()
    {
        FSubsystemCollectionBase Unused;
        // Drops the calls logged during SetUp, so that the log holds only what this Initialize
        // does.
        Sim.ClearCalls();
        Subsystem->Initialize(Unused);
    }

    // The callback ids of the registrations (or unregistrations) logged since the last clear.
    std::vector<FString> Logged(const char* Method) const { return ArgumentsOf(Method); }

    UQuillonEventTestSubsystem* Subsystem = nullptr;
};

TEST_F(QuillonCallbackEventTest, CallbacksRegisterInTheSubsystemsOrderAndAllUnregister)
{
    Initialize();
    // 333 is LobbyCallback and the first 304 NothingCallback, as listed in the constructor; then
    // come 331 for EmptyCallback and 304 for ServerPersonaCallback.
    EXPECT_EQ(Logged("SteamAPI_RegisterCallback"), (std::vector<FString>{"333", "304", "331", "304"}));
    Sim.ClearCalls();
    Subsystem->Deinitialize();
    EXPECT_EQ(Logged("SteamAPI_UnregisterCallback").size(), 4u);
    EXPECT_TRUE(Logged("SteamAPI_RegisterCallback").empty());
}

TEST_F(QuillonCallbackEventTest, ASubsystemThatDeclinesRegistersNothingAndStillUnregistersWhatItHad)
{
    Subsystem->bRegister = false;
    Initialize();
    EXPECT_TRUE(Logged("SteamAPI_RegisterCallback").empty());

    // The same object can be initialised again without a Deinitialize between, since the first
    // attempt registered nothing.
    Subsystem->bRegister = true;
    Initialize();
    EXPECT_EQ(Logged("SteamAPI_RegisterCallback").size(), 4u);
    // The answer matters only for registering: all four callbacks are unregistered even though the
    // subsystem now declines.
    Subsystem->bRegister = false;  // the interface went away after registering
    Sim.ClearCalls();
    Subsystem->Deinitialize();
    EXPECT_EQ(Logged("SteamAPI_UnregisterCallback").size(), 4u);
}

TEST_F(QuillonCallbackEventTest, EventsWithoutPayloadOrWithAnEmptyOneAreBroadcast)
{
    Initialize();
    TScriptRecorder<> Nothing;
    TScriptRecorder<const FQuillonTestEmpty&> Empty;
    Nothing.Listen(Subsystem->Nothing);
    Empty.Listen(Subsystem->Empty);
    Sim.PostCallback(PersonaStateChange_t{Ash.ToCSteamID(), 1});
    Sim.PostCallback(GameOverlayActivated_t{1});
    PumpSteamCallbacks();
    // The broadcast is heard on the game thread, so a frame is ticked after the pump before the
    // recorders are checked.
    TickFrames(1);
    ASSERT_EQ(Nothing.Heard.size(), 1u);
    EXPECT_EQ(Nothing.Heard[0].Thread, "GameThread");
    EXPECT_EQ(Empty.Heard.size(), 1u);
}

TEST_F(QuillonCallbackEventTest, GameServerCallbacksComeOnlyFromTheGameServersPump)
{
    Initialize();
    TScriptRecorder<const FPersonaStateChange&> Server;
    TScriptRecorder<> Client;
    Server.Listen(Subsystem->ServerPersona);
    Client.Listen(Subsystem->Nothing);
    Sim.SetGameServer(true);
    Sim.PostGameServerCallback(PersonaStateChange_t{Birch.ToCSteamID(), 2});
    PumpSteamCallbacks();  // the engine's online thread pumps both sides
    TickFrames(1);
    ASSERT_EQ(Server.Heard.size(), 1u);
    EXPECT_EQ(Server.LastData().SteamID, Birch);
    // Nothing is bound to the same record type on the client's side, so its silence shows that the
    // two sides stay apart.
    EXPECT_TRUE(Client.Heard.empty());
}
}  // namespace
