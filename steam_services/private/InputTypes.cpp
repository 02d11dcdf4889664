/*
 * Converts Steam Input's data records into script structs and gives the input enums and structs
 * their reflected names under "/Script/Quillon". The FromRecord functions are the boundary:
 * Steam's types go in, and bools, numbers and script enums come out, which the VSTRUCT_REFLECT
 * blocks publish field by field. The enum blocks tie text names to enumerators, so renaming a
 * string breaks whatever refers to it by name. There is no state and no required call order.
 */
#include "InputTypes.h"

// Values are placed by position and must follow the member order: mode, X, Y, then the active
// flag. X and Y are copied unscaled, and their meaning depends on Mode: a joystick mode gives a
// position, a mouse mode a movement.
FInputAnalogActionData FInputAnalogActionData::FromRecord(const InputAnalogActionData_t& Record)
{
    // Steam's mode is cut to its low 8 bits before it becomes the script enum, so 3 stays 3 and
    // 257 would become 1.
    return {static_cast<EQuillonInputSourceMode>(static_cast<uint8>(Record.Mode)), Record.X, Record.Y,
            Record.bActive != 0};
}

// bState tells whether the action is pressed, bActive whether it is available in the current
// action set. A false bState together with a false bActive therefore means unavailable rather than
// released.
FInputDigitalActionData FInputDigitalActionData::FromRecord(const InputDigitalActionData_t& Record)
{
    return {Record.bState != 0, Record.bActive != 0};
}

// Ten values of the same kind are passed by position, so a swapped pair would compile and only
// show up as wrong motion. The quaternion goes X, Y, Z, W with the scalar last: no rotation is 0,
// 0, 0, 1.
FInputMotionData FInputMotionData::FromRecord(const InputMotionData_t& Record)
{
    return {Record.RotQuatX, Record.RotQuatY, Record.RotQuatZ, Record.RotQuatW, Record.PosAccelX,
            Record.PosAccelY, Record.PosAccelZ, Record.RotVelX, Record.RotVelY, Record.RotVelZ};
}

// Only None, the count and the maximum are named here. A concrete origin can still be held by the
// enum but has no entry in this table, so code that needs text for one should ask
// UInput::GetStringForActionOrigin.
VENUM_REFLECT(EQuillonInputActionOrigin, "/Script/Quillon")
{
    B.Value("InputActionOrigin_None", EQuillonInputActionOrigin::InputActionOrigin_None);
    B.Value("InputActionOrigin_Count", EQuillonInputActionOrigin::InputActionOrigin_Count);
    B.Value("InputActionOrigin_MaximumPossibleValue",
            EQuillonInputActionOrigin::InputActionOrigin_MaximumPossibleValue);
}

