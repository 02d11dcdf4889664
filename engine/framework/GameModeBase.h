#pragma once
// The game mode: the rules of the world's game, the authority that admits joining players
// through its game session.
#include "framework/Actor.h"
#include "framework/UniqueNetIdRepl.h"
#include "core/Delegate.h"
#include "object/Class.h"

class AGameModeBase;
class AGameSession;

struct FGameModeEvents
{
    // After every pre-login: (game mode, joining player's id, error message; empty = admitted).
    using FGameModePreLoginEvent = TMulticastDelegate<void(AGameModeBase*, const FUniqueNetIdRepl&, FString&)>;
    static FGameModePreLoginEvent GameModePreLoginEvent;
};

class AGameModeBase : public AActor
{
    VCLASS(AGameModeBase, AActor)
public:
    AGameModeBase();

    // The config section and key naming the online platform that joining ids must belong to.
    static constexpr const char* OnlinePlatformSection = "OnlineSubsystem";
    static constexpr const char* OnlinePlatformKey = "DefaultPlatformService";

    // Before a joining player logs in: ErrorMessage not empty refuses the player. The base
    // refuses an id of another platform than the configured one, else asks the game session;
    // then it broadcasts the pre-login event.
    virtual void PreLogin(const FString& Options, const FString& Address, const FUniqueNetIdRepl& UniqueId, FString& ErrorMessage);

    // Spawns the game session and becomes its world's game mode.
    void PreInitializeComponents() override;
    AGameSession* GetGameSession() const { return GameSession; }

    TSubclassOf<AGameSession> GameSessionClass;
    AGameSession* GameSession = nullptr;

    // The configured online platform's name (None when not configured).
    static FName GetOnlinePlatformName();
};

class AGameMode : public AGameModeBase
{
    VCLASS(AGameMode, AGameModeBase)
};
