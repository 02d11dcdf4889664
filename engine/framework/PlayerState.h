/*
 * Plain storage on an actor: each setter overwrites its field and notifies nobody, and the
 * reference getters point into the actor, so they last only as long as it does.
 */
#pragma once
// Per-player state: the player's name and unique net id.
#include "framework/Actor.h"
#include "framework/UniqueNetIdRepl.h"

class APlayerState : public AActor
{
    VCLASS(APlayerState, AActor)
public:
    const FUniqueNetIdRepl& GetUniqueId() const { return UniqueId; }
    void SetUniqueId(const FUniqueNetIdRepl& NewId) { UniqueId = NewId; }
    const FString& GetPlayerName() const { return PlayerName; }
    void SetPlayerName(const FString& NewName) { PlayerName = NewName; }

    FUniqueNetIdRepl UniqueId;
    FString PlayerName;
};
