#include "SimInput.h"
#include <algorithm>
#include <optional>
#include <string>

namespace
{
FSteamSimInputState& Input(FSteamSimCore& Core) { return Core.State.Input; }

FSteamSimController* FindController(FSteamSimCore& Core, InputHandle_t Handle)
{
    for (FSteamSimController& Each : Input(Core).Controllers)
        if (Each.Handle == Handle && Handle != 0)
            return &Each;
    return nullptr;
}

// What the controller says, or Fallback for an unknown one.
template <class T, class FGet>
T FromController(FSteamSimCore& Core, InputHandle_t Handle, T Fallback, FGet&& Get)
{
    const FSteamSimController* Found = FindController(Core, Handle);
    return Found ? T(Get(*Found)) : Fallback;
}

template <class FChange>
void ChangeController(FSteamSimCore& Core, InputHandle_t Handle, FChange&& Change)
{
    if (FSteamSimController* Found = FindController(Core, Handle))
        Change(*Found);
}

template <class TMap, class TKey>
typename TMap::mapped_type Lookup(const TMap& Map, const TKey& Key)
{
    const auto Found = Map.find(Key);
    return Found == Map.end() ? typename TMap::mapped_type{} : Found->second;
}

std::uint64_t HandleByName(const std::map<std::string, std::uint64_t>& Names, const char* Name)
{
    return Name ? Lookup(Names, std::string(Name)) : 0;
}

// Copies up to Max entries into Out; answers how many.
template <class T>
int WriteAll(const std::vector<T>& Entries, T* Out, int Max)
{
    const int Count = std::min(static_cast<int>(Entries.size()), Max);
    if (Out)
        std::copy_n(Entries.begin(), Count, Out);
    return Out ? Count : 0;
}

// The origins of an action on a connected controller.
int WriteOrigins(FSteamSimCore& Core, InputHandle_t Controller, std::uint64_t Action, EInputActionOrigin* Out)
{
    if (!FindController(Core, Controller))
        return 0;
    return WriteAll(Lookup(Input(Core).Origins, Action), Out, STEAM_INPUT_MAX_ORIGINS);
}

template <class TMap, class TKey>
std::optional<std::string> TextOf(const TMap& Texts, const TKey& Key)
{
    const auto Found = Texts.find(Key);
    return Found == Texts.end() ? std::nullopt : std::optional<std::string>(Found->second);
}
}

bool FSimInput::Init(bool bExplicitlyCallRunFrame)
{
    return Answer<bool>(
        "Init",
        [](FSteamSimCore& Core) {
            Input(Core).bInitialized = true;
            return true;
        },
        bExplicitlyCallRunFrame);
}

bool FSimInput::Shutdown()
{
    return Answer<bool>("Shutdown", [](FSteamSimCore& Core) {
        Input(Core).bInitialized = false;
        return true;
    });
}

int FSimInput::GetConnectedControllers(InputHandle_t* Out)
{
    return Answer<int>(
        "GetConnectedControllers",
        [&](FSteamSimCore& Core) {
            std::vector<InputHandle_t> Handles;
            for (const FSteamSimController& Each : Input(Core).Controllers)
                Handles.push_back(Each.Handle);
            return WriteAll(Handles, Out, STEAM_INPUT_MAX_COUNT);
        },
        Out);
}

InputHandle_t FSimInput::GetControllerForGamepadIndex(int Index)
{
    return Answer<InputHandle_t>(
        "GetControllerForGamepadIndex",
        [&](FSteamSimCore& Core) -> InputHandle_t {
            for (const FSteamSimController& Each : Input(Core).Controllers)
                if (Each.GamepadIndex == Index && Index >= 0)
                    return Each.Handle;
            return 0;
        },
        Index);
}

int FSimInput::GetGamepadIndexForController(InputHandle_t Controller)
{
    return Answer<int>(
        "GetGamepadIndexForController",
        [&](FSteamSimCore& Core) {
            return FromController(Core, Controller, -1, [](auto& C) { return C.GamepadIndex; });
        },
        Controller);
}

ESteamInputType FSimInput::GetInputTypeForHandle(InputHandle_t Controller)
{
    return Answer<ESteamInputType>(
        "GetInputTypeForHandle",
        [&](FSteamSimCore& Core) {
            return FromController(Core, Controller, k_ESteamInputType_Unknown, [](auto& C) { return C.Type; });
        },
        Controller);
}

std::uint32_t FSimInput::GetRemotePlaySessionID(InputHandle_t Controller)
{
    return Answer<std::uint32_t>(
        "GetRemotePlaySessionID",
        [&](FSteamSimCore& Core) {
            return FromController(Core, Controller, 0u, [](auto& C) { return C.RemotePlaySessionID; });
        },
        Controller);
}

bool FSimInput::GetDeviceBindingRevision(InputHandle_t Controller, int* Major, int* Minor)
{
    return Answer<bool>(
        "GetDeviceBindingRevision",
        [&](FSteamSimCore& Core) {
            const FSteamSimController* Found = FindController(Core, Controller);
            if (!Found)
                return false;
            SimWrite(Major, Found->BindingMajor);
            SimWrite(Minor, Found->BindingMinor);
            return true;
        },
        Controller, Major, Minor);
}

