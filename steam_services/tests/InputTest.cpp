// The input subsystem: forwarding functions against the simulated Steam's call log and their
// zero answers without Steam, the fixed arrays of handles, layers and origins returned whole,
// origins carried in their low 8 bits, and texts passed on as Steam wrote them.
#include "Input.h"
#include "QuillonTestFixture.h"
#include "core/StringUtil.h"
#include "framework/GameInstance.h"
#include <functional>

namespace
{
constexpr uint64 PS5Pad = 0x1001;  // the simulated Steam's controllers
constexpr uint64 XboxPad = 0x1002;
const FInputHandle PS5(PS5Pad);
const FInputHandle Xbox(XboxPad);
const FInputDigitalActionHandle Fire(11);
const FInputAnalogActionHandle Move(21);
const FInputActionSetHandle Ship(1);
const FInputActionSetHandle Thrust(3);

FString Say(bool bValue) { return bValue ? "true" : "false"; }
FString Say(int32 Value) { return std::to_string(Value); }
template <typename TEnum>
    requires std::is_enum_v<TEnum>
FString Say(TEnum Value)
{
    return std::to_string(static_cast<int64>(Value));
}
template <typename THandle>
    requires requires(THandle H) { H.Value; }
FString Say(const THandle& Handle)
{
    return std::to_string(Handle.Value);
}

EQuillonInputActionOrigin Origin(int32 Value) { return static_cast<EQuillonInputActionOrigin>(Value); }

class FInputTest : public FQuillonTest
{
public:
    UInput& Input() const { return *GameInstance->GetSubsystem<UInput>(); }
};

struct FForward
{
    const char* Method;  // as the call log names it
    std::function<FString(FInputTest&)> Call;
    FString Arguments;
    FString Answer;  // over the default simulated Steam, rows run in order
    FString Zero;    // without the interface
};

template <typename FAction>
std::function<FString(FInputTest&)> Command(FAction Action)
{
    return [Action](FInputTest& T) {
        Action(T.Input());
        return FString();
    };
}

std::vector<FForward> Forwards()
{
    using T = FInputTest;
    const FString Pad = std::to_string(PS5Pad);
    return {
        {"ISteamInput::Init", [](T& I) { return Say(I.Input().Init()); }, "false", "true", "false"},
        {"ISteamInput::GetControllerForGamepadIndex",
         [](T& I) { return Say(I.Input().GetControllerForGamepadIndex(1)); }, "1", Say(Xbox), "0"},
        {"ISteamInput::GetGamepadIndexForController",
         [](T& I) { return Say(I.Input().GetGamepadIndexForController(Xbox)); }, std::to_string(XboxPad), "1", "0"},
        {"ISteamInput::GetInputTypeForHandle", [](T& I) { return Say(I.Input().GetInputTypeForHandle(PS5)); }, Pad,
         "13", "0"},
        {"ISteamInput::GetRemotePlaySessionID", [](T& I) { return Say(I.Input().GetRemotePlaySessionID(Xbox)); },
         std::to_string(XboxPad), "7", "0"},
        {"ISteamInput::GetDeviceBindingRevision",
         [](T& I) {
             int32 Major = -1, Minor = -1;
             const bool bKnown = I.Input().GetDeviceBindingRevision(PS5, Major, Minor);
             return Say(bKnown) + " " + Say(Major) + "." + Say(Minor);
         },
         Pad + ", ptr, ptr", "true 3.1", "false 0.0"},
        {"ISteamInput::GetActionSetHandle", [](T& I) { return Say(I.Input().GetActionSetHandle("ship_controls")); },
         "\"ship_controls\"", "1", "0"},
        {"ISteamInput::ActivateActionSet", Command([](UInput& I) { I.ActivateActionSet(PS5, Ship); }), Pad + ", 1",
         "", ""},
        {"ISteamInput::GetCurrentActionSet", [](T& I) { return Say(I.Input().GetCurrentActionSet(PS5)); }, Pad, "1",
         "0"},
        {"ISteamInput::ActivateActionSetLayer", Command([](UInput& I) { I.ActivateActionSetLayer(PS5, Thrust); }),
         Pad + ", 3", "", ""},
        {"ISteamInput::DeactivateActionSetLayer", Command([](UInput& I) { I.DeactivateActionSetLayer(PS5, Thrust); }),
         Pad + ", 3", "", ""},
        {"ISteamInput::DeactivateAllActionSetLayers", Command([](UInput& I) { I.DeactivateAllActionSetLayers(PS5); }),
         Pad, "", ""},
        {"ISteamInput::GetDigitalActionHandle", [](T& I) { return Say(I.Input().GetDigitalActionHandle("fire")); },
         "\"fire\"", "11", "0"},
        {"ISteamInput::GetDigitalActionHandle", [](T& I) { return Say(I.Input().GetDigitalActionHandle("")); }, "\"\"",
         "0", "0"},
        {"ISteamInput::GetDigitalActionData",
         [](T& I) {
             const FInputDigitalActionData Data = I.Input().GetDigitalActionData(PS5, Fire);
             return Say(Data.bState) + " " + Say(Data.bActive);
         },
         Pad + ", 11", "true true", "false false"},
        {"ISteamInput::GetAnalogActionHandle", [](T& I) { return Say(I.Input().GetAnalogActionHandle("move")); },
         "\"move\"", "21", "0"},
        {"ISteamInput::GetAnalogActionData",
         [](T& I) {
             const FInputAnalogActionData Data = I.Input().GetAnalogActionData(PS5, Move);
             return Say(Data.Mode) + " " + Printf("%g %g ", Data.X, Data.Y) + Say(Data.bActive);
         },
         Pad + ", 21", "6 0.5 -0.25 true", "0 0 0 false"},
        {"ISteamInput::StopAnalogActionMomentum", Command([](UInput& I) { I.StopAnalogActionMomentum(PS5, Move); }),
         Pad + ", 21", "", ""},
        {"ISteamInput::GetMotionData",
         [](T& I) {
             const FInputMotionData Motion = I.Input().GetMotionData(PS5);
             return Printf("%g %g %g %g %g", Motion.RotQuatW, Motion.PosAccelY, Motion.RotVelX, Motion.RotVelY,
                           Motion.RotVelZ);
         },
         Pad, "0.7071 -9.81 0.5 -0.25 0.125", "0 0 0 0 0"},
        {"ISteamInput::GetGlyphForActionOrigin_Legacy",
         [](T& I) { return I.Input().GetGlyphForActionOrigin(Origin(114)); }, "114", "glyphs/xbox_button_a.png", ""},
        {"ISteamInput::GetGlyphForXboxOrigin",
         [](T& I) { return I.Input().GetGlyphForXboxOrigin(EQuillonXboxOrigin::A); }, "0", "glyphs/xbox_button_a.png",
         ""},
        {"ISteamInput::GetStringForActionOrigin",
         [](T& I) { return I.Input().GetStringForActionOrigin(Origin(122)); }, "122", "G\xC3\xA2" "chette gauche", ""},
        {"ISteamInput::GetStringForXboxOrigin",
         [](T& I) { return I.Input().GetStringForXboxOrigin(EQuillonXboxOrigin::LeftTrigger_Pull); }, "8",
         "G\xC3\xA2" "chette gauche", ""},
        {"ISteamInput::GetActionOriginFromXboxOrigin",
         [](T& I) { return Say(I.Input().GetActionOriginFromXboxOrigin(Xbox, EQuillonXboxOrigin::B)); },
         std::to_string(XboxPad) + ", 1", "115", "0"},
        {"ISteamInput::TranslateActionOrigin",
         [](T& I) {
             return Say(I.Input().TranslateActionOrigin(EQuillonInputType::k_ESteamInputType_SteamDeckController,
                                                        Origin(50)));
         },
         "14, 50", "50", "0"},
        {"ISteamInput::Legacy_TriggerHapticPulse",
         Command([](UInput& I) { I.TriggerHapticPulse(PS5, EQuillonControllerPad::Right, 255); }), Pad + ", 1, 255",
         "", ""},
        {"ISteamInput::Legacy_TriggerRepeatedHapticPulse",
         Command([](UInput& I) { I.TriggerRepeatedHapticPulse(PS5, EQuillonControllerPad::Left, 200, 100, 3, 255); }),
         Pad + ", 0, 200, 100, 3, 255", "", ""},
        {"ISteamInput::TriggerVibration", Command([](UInput& I) { I.TriggerVibration(PS5, 255, 0); }),
         Pad + ", 255, 0", "", ""},
        {"ISteamInput::SetLEDColor",
         Command([](UInput& I) { I.SetLEDColor(PS5, 255, 128, 0, EQuillonInputLEDFlag::RestoreUserDefault); }),
         Pad + ", 255, 128, 0, 1", "", ""},
        {"ISteamInput::ShowBindingPanel", [](T& I) { return Say(I.Input().ShowBindingPanel(PS5)); }, Pad, "true",
         "false"},
        {"ISteamInput::Shutdown", [](T& I) { return Say(I.Input().Shutdown()); }, "", "true", "false"},
    };
}

TEST_F(FInputTest, ForwardingFunctionsCallSteamOnceAndAnswerItsAnswer)
{
    EXPECT_EQ(Input().GetSubsystemType(), ESteamSubsystem::Input);
    EXPECT_TRUE(Input().GetCallbacks().empty());
    for (const FForward& Row : Forwards())
    {
        Sim.ClearCalls();
        EXPECT_EQ(Row.Call(*this), Row.Answer) << Row.Method;
        EXPECT_EQ(OnlyCallArguments(Row.Method), Row.Arguments) << Row.Method;
    }
    EXPECT_TRUE(Sim.GetState().Input.bBindingPanelShown);
}

TEST_F(FInputTest, WithoutSteamEveryAnswerIsZeroAndEveryArrayEmpty)
{
    Sim.SetInterfaceEnabled(ESteamSimInterface::Input, false);
    for (const FForward& Row : Forwards())
        EXPECT_EQ(Row.Call(*this), Row.Zero) << Row.Method;
    std::vector<FInputHandle> Handles = {PS5};
    std::vector<FInputActionSetHandle> Layers = {Ship};
    std::vector<EQuillonInputActionOrigin> Digital = {Origin(1)}, Analog = {Origin(1)};
    EXPECT_EQ(Input().GetConnectedControllers(Handles), 0);
    EXPECT_EQ(Input().GetActiveActionSetLayers(PS5, Layers), 0);
    EXPECT_EQ(Input().GetDigitalActionOrigins(PS5, Ship, Fire, Digital), 0);
    EXPECT_EQ(Input().GetAnalogActionOrigins(PS5, Ship, Move, Analog), 0);
    EXPECT_TRUE(Handles.empty() && Layers.empty() && Digital.empty() && Analog.empty());
    for (const FSteamSimCall& Call : Sim.GetCalls())
        EXPECT_NE(Call.Interface, "ISteamInput") << Call.Method;
}

TEST_F(FInputTest, ConnectedControllersComePaddedTo16OrNotAtAll)
{
    std::vector<FInputHandle> Handles;
    EXPECT_EQ(Input().GetConnectedControllers(Handles), 2);
    std::vector<FInputHandle> Expected(16);
    Expected[0] = PS5;
    Expected[1] = Xbox;
    EXPECT_EQ(Handles, Expected);

    Sim.EditState([](FSteamSimState& State) { State.Input.Controllers.clear(); });
    Handles = {PS5};
    EXPECT_EQ(Input().GetConnectedControllers(Handles), 0);
    EXPECT_TRUE(Handles.empty());
}

TEST_F(FInputTest, ActiveLayersAlwaysComeAs16Handles)
{
    std::vector<FInputActionSetHandle> Layers = {Ship};
    EXPECT_EQ(Input().GetActiveActionSetLayers(PS5, Layers), 0);
    EXPECT_EQ(Layers, std::vector<FInputActionSetHandle>(16));

    Input().ActivateActionSetLayer(PS5, Thrust);
    EXPECT_EQ(Input().GetActiveActionSetLayers(PS5, Layers), 1);
    ASSERT_EQ(Layers.size(), 16u);
    EXPECT_EQ(Layers[0], Thrust);
    EXPECT_EQ(Layers[1], FInputActionSetHandle());
}

TEST_F(FInputTest, OriginsComeAs8EntriesOfTheirLow8Bits)
{
    std::vector<EQuillonInputActionOrigin> Origins;
    EXPECT_EQ(Input().GetDigitalActionOrigins(PS5, Ship, Fire, Origins), 2);
    std::vector<EQuillonInputActionOrigin> Expected(8, EQuillonInputActionOrigin::InputActionOrigin_None);
    Expected[0] = Origin(2);  // the PS5 cross, 258
    Expected[1] = Origin(114);
    EXPECT_EQ(Origins, Expected);

    EXPECT_EQ(Input().GetAnalogActionOrigins(PS5, Ship, Move, Origins), 1);
    ASSERT_EQ(Origins.size(), 8u);
    EXPECT_EQ(Origins[0], Origin(280 - 256));

    Sim.Script("GetActionOriginFromXboxOrigin", {k_EInputActionOrigin_PS5_X});
    EXPECT_EQ(Input().GetActionOriginFromXboxOrigin(PS5, EQuillonXboxOrigin::A), Origin(2));
    EXPECT_EQ(Input().TranslateActionOrigin(EQuillonInputType::k_ESteamInputType_PS5Controller, Origin(258)),
              Origin(2));
    EXPECT_EQ(ArgumentsOf("TranslateActionOrigin"), std::vector<FString>{"13, 2"}) << "a script value holds 8 bits";
}

TEST_F(FInputTest, OriginNamesReachScriptsAsSteamWroteThem)
{
    // The simulated Steam names the PS5 cross with a non-ASCII character; a script reaches it only
    // through its low 8 bits, which Steam names nothing.
    Sim.EditState([](FSteamSimState& State) { State.Input.Names[EInputActionOrigin(2)] = "Kreuz \xE2\x9C\x95"; });
    EXPECT_EQ(Input().GetStringForActionOrigin(Origin(258)), "Kreuz \xE2\x9C\x95");
    EXPECT_EQ(ArgumentsOf("GetStringForActionOrigin"), std::vector<FString>{"2"});
    EXPECT_EQ(Input().GetStringForActionOrigin(Origin(3)), "") << "Steam has no name for it";
    EXPECT_EQ(Input().GetGlyphForActionOrigin(Origin(3)), "");
    EXPECT_EQ(Input().GetStringForXboxOrigin(EQuillonXboxOrigin::DPad_East), "");
}
}  // namespace
