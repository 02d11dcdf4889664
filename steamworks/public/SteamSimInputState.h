#pragma once
// What the simulated Steam answers for controllers: tables of scripted answers (controllers, action
// handles, action data, origins, glyphs and names) rather than a model of a controller. Tests
// read and change it through FSteamSimulation::EditState.
#include "ISteamInput.h"
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct FSteamSimController
{
    InputHandle_t Handle = 0;
    ESteamInputType Type = k_ESteamInputType_Unknown;
    int GamepadIndex = -1;
    std::uint32_t RemotePlaySessionID = 0;
    int BindingMajor = 0;
    int BindingMinor = 0;
    InputMotionData_t Motion{};
    // What the game switched on.
    InputActionSetHandle_t ActionSet = 0;
    std::vector<InputActionSetHandle_t> Layers;  // in the order activated
};

struct FSteamSimInputState
{
    bool bInitialized = false;
    std::vector<FSteamSimController> Controllers;  // connected, in order
    std::map<std::string, InputActionSetHandle_t> ActionSets;  // layers too, by name
    std::map<std::string, InputDigitalActionHandle_t> DigitalActions;
    std::map<std::string, InputAnalogActionHandle_t> AnalogActions;
    std::map<InputDigitalActionHandle_t, InputDigitalActionData_t> DigitalData;
    std::map<InputAnalogActionHandle_t, InputAnalogActionData_t> AnalogData;
    // The origins bound to an action (digital and analog handles never coincide).
    std::map<std::uint64_t, std::vector<EInputActionOrigin>> Origins;
    std::map<EInputActionOrigin, std::string> Glyphs;  // UTF-8 file paths
    std::map<EInputActionOrigin, std::string> Names;   // UTF-8 display names
    std::map<EXboxOrigin, std::string> XboxGlyphs;
    std::map<EXboxOrigin, std::string> XboxNames;
    // The origin a controller type has for an Xbox button; an Xbox One controller's own otherwise.
    std::map<std::pair<ESteamInputType, EXboxOrigin>, EInputActionOrigin> FromXbox;
    // What an origin of another family is on a controller type; the origin itself otherwise.
    std::map<std::pair<ESteamInputType, EInputActionOrigin>, EInputActionOrigin> Translations;
    bool bBindingPanelShown = false;
};
