/*
 * A game uses this interface to turn physical controllers into named actions. Init comes first;
 * controller handles, action set handles and action handles are then looked up, an action set is
 * activated for a controller, and the action data is read by controller and action handle. Origins
 * link an action back to the physical input bound to it, which in turn gives the glyph or text to
 * show the player. The four handle types are aliases of one 64-bit integer, so the compiler
 * accepts one in place of another and callers must keep them apart.
 */
#pragma once
// Steam's interface to controllers, reached through the client user's handle.
#include "SteamApiInternal.h"
#include <cstdint>

using InputHandle_t = std::uint64_t;
using InputActionSetHandle_t = std::uint64_t;
using InputDigitalActionHandle_t = std::uint64_t;
using InputAnalogActionHandle_t = std::uint64_t;

// Steam's limits for the arrays it fills.
inline constexpr int STEAM_INPUT_MAX_COUNT = 16;
// The methods that fill arrays take no capacity argument, so an array shorter than its limit would
// be written past its end. Only the entries counted by the return value are meaningful.
inline constexpr int STEAM_INPUT_MAX_ACTIVE_LAYERS = 16;
inline constexpr int STEAM_INPUT_MAX_ORIGINS = 8;

// A button, stick or pad of some controller. Each family has its range: the Steam Controller
// 1-49, PS4 50-113, Xbox One 114-152, Xbox 360 153-191, Switch 192-257, PS5 258-332, Steam Deck
// 333-405. Only the ends and the first origin of each range are named here.
enum EInputActionOrigin : std::int32_t
{
    k_EInputActionOrigin_None = 0,
    k_EInputActionOrigin_SteamController_A = 1,
    k_EInputActionOrigin_PS4_X = 50,
    k_EInputActionOrigin_XBoxOne_A = 114,
    k_EInputActionOrigin_XBox360_A = 153,
    k_EInputActionOrigin_Switch_A = 192,
    k_EInputActionOrigin_PS5_X = 258,
    k_EInputActionOrigin_SteamDeck_A = 333,
    // One past the last range: 405 + 1. A newer Steam client may report origins from here upward,
    // so a table with Count entries needs a bounds test before it is indexed by an origin.
    k_EInputActionOrigin_Count = 406,
    k_EInputActionOrigin_MaximumPossibleValue = 32767,
};

// The buttons of an Xbox controller, in Steam's order.
enum EXboxOrigin : std::int32_t
{
    // Zero is a real button here, unlike in EInputActionOrigin, so a zeroed value means A rather
    // than nothing. The following values count up implicitly, which makes Count 28; inserting a
    // name in the middle would shift all later ones.
    k_EXboxOrigin_A = 0,
    k_EXboxOrigin_B,
    k_EXboxOrigin_X,
    k_EXboxOrigin_Y,
    k_EXboxOrigin_LeftBumper,
    k_EXboxOrigin_RightBumper,
    k_EXboxOrigin_Menu,
    k_EXboxOrigin_View,
    k_EXboxOrigin_LeftTrigger_Pull,
    k_EXboxOrigin_LeftTrigger_Click,
    k_EXboxOrigin_RightTrigger_Pull,
    k_EXboxOrigin_RightTrigger_Click,
    k_EXboxOrigin_LeftStick_Move,
    k_EXboxOrigin_LeftStick_Click,
    k_EXboxOrigin_LeftStick_DPadNorth,
    k_EXboxOrigin_LeftStick_DPadSouth,
    k_EXboxOrigin_LeftStick_DPadWest,
    k_EXboxOrigin_LeftStick_DPadEast,
    k_EXboxOrigin_RightStick_Move,
    k_EXboxOrigin_RightStick_Click,
    k_EXboxOrigin_RightStick_DPadNorth,
    k_EXboxOrigin_RightStick_DPadSouth,
    k_EXboxOrigin_RightStick_DPadWest,
    k_EXboxOrigin_RightStick_DPadEast,
    k_EXboxOrigin_DPad_North,
    k_EXboxOrigin_DPad_South,
    k_EXboxOrigin_DPad_West,
    k_EXboxOrigin_DPad_East,
    k_EXboxOrigin_Count,
};

