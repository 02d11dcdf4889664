#pragma once
// The game session: decides whether a joining player may log in.
#include "framework/Actor.h"

class AGameSession : public AActor
{
    VCLASS(AGameSession, AActor)
public:
    // The reason for refusing a login with these options; empty approves it.
    virtual FString ApproveLogin(const FString& Options);
};
