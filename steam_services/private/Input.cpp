/*
 * Exposes Steam Input to scripts as thin wrappers that convert handles, enums and structs on the
 * way in and out of ISteamInput through QuillonSteam::Call. Methods that fill a script array go
 * through ReadFixed, which owns the fixed-size buffer Steam writes into. The usual order is Init,
 * then looking up handles by name, then activating a set and polling action data per controller,
 * with Shutdown at the end. The wrappers shown keep no state of their own; the active set and its
 * layers live in Steam.
 */
#include "Input.h"
#include "QuillonSteamCall.h"
#include <array>

using QuillonInput::LowByte;
using QuillonSteam::Call;

// The name lists follow the C++ parameter order, so a changed signature needs its list changed
// too. Init and Shutdown take no parameters and have no list.
VCLASS_REFLECT(UInput, "/Script/Quillon")
{
    B.Function("ActivateActionSet", &UInput::ActivateActionSet, {"Handle", "ActionSetHandle"});
    B.Function("ActivateActionSetLayer", &UInput::ActivateActionSetLayer, {"Handle", "ActionSetLayerHandle"});
    B.Function("DeactivateActionSetLayer", &UInput::DeactivateActionSetLayer, {"Handle", "ActionSetLayerHandle"});
    B.Function("DeactivateAllActionSetLayers", &UInput::DeactivateAllActionSetLayers, {"Handle"});
    B.Function("GetActionOriginFromXboxOrigin", &UInput::GetActionOriginFromXboxOrigin, {"Handle", "Origin"});
    B.Function("GetControllerForGamepadIndex", &UInput::GetControllerForGamepadIndex, {"Index"});
    B.Function("GetCurrentActionSet", &UInput::GetCurrentActionSet, {"Handle"});
    B.Function("GetDeviceBindingRevision", &UInput::GetDeviceBindingRevision, {"Handle", "Major", "Minor"});
    B.Function("GetGamepadIndexForController", &UInput::GetGamepadIndexForController, {"Handle"});
    B.Function("GetInputTypeForHandle", &UInput::GetInputTypeForHandle, {"Handle"});
    B.Function("GetRemotePlaySessionID", &UInput::GetRemotePlaySessionID, {"Handle"});
    B.Function("SetLEDColor", &UInput::SetLEDColor, {"Handle", "ColorR", "ColorG", "ColorB", "Flags"});
    B.Function("ShowBindingPanel", &UInput::ShowBindingPanel, {"Handle"});
    B.Function("Shutdown", &UInput::Shutdown);
    B.Function("StopAnalogActionMomentum", &UInput::StopAnalogActionMomentum, {"Handle", "EAction"});
    B.Function("TranslateActionOrigin", &UInput::TranslateActionOrigin, {"DestinationInputType", "SourceOrigin"});
    B.Function("Init", &UInput::Init);
    B.Function("GetActionSetHandle", &UInput::GetActionSetHandle, {"ActionSetName"});
    B.Function("GetDigitalActionHandle", &UInput::GetDigitalActionHandle, {"PszActionName"});
    B.Function("GetAnalogActionHandle", &UInput::GetAnalogActionHandle, {"PszActionName"});
    B.Function("GetConnectedControllers", &UInput::GetConnectedControllers, {"OutHandles"});
    B.Function("GetActiveActionSetLayers", &UInput::GetActiveActionSetLayers, {"Handle", "Data"});
    B.Function("GetDigitalActionOrigins", &UInput::GetDigitalActionOrigins,
               {"Handle", "ActionSetHandle", "DigitalActionHandle", "OriginsOut"});
    B.Function("GetAnalogActionOrigins", &UInput::GetAnalogActionOrigins,
               {"Handle", "ActionSetHandle", "AnalogActionHandle", "OriginsOut"});
    B.Function("GetDigitalActionData", &UInput::GetDigitalActionData, {"Handle", "DigitalActionHandle"});
    B.Function("GetAnalogActionData", &UInput::GetAnalogActionData, {"Handle", "AnalogActionHandle"});
    B.Function("GetMotionData", &UInput::GetMotionData, {"Handle"});
    B.Function("GetGlyphForActionOrigin", &UInput::GetGlyphForActionOrigin, {"Origin"});
    B.Function("GetGlyphForXboxOrigin", &UInput::GetGlyphForXboxOrigin, {"Origin"});
    B.Function("GetStringForActionOrigin", &UInput::GetStringForActionOrigin, {"Origin"});
    B.Function("GetStringForXboxOrigin", &UInput::GetStringForXboxOrigin, {"Origin"});
    B.Function("TriggerHapticPulse", &UInput::TriggerHapticPulse, {"Handle", "TargetPad", "DurationMicroSec"});
    B.Function("TriggerRepeatedHapticPulse", &UInput::TriggerRepeatedHapticPulse,
               {"Handle", "TargetPad", "DurationMicroSec", "OffMicroSec", "Repeat", "Flags"});
    B.Function("TriggerVibration", &UInput::TriggerVibration, {"Handle", "LeftSpeed", "RightSpeed"});
}

