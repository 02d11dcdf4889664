// The functions of UUtils that size a buffer for Steam from what Steam reports.
#include "ISteamUtils.h"
#include "QuillonBuffers.h"
#include "Utils.h"

using QuillonSteam::Call;

bool UUtils::GetEnteredGamepadTextInput(FString& Text)
{
    Text.clear();
    ISteamUtils* Utils = SteamUtils();
    if (!Utils)
        return false;
    // One byte more than Steam reports, all zero: whether or not Steam's length counts the
    // terminating zero, the text's last character fits and the text ends in a zero.
    const uint32 Length = Utils->GetEnteredGamepadTextLength();
    std::vector<char> Buffer = QuillonBuffers::ZeroFilled<char>(static_cast<int64>(Length) + 1, QuillonBuffers::MaxBytes);
    if (!Utils->GetEnteredGamepadTextInput(Buffer.data(), static_cast<uint32>(Buffer.size())))
        return false;
    Text = QuillonSteam::FromSteamBuffer(Buffer.data(), Buffer.size());
    return true;
}

bool UUtils::GetImageSize(int32 iImage, int32& Width, int32& Height)
{
    Width = Height = 0;
    const bool bKnown = Call<bool>(&ISteamUtils::GetImageSize, iImage, Width, Height);
    if (!bKnown)
        Width = Height = 0;
    return bKnown;
}

bool UUtils::GetImageRGBA(int32 iImage, std::vector<uint8>& OutBuffer)
{
    OutBuffer.clear();
    ISteamUtils* Utils = SteamUtils();
    uint32 Width = 0;
    uint32 Height = 0;
    if (!Utils || !Utils->GetImageSize(iImage, &Width, &Height))
        return false;
    // In 64 bits: two 32-bit sides times four bytes overflow anything narrower.
    const uint64 Size = static_cast<uint64>(Width) * Height * 4;
    if (Size > static_cast<uint64>(QuillonBuffers::MaxBytes))
        return false;
    OutBuffer = QuillonBuffers::ZeroFilled<uint8>(static_cast<int64>(Size), QuillonBuffers::MaxBytes);
    return Utils->GetImageRGBA(iImage, OutBuffer.data(), static_cast<int>(OutBuffer.size()));
}
