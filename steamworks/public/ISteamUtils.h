#pragma once
// Steam's utilities: images, polled call results and the warning hook. The client and the game
// server each have their own instance.
#include "SteamApiInternal.h"
#include <cstdint>

class ISteamUtils
{
public:
    static constexpr const char* Version = "SteamUtils010";

    // False, with both sizes 0, for an image Steam does not know.
    virtual bool GetImageSize(int Image, std::uint32_t* Width, std::uint32_t* Height) = 0;
    // Copies width x height x 4 bytes (8-bit red, green, blue, alpha); false when DestSize is smaller.
    virtual bool GetImageRGBA(int Image, std::uint8_t* Dest, int DestSize) = 0;

    // True once the call has completed. bFailed is set for an unknown handle (answer false) and for
    // a completed call that failed in transport.
    virtual bool IsAPICallCompleted(SteamAPICall_t Call, bool* bFailed) = 0;
    // Copies a completed call's record, once; bFailed then reports a transport failure. False with
    // nothing copied when the call is not complete yet (bFailed clear), or when it is unknown or
    // RecordSize or ExpectedCallbackId do not match the record (bFailed set).
    virtual bool GetAPICallResult(SteamAPICall_t Call, void* Record, int RecordSize, int ExpectedCallbackId,
                                  bool* bFailed) = 0;

    virtual void SetWarningMessageHook(SteamAPIWarningMessageHook_t Hook) = 0;

protected:
    ~ISteamUtils() = default;
};

inline ISteamUtils* SteamUtils() { return SteamUserInterface<ISteamUtils>(); }
inline ISteamUtils* SteamGameServerUtils() { return SteamGameServerInterface<ISteamUtils>(); }
