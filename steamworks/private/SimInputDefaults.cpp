/*
 * Fills the input tables with a small, consistent set of devices and actions and returns them by
 * value, so a caller may change its copy freely. The tables refer to each other only through
 * handles and origins, which is why these are named constants shared by the rows below.
 */
#include "SimInput.h"

namespace
{
constexpr InputHandle_t PS5Pad = 0x1001;
constexpr InputHandle_t XboxPad = 0x1002;
// Origins holds digital and analog actions in one table, so the three action handles must differ
// from each other even though their types are separate.
constexpr InputDigitalActionHandle_t Fire = 11;
constexpr InputDigitalActionHandle_t Jump = 12;
constexpr InputAnalogActionHandle_t Move = 21;
constexpr auto PS5Cross = k_EInputActionOrigin_PS5_X;                                        // 258
constexpr auto PS5LeftStick = static_cast<EInputActionOrigin>(k_EInputActionOrigin_PS5_X + 22);  // 280
constexpr auto XboxA = k_EInputActionOrigin_XBoxOne_A;                                       // 114
constexpr auto XboxLeftTrigger = static_cast<EInputActionOrigin>(k_EInputActionOrigin_XBoxOne_A + 8);  // 122
}

FSteamSimInputState MakeDefaultSimInput()
{
    FSteamSimInputState Input;
    FSteamSimController PS5;
    PS5.Handle = PS5Pad;
    PS5.Type = k_ESteamInputType_PS5Controller;
    PS5.GamepadIndex = 0;
    PS5.BindingMajor = 3;
    PS5.BindingMinor = 1;
    // The first four numbers are the rotation quaternion in X, Y, Z, W order: 0.7071 squared twice
    // adds up to about 1, a quarter turn about Z. Acceleration and then angular velocity follow,
    // three numbers each.
    PS5.Motion = {0.0f, 0.0f, 0.7071f, 0.7071f, 0.0f, -9.81f, 0.0f, 0.5f, -0.25f, 0.125f};
    FSteamSimController Xbox;
    Xbox.Handle = XboxPad;
    Xbox.Type = k_ESteamInputType_XBoxOneController;
    Xbox.GamepadIndex = 1;
    Xbox.RemotePlaySessionID = 7;
    Xbox.BindingMajor = 1;
    Input.Controllers = {PS5, Xbox};

    Input.ActionSets = {{"ship_controls", 1}, {"menu_controls", 2}, {"thrust_layer", 3}};
    Input.DigitalActions = {{"fire", Fire}, {"jump", Jump}};
    Input.AnalogActions = {{"move", Move}};
    Input.DigitalData = {{Fire, {1, 1}}, {Jump, {0, 1}}};
    Input.AnalogData = {{Move, {k_EInputSourceMode_JoystickMove, 0.5f, -0.25f, 1}}};
    Input.Origins = {{Fire, {PS5Cross, XboxA}}, {Jump, {XboxA}}, {Move, {PS5LeftStick}}};

    Input.Glyphs = {{PS5Cross, "glyphs/ps5_button_x.png"}, {XboxA, "glyphs/xbox_button_a.png"}};
    // The literal is split after \xA2 because a hex escape takes in every hex digit that follows,
    // and the c of "chette" is one.
    Input.Names = {
        {PS5Cross, "Kreuz \xE2\x9C\x95"}, {XboxA, "A Button"}, {XboxLeftTrigger, "G\xC3\xA2" "chette gauche"}};
    Input.XboxGlyphs = {{k_EXboxOrigin_A, "glyphs/xbox_button_a.png"}};
    Input.XboxNames = {{k_EXboxOrigin_A, "A Button"}, {k_EXboxOrigin_LeftTrigger_Pull, "G\xC3\xA2" "chette gauche"}};
    Input.FromXbox = {{{k_ESteamInputType_PS5Controller, k_EXboxOrigin_A}, PS5Cross}};
    Input.Translations = {{{k_ESteamInputType_XBoxOneController, PS5Cross}, XboxA}};
    return Input;
}