enum ESteamInputType : std::int32_t
{
    k_ESteamInputType_Unknown = 0,
    k_ESteamInputType_SteamController = 1,
    k_ESteamInputType_XBox360Controller = 2,
    k_ESteamInputType_XBoxOneController = 3,
    k_ESteamInputType_GenericGamepad = 4,
    k_ESteamInputType_PS4Controller = 5,
    k_ESteamInputType_AppleMFiController = 6,
    k_ESteamInputType_AndroidController = 7,
    k_ESteamInputType_SwitchJoyConPair = 8,
    k_ESteamInputType_SwitchJoyConSingle = 9,
    k_ESteamInputType_SwitchProController = 10,
    k_ESteamInputType_MobileTouch = 11,
    k_ESteamInputType_PS3Controller = 12,
    k_ESteamInputType_PS5Controller = 13,
    k_ESteamInputType_SteamDeckController = 14,
    // Counts Unknown as well, so the types listed run from 0 to 14.
    k_ESteamInputType_Count = 15,
    k_ESteamInputType_MaximumPossibleValue = 255,
};

// Tells how to read an analog action's X and Y. Mouse-like modes deliver movement deltas, while
// JoystickMove delivers a stick position, so only the latter should be scaled by frame time.
enum EInputSourceMode : std::int32_t
{
    k_EInputSourceMode_None = 0,
    k_EInputSourceMode_Dpad,
    k_EInputSourceMode_Buttons,
    k_EInputSourceMode_FourButtons,
    k_EInputSourceMode_AbsoluteMouse,
    k_EInputSourceMode_RelativeMouse,
    k_EInputSourceMode_JoystickMove,
    k_EInputSourceMode_JoystickMouse,
    k_EInputSourceMode_JoystickCamera,
    k_EInputSourceMode_ScrollWheel,
    k_EInputSourceMode_Trigger,
    k_EInputSourceMode_TouchMenu,
    k_EInputSourceMode_MouseJoystick,
    k_EInputSourceMode_MouseRegion,
    k_EInputSourceMode_RadialMenu,
    k_EInputSourceMode_SingleButton,
    k_EInputSourceMode_Switches,
};

enum ESteamControllerPad : std::int32_t
{
    k_ESteamControllerPad_Left = 0,
    k_ESteamControllerPad_Right = 1,
};

enum ESteamInputLEDFlag : std::int32_t
{
    // Zero is the absence of the restore bit, so it can't be tested for with a bitwise and.
    k_ESteamInputLEDFlag_SetColor = 0,
    k_ESteamInputLEDFlag_RestoreUserDefault = 1,
};

struct InputAnalogActionData_t
{
    EInputSourceMode Mode;
    float X;
    float Y;
    std::uint8_t bActive;  // read non-zero as true
};
// The members take 4 + 4 + 4 + 1 = 13 bytes, and the 4-byte alignment pads them to 16. A change of
// packing or member types that alters this stops the build.
static_assert(sizeof(InputAnalogActionData_t) == 16);

// Plain bytes rather than bools, so any non-zero value can be read as true. bState is the pressed
// state; bActive says whether the action is available in the current action set.
struct InputDigitalActionData_t
{
    std::uint8_t bState;
    std::uint8_t bActive;
};
static_assert(sizeof(InputDigitalActionData_t) == 2);

// The controller's orientation as a quaternion, its acceleration and its angular velocity.
struct InputMotionData_t
{
    float RotQuatX;
    float RotQuatY;
    float RotQuatZ;
    float RotQuatW;
    float PosAccelX;
    float PosAccelY;
    float PosAccelZ;
    float RotVelX;
    float RotVelY;
    float RotVelZ;
};
// Ten floats of 4 bytes, with no padding.
static_assert(sizeof(InputMotionData_t) == 40);

// Calls go by a method's position in the virtual table, so moving, inserting or removing a
// declaration redirects the calls to those after it.
class ISteamInput
{
public:
    static constexpr const char* Version = "SteamInput006";

    virtual bool Init(bool bExplicitlyCallRunFrame) = 0;
    virtual bool Shutdown() = 0;

    // Out has room for STEAM_INPUT_MAX_COUNT handles; answers how many it wrote.
    virtual int GetConnectedControllers(InputHandle_t* Out) = 0;
    // The reverse lookup of GetGamepadIndexForController.
    virtual InputHandle_t GetControllerForGamepadIndex(int Index) = 0;
    // -1 for a controller that is no gamepad.
    virtual int GetGamepadIndexForController(InputHandle_t Controller) = 0;
    virtual ESteamInputType GetInputTypeForHandle(InputHandle_t Controller) = 0;
    virtual std::uint32_t GetRemotePlaySessionID(InputHandle_t Controller) = 0;
    virtual bool GetDeviceBindingRevision(InputHandle_t Controller, int* Major, int* Minor) = 0;

