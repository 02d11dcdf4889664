#pragma once
// How a component spawned onto another takes its place there.
#include "core/CoreTypes.h"

namespace EAttachLocation
{
enum Type : uint8
{
    // The given location, rotation and scale become the component's transform relative to the attach point.
    KeepRelativeOffset,
    // The component sits exactly on the attach point; the given location and rotation are dropped.
    SnapToTarget,
};
}
