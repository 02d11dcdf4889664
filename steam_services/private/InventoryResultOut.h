#pragma once
// The rule most inventory functions keep for their out handle.
#include "InventoryTypes.h"
#include <utility>

namespace InventoryResultOut
{
// Call(Written) makes the Steam call with Written as its out handle; Out receives that handle only
// when the call succeeds, and 0 otherwise (also when no call could be made).
template <typename FCall>
bool SetOnSuccess(FSteamInventoryResult& Out, FCall&& Call)
{
    FSteamInventoryResult Written;
    const bool bSucceeded = std::forward<FCall>(Call)(Written);
    Out = bSucceeded ? Written : FSteamInventoryResult();
    return bSucceeded;
}
}  // namespace InventoryResultOut
