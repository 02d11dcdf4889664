#pragma once
// The global object table: every live object has a slot; a slot's serial number changes when its
// object goes, so weak references can tell a reused slot from their own object.
#include "core/CoreTypes.h"
#include <functional>

class UObject;

namespace ObjectArray
{
int32 Allocate(UObject* Object);
void Free(int32 Index);
// The object in the slot if its serial still matches, else null. Safe to call from any thread.
UObject* Resolve(int32 Index, int32 Serial);
int32 GetSerial(int32 Index);
int32 Num();
void ForEachObject(const std::function<void(UObject*)>& Visit);
}
