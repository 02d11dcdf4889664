#pragma once
// The online subsystem's ping facility: where this host sits on the network as text another host
// can estimate its ping to, and the facility's own state.
#include "core/CoreTypes.h"
#include <memory>

class IOnlinePing
{
public:
    virtual ~IOnlinePing() = default;
    // This host's ping location as text; empty until the facility knows it.
    virtual FString GetHostPingData() const = 0;
    // Estimated round trip in milliseconds to the host whose ping location HostPingData is; a
    // negative value when it cannot be estimated.
    virtual int32 GetPingFromHostData(const FString& HostPingData) const = 0;
    virtual bool IsRecalculatingPing() const = 0;
    virtual bool IsUsingP2PRelays() const = 0;
};

using IOnlinePingPtr = std::shared_ptr<IOnlinePing>;