InputActionSetHandle_t FSimInput::GetActionSetHandle(const char* ActionSetName)
{
    return Answer<InputActionSetHandle_t>(
        "GetActionSetHandle", [&](FSteamSimCore& Core) { return HandleByName(Input(Core).ActionSets, ActionSetName); },
        ActionSetName);
}

void FSimInput::ActivateActionSet(InputHandle_t Controller, InputActionSetHandle_t ActionSet)
{
    Act(
        "ActivateActionSet",
        [&](FSteamSimCore& Core) { ChangeController(Core, Controller, [&](auto& C) { C.ActionSet = ActionSet; }); },
        Controller, ActionSet);
}

InputActionSetHandle_t FSimInput::GetCurrentActionSet(InputHandle_t Controller)
{
    return Answer<InputActionSetHandle_t>(
        "GetCurrentActionSet",
        [&](FSteamSimCore& Core) {
            return FromController(Core, Controller, InputActionSetHandle_t{0}, [](auto& C) { return C.ActionSet; });
        },
        Controller);
}

void FSimInput::ActivateActionSetLayer(InputHandle_t Controller, InputActionSetHandle_t Layer)
{
    Act(
        "ActivateActionSetLayer",
        [&](FSteamSimCore& Core) {
            ChangeController(Core, Controller, [&](FSteamSimController& C) {
                const bool bActive = std::find(C.Layers.begin(), C.Layers.end(), Layer) != C.Layers.end();
                if (Layer != 0 && !bActive && C.Layers.size() < STEAM_INPUT_MAX_ACTIVE_LAYERS)
                    C.Layers.push_back(Layer);
            });
        },
        Controller, Layer);
}

void FSimInput::DeactivateActionSetLayer(InputHandle_t Controller, InputActionSetHandle_t Layer)
{
    Act(
        "DeactivateActionSetLayer",
        [&](FSteamSimCore& Core) { ChangeController(Core, Controller, [&](auto& C) { std::erase(C.Layers, Layer); }); },
        Controller, Layer);
}

void FSimInput::DeactivateAllActionSetLayers(InputHandle_t Controller)
{
    Act(
        "DeactivateAllActionSetLayers",
        [&](FSteamSimCore& Core) { ChangeController(Core, Controller, [](auto& C) { C.Layers.clear(); }); },
        Controller);
}

int FSimInput::GetActiveActionSetLayers(InputHandle_t Controller, InputActionSetHandle_t* Out)
{
    return Answer<int>(
        "GetActiveActionSetLayers",
        [&](FSteamSimCore& Core) {
            const FSteamSimController* Found = FindController(Core, Controller);
            return Found ? WriteAll(Found->Layers, Out, STEAM_INPUT_MAX_ACTIVE_LAYERS) : 0;
        },
        Controller, Out);
}

InputDigitalActionHandle_t FSimInput::GetDigitalActionHandle(const char* ActionName)
{
    return Answer<InputDigitalActionHandle_t>(
        "GetDigitalActionHandle",
        [&](FSteamSimCore& Core) { return HandleByName(Input(Core).DigitalActions, ActionName); }, ActionName);
}

InputDigitalActionData_t FSimInput::GetDigitalActionData(InputHandle_t Controller, InputDigitalActionHandle_t Action)
{
    return Answer<InputDigitalActionData_t>(
        "GetDigitalActionData",
        [&](FSteamSimCore& Core) {
            const bool bKnown = FindController(Core, Controller) != nullptr;
            return bKnown ? Lookup(Input(Core).DigitalData, Action) : InputDigitalActionData_t{};
        },
        Controller, Action);
}

int FSimInput::GetDigitalActionOrigins(InputHandle_t Controller, InputActionSetHandle_t ActionSet,
                                       InputDigitalActionHandle_t Action, EInputActionOrigin* Out)
{
    return Answer<int>(
        "GetDigitalActionOrigins", [&](FSteamSimCore& Core) { return WriteOrigins(Core, Controller, Action, Out); },
        Controller, ActionSet, Action, Out);
}

InputAnalogActionHandle_t FSimInput::GetAnalogActionHandle(const char* ActionName)
{
    return Answer<InputAnalogActionHandle_t>(
        "GetAnalogActionHandle",
        [&](FSteamSimCore& Core) { return HandleByName(Input(Core).AnalogActions, ActionName); }, ActionName);
}

InputAnalogActionData_t FSimInput::GetAnalogActionData(InputHandle_t Controller, InputAnalogActionHandle_t Action)
{
    return Answer<InputAnalogActionData_t>(
        "GetAnalogActionData",
        [&](FSteamSimCore& Core) {
            const bool bKnown = FindController(Core, Controller) != nullptr;
            return bKnown ? Lookup(Input(Core).AnalogData, Action) : InputAnalogActionData_t{};
        },
        Controller, Action);
}