namespace
{
// Steam fills a fixed buffer of N entries, zeroed first; the script array receives every entry.
// Without Steam's interface it stays empty.
template <typename TOut, typename TSteam, size_t N, typename FRead>
int32 ReadFixed(std::vector<TOut>& Out, FRead&& Read)
{
    // Clearing comes before the interface check so that the early return cannot leave entries from
    // a previous call in Out.
    Out.clear();
    if (!SteamInput())
        return 0;
    // Slots that Steam does not write stay zero, so the copy below never reads indeterminate
    // values.
    std::array<TSteam, N> Buffer{};
    TSteam* Entries = Buffer.data();
    const int32 Count = Read(Entries);
    // The whole buffer is copied, so the size of Out does not follow Count. With N = 8 and two
    // origins bound, Out holds 8 entries and the return value is 2; callers must take the valid
    // range from Count.
    Out = QuillonSteam::FromSteamArray<TOut>(Buffer);
    return Count;
}

// The origins bound to an action, digital or analog alike: 8 entries of their low 8 bits.
using FOriginsMethod = int (ISteamInput::*)(InputHandle_t, InputActionSetHandle_t, uint64, EInputActionOrigin*);
// One helper serves both kinds because Steam's digital and analog action handles are both uint64
// typedefs, which gives the two origin getters the same member-pointer type. TAction keeps the
// script handle types distinct up to the call.
template <typename TAction>
int32 ReadOrigins(FOriginsMethod Method, FInputHandle Handle, FInputActionSetHandle ActionSet, TAction Action,
                  std::vector<EQuillonInputActionOrigin>& Out)
{
    return ReadFixed<EQuillonInputActionOrigin, EInputActionOrigin, STEAM_INPUT_MAX_ORIGINS>(
        Out, [&](EInputActionOrigin* Entries) { return Call<int32>(Method, Handle, ActionSet, Action, Entries); });
}
}  // namespace

// The false is Steam's bExplicitlyCallRunFrame: input state is then refreshed by
// SteamAPI_RunCallbacks and no separate RunFrame call is needed. This has to succeed before the
// other methods can give useful answers.
bool UInput::Init() { return Call<bool>(&ISteamInput::Init, false); }

bool UInput::Shutdown() { return Call<bool>(&ISteamInput::Shutdown); }

int32 UInput::GetConnectedControllers(std::vector<FInputHandle>& OutHandles)
{
    const int32 Count = ReadFixed<FInputHandle, InputHandle_t, STEAM_INPUT_MAX_COUNT>(
        OutHandles, [](InputHandle_t* Entries) { return Call<int32>(&ISteamInput::GetConnectedControllers, Entries); });
    // ReadFixed hands back STEAM_INPUT_MAX_COUNT entries even when Steam reports nothing
    // connected; emptying the array here keeps scripts from looping over zero handles. With one or
    // more controllers the zero padding stays, so 2 controllers still come in an array of 16.
    if (Count <= 0)
        OutHandles.clear();
    return Count;
}

FInputHandle UInput::GetControllerForGamepadIndex(int32 Index)
{
    return Call<FInputHandle>(&ISteamInput::GetControllerForGamepadIndex, Index);
}

// The reverse of GetControllerForGamepadIndex. Steam answers -1 for a controller that is not
// emulating a gamepad, so check the sign before using the value as an index.
int32 UInput::GetGamepadIndexForController(FInputHandle Handle)
{
    return Call<int32>(&ISteamInput::GetGamepadIndexForController, Handle);
}

