#pragma once
// The lobby part of the Steam sample: a lobby created through a latent node, one lobby data key
// and one chat message, and what the lobby events and the chat entry give back.
#include "core/CoreTypes.h"
#include <vector>

class UGameInstance;
class UVelmorLobbyListener;
class UWorld;

class FSampleLobby
{
public:
    ~FSampleLobby();

    // False, with the reason in OutError, when the matchmaking subsystem or the node is not there.
    bool Start(UWorld* World, UGameInstance* GameInstance, FString& OutError);
    void Tick();
    void AddLines(std::vector<FString>& Lines) const;

private:
    UVelmorLobbyListener* Listener = nullptr;
};
