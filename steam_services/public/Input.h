#pragma once
// Steam Input for scripts: controllers, action sets and layers, digital and analog actions with
// their origins, motion data, glyphs and names of origins, LED colour, haptics and vibration, and
// the binding panel. Action origins pass to and from scripts as their low 8 bits (InputTypes.h).
// Without Steam's input interface nothing is asked: answers are false, 0, the null handle, an
// all-zero struct or an empty text, and out arrays are left empty.
#include "InputTypes.h"
#include "QuillonSubsystem.h"
#include "SteamHandles.h"
#include <vector>

class UInput : public UQuillonSubsystem
{
    VCLASS(UInput, UQuillonSubsystem)
public:
    UInput() : UQuillonSubsystem(ESteamSubsystem::Input) {}

    bool Init();
    bool Shutdown();

    // Answers Steam's count; OutHandles gets all 16 entries of Steam's buffer (0 beyond the count)
    // when the count is above 0, and stays empty otherwise.
    int32 GetConnectedControllers(std::vector<FInputHandle>& OutHandles);
    FInputHandle GetControllerForGamepadIndex(int32 Index);
    int32 GetGamepadIndexForController(FInputHandle Handle);
    EQuillonInputType GetInputTypeForHandle(FInputHandle Handle);
    int32 GetRemotePlaySessionID(FInputHandle Handle);
    // Both outs are 0 unless Steam writes them.
    bool GetDeviceBindingRevision(FInputHandle Handle, int32& Major, int32& Minor);

    FInputActionSetHandle GetActionSetHandle(const FString& ActionSetName);
    void ActivateActionSet(FInputHandle Handle, FInputActionSetHandle ActionSetHandle);
    FInputActionSetHandle GetCurrentActionSet(FInputHandle Handle);
    void ActivateActionSetLayer(FInputHandle Handle, FInputActionSetHandle ActionSetLayerHandle);
    void DeactivateActionSetLayer(FInputHandle Handle, FInputActionSetHandle ActionSetLayerHandle);
    void DeactivateAllActionSetLayers(FInputHandle Handle);
    // Answers Steam's count; Data always gets all 16 entries of Steam's buffer (0 beyond the count).
    int32 GetActiveActionSetLayers(FInputHandle Handle, std::vector<FInputActionSetHandle>& Data);

    FInputDigitalActionHandle GetDigitalActionHandle(const FString& PszActionName);
    FInputDigitalActionData GetDigitalActionData(FInputHandle Handle, FInputDigitalActionHandle DigitalActionHandle);
    // Answers Steam's count; OriginsOut always gets all 8 entries of Steam's buffer (0 beyond the
    // count), each the low 8 bits of Steam's origin.
    int32 GetDigitalActionOrigins(FInputHandle Handle, FInputActionSetHandle ActionSetHandle,
                                  FInputDigitalActionHandle DigitalActionHandle,
                                  std::vector<EQuillonInputActionOrigin>& OriginsOut);
    FInputAnalogActionHandle GetAnalogActionHandle(const FString& PszActionName);
    FInputAnalogActionData GetAnalogActionData(FInputHandle Handle, FInputAnalogActionHandle AnalogActionHandle);
    int32 GetAnalogActionOrigins(FInputHandle Handle, FInputActionSetHandle ActionSetHandle,
                                 FInputAnalogActionHandle AnalogActionHandle,
                                 std::vector<EQuillonInputActionOrigin>& OriginsOut);
    void StopAnalogActionMomentum(FInputHandle Handle, FInputAnalogActionHandle EAction);
    FInputMotionData GetMotionData(FInputHandle Handle);

    // Texts decoded from UTF-8; empty when Steam has none.
    FString GetGlyphForActionOrigin(EQuillonInputActionOrigin Origin);
    FString GetGlyphForXboxOrigin(EQuillonXboxOrigin Origin);
    FString GetStringForActionOrigin(EQuillonInputActionOrigin Origin);
    FString GetStringForXboxOrigin(EQuillonXboxOrigin Origin);
    EQuillonInputActionOrigin GetActionOriginFromXboxOrigin(FInputHandle Handle, EQuillonXboxOrigin Origin);
    EQuillonInputActionOrigin TranslateActionOrigin(EQuillonInputType DestinationInputType,
                                                    EQuillonInputActionOrigin SourceOrigin);

    // Durations, counts and speeds are 8-bit here, widened to Steam's 16 bits: at most 255.
    void TriggerHapticPulse(FInputHandle Handle, EQuillonControllerPad TargetPad, uint8 DurationMicroSec);
    void TriggerRepeatedHapticPulse(FInputHandle Handle, EQuillonControllerPad TargetPad, uint8 DurationMicroSec,
                                    uint8 OffMicroSec, uint8 Repeat, uint8 Flags);
    void TriggerVibration(FInputHandle Handle, uint8 LeftSpeed, uint8 RightSpeed);
    void SetLEDColor(FInputHandle Handle, uint8 ColorR, uint8 ColorG, uint8 ColorB, EQuillonInputLEDFlag Flags);
    bool ShowBindingPanel(FInputHandle Handle);
};
