#pragma once
// The simulated ISteamUtils; the client and the game server each have one.
#include "ISteamUtils.h"
#include "SimInterface.h"

class FSimUtils final : public ISteamUtils, private FSimInterface
{
public:
    explicit FSimUtils(const char* InName) : FSimInterface(InName) {}

    bool GetImageSize(int Image, std::uint32_t* Width, std::uint32_t* Height) override;
    bool GetImageRGBA(int Image, std::uint8_t* Dest, int DestSize) override;
    bool IsAPICallCompleted(SteamAPICall_t Call, bool* bFailed) override;
    bool GetAPICallResult(SteamAPICall_t Call, void* Record, int RecordSize, int ExpectedCallbackId,
                          bool* bFailed) override;
    void SetWarningMessageHook(SteamAPIWarningMessageHook_t Hook) override;
};
