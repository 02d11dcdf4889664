/*
 * Gives each kind of Steam handle its own C++ type over one shared template, so the compiler
 * rejects one kind where another is expected, even when both hold a uint64. Each struct names
 * itself as the template's first argument, inherits the value constructor and gets its comparison
 * from the base. The size checks at the end hold the layout to the bare value.
 */
#pragma once
// Steam's handles as script values. Each wraps one raw Steam value of Steam's own width; scripts
// never see it as a number and convert it with the utility functions instead.
#include "object/Reflection.h"

// The common shape: a raw value, 0 by default, equal to a handle of the same kind only.
template <typename THandle, typename TValue>
struct TSteamHandle
{
    using ValueType = TValue;

    constexpr TSteamHandle() = default;
    // Explicit, so a bare number never turns into a handle unasked: a parameter of type
    // FPublishedFileID rejects 42 and needs FPublishedFileID(42).
    constexpr explicit TSteamHandle(TValue InValue) : Value(InValue) {}

    // Takes the derived type rather than the template: FInputHandle(7) equals FInputHandle(7), but
    // comparing it with FUGCQueryHandle(7) does not compile.
    friend constexpr bool operator==(const THandle& A, const THandle& B) { return A.Value == B.Value; }

    TValue Value = 0;
};

// The first template argument must be the struct itself, or its comparison would accept a
// different type.
struct FPublishedFileID : TSteamHandle<FPublishedFileID, uint64> { VSTRUCT(FPublishedFileID) using TSteamHandle::TSteamHandle; };
struct FSteamUGCHandle : TSteamHandle<FSteamUGCHandle, uint64> { VSTRUCT(FSteamUGCHandle) using TSteamHandle::TSteamHandle; };
struct FSteamInventoryUpdateHandle : TSteamHandle<FSteamInventoryUpdateHandle, uint64> { VSTRUCT(FSteamInventoryUpdateHandle) using TSteamHandle::TSteamHandle; };
struct FSteamItemInstanceID : TSteamHandle<FSteamItemInstanceID, uint64> { VSTRUCT(FSteamItemInstanceID) using TSteamHandle::TSteamHandle; };
struct FSteamTicketHandle : TSteamHandle<FSteamTicketHandle, uint32> { VSTRUCT(FSteamTicketHandle) using TSteamHandle::TSteamHandle; };
struct FSteamLeaderboard : TSteamHandle<FSteamLeaderboard, uint64> { VSTRUCT(FSteamLeaderboard) using TSteamHandle::TSteamHandle; };
struct FSteamLeaderboardEntries : TSteamHandle<FSteamLeaderboardEntries, uint64> { VSTRUCT(FSteamLeaderboardEntries) using TSteamHandle::TSteamHandle; };
// The only signed handle here and the narrowest: a wider number is cut to 16 bits, so 70000
// becomes 4464.
struct FSteamFriendsGroupID : TSteamHandle<FSteamFriendsGroupID, int16> { VSTRUCT(FSteamFriendsGroupID) using TSteamHandle::TSteamHandle; };
struct FScreenshotHandle : TSteamHandle<FScreenshotHandle, uint32> { VSTRUCT(FScreenshotHandle) using TSteamHandle::TSteamHandle; };
struct FInputHandle : TSteamHandle<FInputHandle, uint64> { VSTRUCT(FInputHandle) using TSteamHandle::TSteamHandle; };
struct FInputActionSetHandle : TSteamHandle<FInputActionSetHandle, uint64> { VSTRUCT(FInputActionSetHandle) using TSteamHandle::TSteamHandle; };
struct FInputDigitalActionHandle : TSteamHandle<FInputDigitalActionHandle, uint64> { VSTRUCT(FInputDigitalActionHandle) using TSteamHandle::TSteamHandle; };
struct FInputAnalogActionHandle : TSteamHandle<FInputAnalogActionHandle, uint64> { VSTRUCT(FInputAnalogActionHandle) using TSteamHandle::TSteamHandle; };
struct FPartyBeaconID : TSteamHandle<FPartyBeaconID, uint64> { VSTRUCT(FPartyBeaconID) using TSteamHandle::TSteamHandle; };
struct FUGCQueryHandle : TSteamHandle<FUGCQueryHandle, uint64> { VSTRUCT(FUGCQueryHandle) using TSteamHandle::TSteamHandle; };
struct FUGCUpdateHandle : TSteamHandle<FUGCUpdateHandle, uint64> { VSTRUCT(FUGCUpdateHandle) using TSteamHandle::TSteamHandle; };
struct FUGCFileWriteStreamHandle : TSteamHandle<FUGCFileWriteStreamHandle, uint64> { VSTRUCT(FUGCFileWriteStreamHandle) using TSteamHandle::TSteamHandle; };

// Records and scripts copy these as plain values of Steam's widths.
static_assert(sizeof(FSteamTicketHandle) == 4 && sizeof(FScreenshotHandle) == 4);
static_assert(sizeof(FSteamFriendsGroupID) == 2);
// Three samples stand for the other 64-bit handles, which share the same base; a second field or a
// virtual function there would fail the build.
static_assert(sizeof(FPublishedFileID) == 8 && sizeof(FUGCUpdateHandle) == 8 && sizeof(FInputHandle) == 8);