// One physical control appears under several origins when it can act in different ways: a trigger
// has Pull and Click, and a stick has Move, Click and four DPad directions.
VENUM_REFLECT(EQuillonXboxOrigin, "/Script/Quillon")
{
    B.Value("A", EQuillonXboxOrigin::A);
    B.Value("B", EQuillonXboxOrigin::B);
    B.Value("X", EQuillonXboxOrigin::X);
    B.Value("Y", EQuillonXboxOrigin::Y);
    B.Value("LeftBumper", EQuillonXboxOrigin::LeftBumper);
    B.Value("RightBumper", EQuillonXboxOrigin::RightBumper);
    B.Value("Menu", EQuillonXboxOrigin::Menu);
    B.Value("View", EQuillonXboxOrigin::View);
    B.Value("LeftTrigger_Pull", EQuillonXboxOrigin::LeftTrigger_Pull);
    B.Value("LeftTrigger_Click", EQuillonXboxOrigin::LeftTrigger_Click);
    B.Value("RightTrigger_Pull", EQuillonXboxOrigin::RightTrigger_Pull);
    B.Value("RightTrigger_Click", EQuillonXboxOrigin::RightTrigger_Click);
    B.Value("LeftStick_Move", EQuillonXboxOrigin::LeftStick_Move);
    B.Value("LeftStick_Click", EQuillonXboxOrigin::LeftStick_Click);
    B.Value("LeftStick_DPadNorth", EQuillonXboxOrigin::LeftStick_DPadNorth);
    B.Value("LeftStick_DPadSouth", EQuillonXboxOrigin::LeftStick_DPadSouth);
    B.Value("LeftStick_DPadWest", EQuillonXboxOrigin::LeftStick_DPadWest);
    B.Value("LeftStick_DPadEast", EQuillonXboxOrigin::LeftStick_DPadEast);
    B.Value("RightStick_Move", EQuillonXboxOrigin::RightStick_Move);
    B.Value("RightStick_Click", EQuillonXboxOrigin::RightStick_Click);
    B.Value("RightStick_DPadNorth", EQuillonXboxOrigin::RightStick_DPadNorth);
    B.Value("RightStick_DPadSouth", EQuillonXboxOrigin::RightStick_DPadSouth);
    B.Value("RightStick_DPadWest", EQuillonXboxOrigin::RightStick_DPadWest);
    B.Value("RightStick_DPadEast", EQuillonXboxOrigin::RightStick_DPadEast);
    B.Value("DPad_North", EQuillonXboxOrigin::DPad_North);
    B.Value("DPad_South", EQuillonXboxOrigin::DPad_South);
    B.Value("DPad_West", EQuillonXboxOrigin::DPad_West);
    B.Value("DPad_East", EQuillonXboxOrigin::DPad_East);
    B.Value("Count", EQuillonXboxOrigin::Count);
}

// These strings keep Steam's k_ESteamInputType_ prefix, unlike the short names of
// EQuillonXboxOrigin, so lookups by name need the full form.
VENUM_REFLECT(EQuillonInputType, "/Script/Quillon")
{
    B.Value("k_ESteamInputType_Unknown", EQuillonInputType::k_ESteamInputType_Unknown);
    B.Value("k_ESteamInputType_SteamController", EQuillonInputType::k_ESteamInputType_SteamController);
    B.Value("k_ESteamInputType_XBox360Controller", EQuillonInputType::k_ESteamInputType_XBox360Controller);
    B.Value("k_ESteamInputType_XBoxOneController", EQuillonInputType::k_ESteamInputType_XBoxOneController);
    B.Value("k_ESteamInputType_GenericGamepad", EQuillonInputType::k_ESteamInputType_GenericGamepad);
    B.Value("k_ESteamInputType_PS4Controller", EQuillonInputType::k_ESteamInputType_PS4Controller);
    B.Value("k_ESteamInputType_AppleMFiController", EQuillonInputType::k_ESteamInputType_AppleMFiController);
    B.Value("k_ESteamInputType_AndroidController", EQuillonInputType::k_ESteamInputType_AndroidController);
    B.Value("k_ESteamInputType_SwitchJoyConPair", EQuillonInputType::k_ESteamInputType_SwitchJoyConPair);
    B.Value("k_ESteamInputType_SwitchJoyConSingle", EQuillonInputType::k_ESteamInputType_SwitchJoyConSingle);
    B.Value("k_ESteamInputType_SwitchProController", EQuillonInputType::k_ESteamInputType_SwitchProController);
    B.Value("k_ESteamInputType_MobileTouch", EQuillonInputType::k_ESteamInputType_MobileTouch);
    B.Value("k_ESteamInputType_PS3Controller", EQuillonInputType::k_ESteamInputType_PS3Controller);
    B.Value("k_ESteamInputType_PS5Controller", EQuillonInputType::k_ESteamInputType_PS5Controller);
    B.Value("k_ESteamInputType_SteamDeckController", EQuillonInputType::k_ESteamInputType_SteamDeckController);
    // This entry and the next mark bounds of the enum; no device has them as its type.
    B.Value("k_ESteamInputType_Count", EQuillonInputType::k_ESteamInputType_Count);
    B.Value("k_ESteamInputType_MaximumPossibleValue", EQuillonInputType::k_ESteamInputType_MaximumPossibleValue);
}

