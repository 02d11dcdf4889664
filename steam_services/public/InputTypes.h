#pragma once
// The script types of the input interface: its enumerations and the action and motion data
// structs (each made from Steam's record by FromRecord).
#include "ISteamInput.h"
#include "object/Reflection.h"

// Steam's action origins with Steam's numbers. Only the ends are named; the origins of each
// controller family travel as their numbers: the Steam Controller 1-49, PS4 50-113, Xbox One
// 114-152, Xbox 360 153-191, Switch 192-257, PS5 258-332, Steam Deck 333-405. The type is as wide
// as its largest member, but a script value of it carries 8 bits: parameters and answers keep
// only an origin's low 8 bits (LowByte), so an origin above 255 reaches scripts reduced.
enum class EQuillonInputActionOrigin : uint16
{
    InputActionOrigin_None = 0,
    InputActionOrigin_Count = 406,
    InputActionOrigin_MaximumPossibleValue = 32767,
};
VENUM(EQuillonInputActionOrigin)

namespace QuillonInput
{
// An origin as a script value holds it: its low 8 bits.
constexpr EQuillonInputActionOrigin LowByte(EQuillonInputActionOrigin Origin)
{
    return static_cast<EQuillonInputActionOrigin>(static_cast<uint8>(Origin));
}
}  // namespace QuillonInput

enum class EQuillonXboxOrigin : uint8
{
    A = 0,
    B,
    X,
    Y,
    LeftBumper,
    RightBumper,
    Menu,
    View,
    LeftTrigger_Pull,
    LeftTrigger_Click,
    RightTrigger_Pull,
    RightTrigger_Click,
    LeftStick_Move,
    LeftStick_Click,
    LeftStick_DPadNorth,
    LeftStick_DPadSouth,
    LeftStick_DPadWest,
    LeftStick_DPadEast,
    RightStick_Move,
    RightStick_Click,
    RightStick_DPadNorth,
    RightStick_DPadSouth,
    RightStick_DPadWest,
    RightStick_DPadEast,
    DPad_North,
    DPad_South,
    DPad_West,
    DPad_East = 27,
    Count = 28,
};
VENUM(EQuillonXboxOrigin)

enum class EQuillonInputType : uint8
{
    k_ESteamInputType_Unknown = 0,
    k_ESteamInputType_SteamController,
    k_ESteamInputType_XBox360Controller,
    k_ESteamInputType_XBoxOneController,
    k_ESteamInputType_GenericGamepad,
    k_ESteamInputType_PS4Controller,
    k_ESteamInputType_AppleMFiController,
    k_ESteamInputType_AndroidController,
    k_ESteamInputType_SwitchJoyConPair,
    k_ESteamInputType_SwitchJoyConSingle,
    k_ESteamInputType_SwitchProController,
    k_ESteamInputType_MobileTouch,
    k_ESteamInputType_PS3Controller,
    k_ESteamInputType_PS5Controller,
    k_ESteamInputType_SteamDeckController = 14,
    k_ESteamInputType_Count = 15,
    k_ESteamInputType_MaximumPossibleValue = 255,
};
VENUM(EQuillonInputType)

enum class EQuillonInputSourceMode : uint8
{
    None = 0,
    Dpad,
    Buttons,
    FourButtons,
    AbsoluteMouse,
    RelativeMouse,
    JoystickMove,
    JoystickMouse,
    JoystickCamera,
    ScrollWheel,
    Trigger,
    TouchMenu,
    MouseJoystick,
    MouseRegion,
    RadialMenu,
    SingleButton,
    Switches = 16,
};
VENUM(EQuillonInputSourceMode)

enum class EQuillonControllerPad : uint8
{
    Left = 0,
    Right = 1,
};
VENUM(EQuillonControllerPad)

enum class EQuillonInputLEDFlag : uint8
{
    SetColor = 0,
    RestoreUserDefault = 1,
};
VENUM(EQuillonInputLEDFlag)

struct FInputAnalogActionData
{
    VSTRUCT(FInputAnalogActionData)
    EQuillonInputSourceMode Mode = EQuillonInputSourceMode::None;  // the low 8 bits of Steam's
    float X = 0.0f;
    float Y = 0.0f;
    bool bActive = false;
    static FInputAnalogActionData FromRecord(const InputAnalogActionData_t& Record);
};

struct FInputDigitalActionData
{
    VSTRUCT(FInputDigitalActionData)
    bool bState = false;
    bool bActive = false;
    static FInputDigitalActionData FromRecord(const InputDigitalActionData_t& Record);
};

// Steam's motion record as it stands.
struct FInputMotionData
{
    VSTRUCT(FInputMotionData)
    float RotQuatX = 0.0f;
    float RotQuatY = 0.0f;
    float RotQuatZ = 0.0f;
    float RotQuatW = 0.0f;
    float PosAccelX = 0.0f;
    float PosAccelY = 0.0f;
    float PosAccelZ = 0.0f;
    float RotVelX = 0.0f;
    float RotVelY = 0.0f;
    float RotVelZ = 0.0f;
    static FInputMotionData FromRecord(const InputMotionData_t& Record);
};
