/*
 * Declares an ISteamInput whose calls can be logged, scripted and answered from simulated state
 * instead of real hardware. Callers reach it through the ISteamInput pointer that FindSimInterface
 * hands out, while the private base supplies the lock, the call log and the scripted answers.
 * Controllers, action sets and actions are known to callers by handle, so a caller first asks for
 * a handle and then passes it to the data, origin and layer calls. MakeDefaultSimInput supplies a
 * starting set of tables in which those handles agree.
 */
#pragma once
// The simulated ISteamInput, answering from the tables of FSteamSimState::Input.
#include "ISteamInput.h"
#include "SimInterface.h"

// FSimInterface is a private base, so Answer, Act and Note stay out of reach of code that holds
// the object. The class has no data members of its own; what it answers from lives in the shared
// core.
class FSimInput final : public ISteamInput, private FSimInterface
{
public:
    // This name is half of the key that finds a scripted value, the method name being the other
    // half, and it also labels the log entries. Scripts for this interface must use the same text.
    // The base keeps the pointer without copying, so it has to outlive the object, as a literal
    // does.
    FSimInput() : FSimInterface("ISteamInput") {}

    bool Init(bool bExplicitlyCallRunFrame) override;
    bool Shutdown() override;
    // Out comes without a length, so the caller's array must be sized by the interface's fixed
    // maximum.
    int GetConnectedControllers(InputHandle_t* Out) override;
    InputHandle_t GetControllerForGamepadIndex(int Index) override;
    int GetGamepadIndexForController(InputHandle_t Controller) override;
    ESteamInputType GetInputTypeForHandle(InputHandle_t Controller) override;
    std::uint32_t GetRemotePlaySessionID(InputHandle_t Controller) override;
    bool GetDeviceBindingRevision(InputHandle_t Controller, int* Major, int* Minor) override;

    InputActionSetHandle_t GetActionSetHandle(const char* ActionSetName) override;
    void ActivateActionSet(InputHandle_t Controller, InputActionSetHandle_t ActionSet) override;
    InputActionSetHandle_t GetCurrentActionSet(InputHandle_t Controller) override;
    void ActivateActionSetLayer(InputHandle_t Controller, InputActionSetHandle_t Layer) override;
    void DeactivateActionSetLayer(InputHandle_t Controller, InputActionSetHandle_t Layer) override;
    void DeactivateAllActionSetLayers(InputHandle_t Controller) override;
    int GetActiveActionSetLayers(InputHandle_t Controller, InputActionSetHandle_t* Out) override;

    InputDigitalActionHandle_t GetDigitalActionHandle(const char* ActionName) override;
    // The data comes back as a struct by value. In the base, a script replaces such an answer as a
    // whole struct, not field by field.
    InputDigitalActionData_t GetDigitalActionData(InputHandle_t Controller, InputDigitalActionHandle_t Action) override;
    int GetDigitalActionOrigins(InputHandle_t Controller, InputActionSetHandle_t ActionSet,
                                InputDigitalActionHandle_t Action, EInputActionOrigin* Out) override;
    InputAnalogActionHandle_t GetAnalogActionHandle(const char* ActionName) override;
    InputAnalogActionData_t GetAnalogActionData(InputHandle_t Controller, InputAnalogActionHandle_t Action) override;
    int GetAnalogActionOrigins(InputHandle_t Controller, InputActionSetHandle_t ActionSet,
                               InputAnalogActionHandle_t Action, EInputActionOrigin* Out) override;
    void StopAnalogActionMomentum(InputHandle_t Controller, InputAnalogActionHandle_t Action) override;
    InputMotionData_t GetMotionData(InputHandle_t Controller) override;

    // Text that the base's Answer takes from a script or a std::string is interned in the
    // simulation's pool, so the caller gets a borrowed pointer and must not free it.
    const char* GetGlyphForActionOrigin_Legacy(EInputActionOrigin Origin) override;
    const char* GetStringForActionOrigin(EInputActionOrigin Origin) override;
    const char* GetGlyphForXboxOrigin(EXboxOrigin Origin) override;
    const char* GetStringForXboxOrigin(EXboxOrigin Origin) override;
    EInputActionOrigin GetActionOriginFromXboxOrigin(InputHandle_t Controller, EXboxOrigin Origin) override;
    // The Translations table is keyed by destination type first and source origin second. In the
    // default state, the Xbox One type with the PS5 cross button (258) leads to the Xbox A button
    // (114).
    EInputActionOrigin TranslateActionOrigin(ESteamInputType DestinationInputType,
                                             EInputActionOrigin SourceOrigin) override;

    void TriggerVibration(InputHandle_t Controller, std::uint16_t LeftSpeed, std::uint16_t RightSpeed) override;
    void Legacy_TriggerHapticPulse(InputHandle_t Controller, ESteamControllerPad TargetPad,
                                   std::uint16_t DurationMicroSec) override;
    void Legacy_TriggerRepeatedHapticPulse(InputHandle_t Controller, ESteamControllerPad TargetPad,
                                           std::uint16_t DurationMicroSec, std::uint16_t OffMicroSec,
                                           std::uint16_t Repeat, std::uint32_t Flags) override;
    void SetLEDColor(InputHandle_t Controller, std::uint8_t ColorR, std::uint8_t ColorG, std::uint8_t ColorB,
                     std::uint32_t Flags) override;
    bool ShowBindingPanel(InputHandle_t Controller) override;
};

// A PS5 controller (gamepad 0) and an Xbox One controller (gamepad 1); a ship and a menu action
// set with a layer; fire and jump buttons and a move stick; glyphs and names, one of them not ASCII.
FSteamSimInputState MakeDefaultSimInput();