int FSimInput::GetAnalogActionOrigins(InputHandle_t Controller, InputActionSetHandle_t ActionSet,
                                      InputAnalogActionHandle_t Action, EInputActionOrigin* Out)
{
    return Answer<int>(
        "GetAnalogActionOrigins", [&](FSteamSimCore& Core) { return WriteOrigins(Core, Controller, Action, Out); },
        Controller, ActionSet, Action, Out);
}

void FSimInput::StopAnalogActionMomentum(InputHandle_t Controller, InputAnalogActionHandle_t Action)
{
    Note("StopAnalogActionMomentum", Controller, Action);
}

InputMotionData_t FSimInput::GetMotionData(InputHandle_t Controller)
{
    return Answer<InputMotionData_t>(
        "GetMotionData",
        [&](FSteamSimCore& Core) {
            return FromController(Core, Controller, InputMotionData_t{}, [](auto& C) { return C.Motion; });
        },
        Controller);
}

const char* FSimInput::GetGlyphForActionOrigin_Legacy(EInputActionOrigin Origin)
{
    return Answer<const char*>(
        "GetGlyphForActionOrigin_Legacy", [&](FSteamSimCore& Core) { return TextOf(Input(Core).Glyphs, Origin); },
        Origin);
}

const char* FSimInput::GetStringForActionOrigin(EInputActionOrigin Origin)
{
    return Answer<const char*>(
        "GetStringForActionOrigin", [&](FSteamSimCore& Core) { return TextOf(Input(Core).Names, Origin); }, Origin);
}

const char* FSimInput::GetGlyphForXboxOrigin(EXboxOrigin Origin)
{
    return Answer<const char*>(
        "GetGlyphForXboxOrigin", [&](FSteamSimCore& Core) { return TextOf(Input(Core).XboxGlyphs, Origin); }, Origin);
}

const char* FSimInput::GetStringForXboxOrigin(EXboxOrigin Origin)
{
    return Answer<const char*>(
        "GetStringForXboxOrigin", [&](FSteamSimCore& Core) { return TextOf(Input(Core).XboxNames, Origin); }, Origin);
}

EInputActionOrigin FSimInput::GetActionOriginFromXboxOrigin(InputHandle_t Controller, EXboxOrigin Origin)
{
    return Answer<EInputActionOrigin>(
        "GetActionOriginFromXboxOrigin",
        [&](FSteamSimCore& Core) {
            const FSteamSimController* Found = FindController(Core, Controller);
            if (!Found || Origin < k_EXboxOrigin_A || Origin >= k_EXboxOrigin_Count)
                return k_EInputActionOrigin_None;
            const auto Mapped = Input(Core).FromXbox.find({Found->Type, Origin});
            if (Mapped != Input(Core).FromXbox.end())
                return Mapped->second;
            return static_cast<EInputActionOrigin>(int(k_EInputActionOrigin_XBoxOne_A) + int(Origin));
        },
        Controller, Origin);
}

EInputActionOrigin FSimInput::TranslateActionOrigin(ESteamInputType DestinationInputType,
                                                    EInputActionOrigin SourceOrigin)
{
    return Answer<EInputActionOrigin>(
        "TranslateActionOrigin",
        [&](FSteamSimCore& Core) {
            const auto Mapped = Input(Core).Translations.find({DestinationInputType, SourceOrigin});
            return Mapped == Input(Core).Translations.end() ? SourceOrigin : Mapped->second;
        },
        DestinationInputType, SourceOrigin);
}

void FSimInput::TriggerVibration(InputHandle_t Controller, std::uint16_t LeftSpeed, std::uint16_t RightSpeed)
{
    Note("TriggerVibration", Controller, LeftSpeed, RightSpeed);
}

void FSimInput::Legacy_TriggerHapticPulse(InputHandle_t Controller, ESteamControllerPad TargetPad,
                                          std::uint16_t DurationMicroSec)
{
    Note("Legacy_TriggerHapticPulse", Controller, TargetPad, DurationMicroSec);
}

void FSimInput::Legacy_TriggerRepeatedHapticPulse(InputHandle_t Controller, ESteamControllerPad TargetPad,
                                                  std::uint16_t DurationMicroSec, std::uint16_t OffMicroSec,
                                                  std::uint16_t Repeat, std::uint32_t Flags)
{
    Note("Legacy_TriggerRepeatedHapticPulse", Controller, TargetPad, DurationMicroSec, OffMicroSec, Repeat, Flags);
}

void FSimInput::SetLEDColor(InputHandle_t Controller, std::uint8_t ColorR, std::uint8_t ColorG, std::uint8_t ColorB,
                            std::uint32_t Flags)
{
    Note("SetLEDColor", Controller, ColorR, ColorG, ColorB, Flags);
}

bool FSimInput::ShowBindingPanel(InputHandle_t Controller)
{
    return Answer<bool>(
        "ShowBindingPanel",
        [&](FSteamSimCore& Core) {
            const bool bKnown = FindController(Core, Controller) != nullptr;
            Input(Core).bBindingPanelShown |= bKnown;
            return bKnown;
        },
        Controller);
}