    // Action sets and their layers; 0 for an unknown name.
    virtual InputActionSetHandle_t GetActionSetHandle(const char* ActionSetName) = 0;
    // The set stays active for this controller until another replaces it, so it decides which
    // actions report bActive.
    virtual void ActivateActionSet(InputHandle_t Controller, InputActionSetHandle_t ActionSet) = 0;
    virtual InputActionSetHandle_t GetCurrentActionSet(InputHandle_t Controller) = 0;
    // Layer handles come from GetActionSetHandle too. A layer lies over the active set and
    // overrides only the bindings it changes.
    virtual void ActivateActionSetLayer(InputHandle_t Controller, InputActionSetHandle_t Layer) = 0;
    virtual void DeactivateActionSetLayer(InputHandle_t Controller, InputActionSetHandle_t Layer) = 0;
    virtual void DeactivateAllActionSetLayers(InputHandle_t Controller) = 0;
    // Out has room for STEAM_INPUT_MAX_ACTIVE_LAYERS handles.
    virtual int GetActiveActionSetLayers(InputHandle_t Controller, InputActionSetHandle_t* Out) = 0;

    // Actions; 0 for an unknown name.
    virtual InputDigitalActionHandle_t GetDigitalActionHandle(const char* ActionName) = 0;
    virtual InputDigitalActionData_t GetDigitalActionData(InputHandle_t Controller,
                                                          InputDigitalActionHandle_t Action) = 0;
    // Out has room for STEAM_INPUT_MAX_ORIGINS origins.
    virtual int GetDigitalActionOrigins(InputHandle_t Controller, InputActionSetHandle_t ActionSet,
                                        InputDigitalActionHandle_t Action, EInputActionOrigin* Out) = 0;
    virtual InputAnalogActionHandle_t GetAnalogActionHandle(const char* ActionName) = 0;
    virtual InputAnalogActionData_t GetAnalogActionData(InputHandle_t Controller, InputAnalogActionHandle_t Action) = 0;
    // Out needs the same STEAM_INPUT_MAX_ORIGINS room as for digital actions.
    virtual int GetAnalogActionOrigins(InputHandle_t Controller, InputActionSetHandle_t ActionSet,
                                       InputAnalogActionHandle_t Action, EInputActionOrigin* Out) = 0;
    // Ends the glide a trackball-style pad keeps producing after the finger lifts.
    virtual void StopAnalogActionMomentum(InputHandle_t Controller, InputAnalogActionHandle_t Action) = 0;
    virtual InputMotionData_t GetMotionData(InputHandle_t Controller) = 0;

    // Glyph file paths and display names, UTF-8; null for an origin Steam has none for.
    virtual const char* GetGlyphForActionOrigin_Legacy(EInputActionOrigin Origin) = 0;
    virtual const char* GetStringForActionOrigin(EInputActionOrigin Origin) = 0;
    virtual const char* GetGlyphForXboxOrigin(EXboxOrigin Origin) = 0;
    virtual const char* GetStringForXboxOrigin(EXboxOrigin Origin) = 0;
    // Gives the input on this controller that corresponds to an Xbox one, so a game with Xbox
    // prompts can show the player's own glyphs.
    virtual EInputActionOrigin GetActionOriginFromXboxOrigin(InputHandle_t Controller, EXboxOrigin Origin) = 0;
    virtual EInputActionOrigin TranslateActionOrigin(ESteamInputType DestinationInputType,
                                                     EInputActionOrigin SourceOrigin) = 0;

    // Feedback.
    virtual void TriggerVibration(InputHandle_t Controller, std::uint16_t LeftSpeed, std::uint16_t RightSpeed) = 0;
    // The 16-bit duration caps one pulse at 65535 microseconds, about 65 ms.
    virtual void Legacy_TriggerHapticPulse(InputHandle_t Controller, ESteamControllerPad TargetPad,
                                           std::uint16_t DurationMicroSec) = 0;
    // Alternates pulse and pause Repeat times: 1000 on, 500 off and 4 repeats last about 6000
    // microseconds.
    virtual void Legacy_TriggerRepeatedHapticPulse(InputHandle_t Controller, ESteamControllerPad TargetPad,
                                                   std::uint16_t DurationMicroSec, std::uint16_t OffMicroSec,
                                                   std::uint16_t Repeat, std::uint32_t Flags) = 0;
    // Flags takes an ESteamInputLEDFlag; with RestoreUserDefault the three colour values are
    // ignored.
    virtual void SetLEDColor(InputHandle_t Controller, std::uint8_t ColorR, std::uint8_t ColorG, std::uint8_t ColorB,
                             std::uint32_t Flags) = 0;
    virtual bool ShowBindingPanel(InputHandle_t Controller) = 0;

protected:
    // Protected and non-virtual: callers can't delete Steam's object through this pointer, and the
    // destructor adds no entry to the virtual table.
    ~ISteamInput() = default;
};

inline ISteamInput* SteamInput() { return SteamUserInterface<ISteamInput>(); }