EQuillonInputType UInput::GetInputTypeForHandle(FInputHandle Handle)
{
    return Call<EQuillonInputType>(&ISteamInput::GetInputTypeForHandle, Handle);
}

int32 UInput::GetRemotePlaySessionID(FInputHandle Handle)
{
    return Call<int32>(&ISteamInput::GetRemotePlaySessionID, Handle);
}

bool UInput::GetDeviceBindingRevision(FInputHandle Handle, int32& Major, int32& Minor)
{
    // Starting from 0 means that a call which fails without writing leaves 0 and 0 instead of the
    // caller's old numbers.
    Major = Minor = 0;
    return Call<bool>(&ISteamInput::GetDeviceBindingRevision, Handle, Major, Minor);
}

// Also the way to get a layer's handle, since Steam looks up action sets and layers by name
// through the same function. The handle can be kept and reused rather than looked up each frame.
FInputActionSetHandle UInput::GetActionSetHandle(const FString& ActionSetName)
{
    return Call<FInputActionSetHandle>(&ISteamInput::GetActionSetHandle, ActionSetName);
}

void UInput::ActivateActionSet(FInputHandle Handle, FInputActionSetHandle ActionSetHandle)
{
    Call(&ISteamInput::ActivateActionSet, Handle, ActionSetHandle);
}

FInputActionSetHandle UInput::GetCurrentActionSet(FInputHandle Handle)
{
    return Call<FInputActionSetHandle>(&ISteamInput::GetCurrentActionSet, Handle);
}

// A layer sits on top of the current set and overrides only what it binds, so a set should be
// active first. Layer and set handles share one type, so the compiler will not catch one passed
// for the other.
void UInput::ActivateActionSetLayer(FInputHandle Handle, FInputActionSetHandle ActionSetLayerHandle)
{
    Call(&ISteamInput::ActivateActionSetLayer, Handle, ActionSetLayerHandle);
}

void UInput::DeactivateActionSetLayer(FInputHandle Handle, FInputActionSetHandle ActionSetLayerHandle)
{
    Call(&ISteamInput::DeactivateActionSetLayer, Handle, ActionSetLayerHandle);
}

void UInput::DeactivateAllActionSetLayers(FInputHandle Handle)
{
    Call(&ISteamInput::DeactivateAllActionSetLayers, Handle);
}

// Unlike in GetConnectedControllers, a count of 0 does not empty Data: scripts then see
// STEAM_INPUT_MAX_ACTIVE_LAYERS zero handles and must go by the return value.
int32 UInput::GetActiveActionSetLayers(FInputHandle Handle, std::vector<FInputActionSetHandle>& Data)
{
    return ReadFixed<FInputActionSetHandle, InputActionSetHandle_t, STEAM_INPUT_MAX_ACTIVE_LAYERS>(
        Data, [&](InputActionSetHandle_t* Entries) {
            return Call<int32>(&ISteamInput::GetActiveActionSetLayers, Handle, Entries);
        });
}

FInputDigitalActionHandle UInput::GetDigitalActionHandle(const FString& PszActionName)
{
    return Call<FInputDigitalActionHandle>(&ISteamInput::GetDigitalActionHandle, PszActionName);
}

FInputDigitalActionData UInput::GetDigitalActionData(FInputHandle Handle, FInputDigitalActionHandle DigitalActionHandle)
{
    return Call<FInputDigitalActionData>(&ISteamInput::GetDigitalActionData, Handle, DigitalActionHandle);
}

int32 UInput::GetDigitalActionOrigins(FInputHandle Handle, FInputActionSetHandle ActionSetHandle,
                                      FInputDigitalActionHandle DigitalActionHandle,
                                      std::vector<EQuillonInputActionOrigin>& OriginsOut)
{
    return ReadOrigins(&ISteamInput::GetDigitalActionOrigins, Handle, ActionSetHandle, DigitalActionHandle, OriginsOut);
}

FInputAnalogActionHandle UInput::GetAnalogActionHandle(const FString& PszActionName)
{
    return Call<FInputAnalogActionHandle>(&ISteamInput::GetAnalogActionHandle, PszActionName);
}

FInputAnalogActionData UInput::GetAnalogActionData(FInputHandle Handle, FInputAnalogActionHandle AnalogActionHandle)
{
    return Call<FInputAnalogActionData>(&ISteamInput::GetAnalogActionData, Handle, AnalogActionHandle);
}