VENUM_REFLECT(EQuillonInputSourceMode, "/Script/Quillon")
{
    B.Value("None", EQuillonInputSourceMode::None);
    B.Value("Dpad", EQuillonInputSourceMode::Dpad);
    B.Value("Buttons", EQuillonInputSourceMode::Buttons);
    B.Value("FourButtons", EQuillonInputSourceMode::FourButtons);
    B.Value("AbsoluteMouse", EQuillonInputSourceMode::AbsoluteMouse);
    B.Value("RelativeMouse", EQuillonInputSourceMode::RelativeMouse);
    B.Value("JoystickMove", EQuillonInputSourceMode::JoystickMove);
    B.Value("JoystickMouse", EQuillonInputSourceMode::JoystickMouse);
    B.Value("JoystickCamera", EQuillonInputSourceMode::JoystickCamera);
    B.Value("ScrollWheel", EQuillonInputSourceMode::ScrollWheel);
    B.Value("Trigger", EQuillonInputSourceMode::Trigger);
    B.Value("TouchMenu", EQuillonInputSourceMode::TouchMenu);
    B.Value("MouseJoystick", EQuillonInputSourceMode::MouseJoystick);
    B.Value("MouseRegion", EQuillonInputSourceMode::MouseRegion);
    B.Value("RadialMenu", EQuillonInputSourceMode::RadialMenu);
    B.Value("SingleButton", EQuillonInputSourceMode::SingleButton);
    B.Value("Switches", EQuillonInputSourceMode::Switches);
}

VENUM_REFLECT(EQuillonControllerPad, "/Script/Quillon")
{
    B.Value("Left", EQuillonControllerPad::Left);
    B.Value("Right", EQuillonControllerPad::Right);
}

// Choices for the Flags argument of UInput::SetLEDColor: one applies the given colour, the other
// goes back to the user's setting.
VENUM_REFLECT(EQuillonInputLEDFlag, "/Script/Quillon")
{
    B.Value("SetColor", EQuillonInputLEDFlag::SetColor);
    B.Value("RestoreUserDefault", EQuillonInputLEDFlag::RestoreUserDefault);
}

VSTRUCT_REFLECT(FInputAnalogActionData, "/Script/Quillon")
{
    B.Property("Mode", &FInputAnalogActionData::Mode);
    B.Property("X", &FInputAnalogActionData::X);
    B.Property("Y", &FInputAnalogActionData::Y);
    B.Property("bActive", &FInputAnalogActionData::bActive);
}

VSTRUCT_REFLECT(FInputDigitalActionData, "/Script/Quillon")
{
    B.Property("bState", &FInputDigitalActionData::bState);
    B.Property("bActive", &FInputDigitalActionData::bActive);
}

// The fields form three groups: orientation as a quaternion, acceleration and angular velocity.
// Scripts need the four RotQuat values together, as one alone does not describe a rotation.
VSTRUCT_REFLECT(FInputMotionData, "/Script/Quillon")
{
    B.Property("RotQuatX", &FInputMotionData::RotQuatX);
    B.Property("RotQuatY", &FInputMotionData::RotQuatY);
    B.Property("RotQuatZ", &FInputMotionData::RotQuatZ);
    B.Property("RotQuatW", &FInputMotionData::RotQuatW);
    B.Property("PosAccelX", &FInputMotionData::PosAccelX);
    B.Property("PosAccelY", &FInputMotionData::PosAccelY);
    B.Property("PosAccelZ", &FInputMotionData::PosAccelZ);
    B.Property("RotVelX", &FInputMotionData::RotVelX);
    B.Property("RotVelY", &FInputMotionData::RotVelY);
    B.Property("RotVelZ", &FInputMotionData::RotVelZ);
}
