#pragma once
// The engine's identity interface: who the local players are.
#include "framework/UniqueNetIdRepl.h"
#include <memory>

class IOnlineIdentity
{
public:
    virtual ~IOnlineIdentity() = default;
    // The unique id of local player LocalUserNum; invalid when that player has none.
    virtual FUniqueNetIdRepl GetUniquePlayerId(int32 LocalUserNum) const = 0;
};

using IOnlineIdentityPtr = std::shared_ptr<IOnlineIdentity>;
