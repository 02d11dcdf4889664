#pragma once
// A game mode that admits players of any online platform: only the game session decides whether
// a joining player may log in.
#include "framework/GameModeBase.h"

class AQuillonGameMode : public AGameMode
{
    VCLASS(AQuillonGameMode, AGameMode)
public:
    // The game session's answer for the options, without the engine's check that the joining id
    // belongs to the configured platform; then the engine's pre-login event.
    void PreLogin(const FString& Options, const FString& Address, const FUniqueNetIdRepl& UniqueId,
                  FString& ErrorMessage) override;
};