int32 UInput::GetAnalogActionOrigins(FInputHandle Handle, FInputActionSetHandle ActionSetHandle,
                                     FInputAnalogActionHandle AnalogActionHandle,
                                     std::vector<EQuillonInputActionOrigin>& OriginsOut)
{
    return ReadOrigins(&ISteamInput::GetAnalogActionOrigins, Handle, ActionSetHandle, AnalogActionHandle, OriginsOut);
}

// Ends the coasting that trackball-style input keeps sending after the finger lifts, for example
// when a camera has to stop at once.
void UInput::StopAnalogActionMomentum(FInputHandle Handle, FInputAnalogActionHandle EAction)
{
    Call(&ISteamInput::StopAnalogActionMomentum, Handle, EAction);
}

FInputMotionData UInput::GetMotionData(FInputHandle Handle)
{
    return Call<FInputMotionData>(&ISteamInput::GetMotionData, Handle);
}

// Steam returns a path to an image file on the local machine, not the image itself. The script
// origin goes through LowByte first, while the Xbox variant below passes its enum directly.
FString UInput::GetGlyphForActionOrigin(EQuillonInputActionOrigin Origin)
{
    return Call<FString>(&ISteamInput::GetGlyphForActionOrigin_Legacy, LowByte(Origin));
}

FString UInput::GetGlyphForXboxOrigin(EQuillonXboxOrigin Origin)
{
    return Call<FString>(&ISteamInput::GetGlyphForXboxOrigin, Origin);
}

FString UInput::GetStringForActionOrigin(EQuillonInputActionOrigin Origin)
{
    return Call<FString>(&ISteamInput::GetStringForActionOrigin, LowByte(Origin));
}

FString UInput::GetStringForXboxOrigin(EQuillonXboxOrigin Origin)
{
    return Call<FString>(&ISteamInput::GetStringForXboxOrigin, Origin);
}

EQuillonInputActionOrigin UInput::GetActionOriginFromXboxOrigin(FInputHandle Handle, EQuillonXboxOrigin Origin)
{
    return Call<EQuillonInputActionOrigin>(&ISteamInput::GetActionOriginFromXboxOrigin, Handle, Origin);
}

// Maps an origin on one device to its nearest match on another. Unknown as the destination asks
// Steam for the closest origin that the SDK in use recognises.
EQuillonInputActionOrigin UInput::TranslateActionOrigin(EQuillonInputType DestinationInputType,
                                                        EQuillonInputActionOrigin SourceOrigin)
{
    return Call<EQuillonInputActionOrigin>(&ISteamInput::TranslateActionOrigin, DestinationInputType,
                                           LowByte(SourceOrigin));
}

void UInput::TriggerHapticPulse(FInputHandle Handle, EQuillonControllerPad TargetPad, uint8 DurationMicroSec)
{
    Call(&ISteamInput::Legacy_TriggerHapticPulse, Handle, TargetPad, DurationMicroSec);
}

// One cycle is DurationMicroSec on and OffMicroSec off, run Repeat times: 200, 100 and 10 give
// about 10 * 300 = 3000 microseconds in total. The uint8 parameters limit each phase to 255
// microseconds.
void UInput::TriggerRepeatedHapticPulse(FInputHandle Handle, EQuillonControllerPad TargetPad, uint8 DurationMicroSec,
                                        uint8 OffMicroSec, uint8 Repeat, uint8 Flags)
{
    Call(&ISteamInput::Legacy_TriggerRepeatedHapticPulse, Handle, TargetPad, DurationMicroSec, OffMicroSec, Repeat,
         Flags);
}

void UInput::TriggerVibration(FInputHandle Handle, uint8 LeftSpeed, uint8 RightSpeed)
{
    Call(&ISteamInput::TriggerVibration, Handle, LeftSpeed, RightSpeed);
}

// Flags decides whether the colour is applied or the user's own LED setting is restored; in the
// second case the three components carry no meaning.
void UInput::SetLEDColor(FInputHandle Handle, uint8 ColorR, uint8 ColorG, uint8 ColorB, EQuillonInputLEDFlag Flags)
{
    Call(&ISteamInput::SetLEDColor, Handle, ColorR, ColorG, ColorB, Flags);
}

bool UInput::ShowBindingPanel(FInputHandle Handle) { return Call<bool>(&ISteamInput::ShowBindingPanel, Handle); }
