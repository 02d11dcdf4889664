/*
 * Queries the music, networking, parental and input subsystems and formats their answers as report
 * lines. The entry point requires all five subsystems before it calls a helper, so the helpers
 * take references and do no null tests. Reporting is not read-only: it starts the music and
 * initialises input before asking for their state.
 */
#include "SampleSteamDevices.h"
#include "Input.h"
#include "Music.h"
#include "Networking.h"
#include "NetworkingUtils.h"
#include "ParentalSettings.h"
#include "QuillonText.h"
#include "core/StringUtil.h"
#include "framework/GameInstance.h"

namespace
{
// Gives the reflected name of an enumerator; the int64 cast lets one template serve enums of
// different underlying types.
template <typename TEnum>
FString NameOf(TEnum Value)
{
    return StaticEnum<TEnum>()->GetNameStringByValue(int64(Value));
}

void AddMusicLines(UMusic& Music, std::vector<FString>& Lines)
{
    // Playback is requested first, so the status on the next line is read after the request.
    Music.Play();
    Lines.push_back(Printf("music: %s at volume %.2f", NameOf(Music.GetPlaybackStatus()).c_str(), Music.GetVolume()));
}

void AddNetworkingLines(UNetworking& Networking, UNetworkingUtils& Utils, std::vector<FString>& Lines)
{
    // The simulated Steam keeps a session with the third default user.
    const FSteamID Peer(CSteamID(100003, CSteamID::InstanceDesktop, k_EAccountTypeIndividual, k_EUniversePublic));
    FSteamP2PSessionState State;
    // Without a session no line is added, so the section is then one line shorter.
    if (Networking.GetP2PSessionState(Peer, State))
        Lines.push_back(Printf("p2p: session with %s at %s:%d%s", QuillonText::FromUInt64(Peer.Value).c_str(),
                               State.RemoteIP.c_str(), State.RemotePort, State.bUsingRelay ? " (relayed)" : ""));
    FSteamNetworkPingLocation Local;
    // The location comes back through the parameter and its age in seconds as the result; the line
    // is added whatever the age.
    const float Age = Utils.GetLocalPingLocation(Local);
    Lines.push_back(Printf("ping location %s, %.1f s old", Local.Location.c_str(), Age));
}

void AddParentalLines(UParentalSettings& Parental, std::vector<FString>& Lines)
{
    Lines.push_back(Printf("parental lock: %s; the store %s", Parental.BIsParentalLockLocked() ? "locked" : "open",
                           Parental.BIsFeatureBlocked(ESteamParentalFeature::Store) ? "blocked" : "allowed"));
}

void AddControllerLines(UInput& Input, std::vector<FString>& Lines)
{
    // Init comes before the controller and action queries, as Steam Input has to be initialised
    // before use.
    Input.Init();
    std::vector<FInputHandle> Controllers;
    const int32 Count = Input.GetConnectedControllers(Controllers);
    const FInputDigitalActionHandle Fire = Input.GetDigitalActionHandle("fire");
    // Both the reported count and the array's size bound the index, so a count above the size
    // cannot read past the end.
    for (int32 Index = 0; Index < Count && Index < static_cast<int32>(Controllers.size()); ++Index)
    {
        std::vector<EQuillonInputActionOrigin> Origins;
        const int32 Bound = Input.GetDigitalActionOrigins(Controllers[Index], FInputActionSetHandle(), Fire, Origins);
        FString Names;
        // Scripts hold origins in 8 bits: the PS5 controller's cross (258) shows as 2, with no name.
        for (int32 Each = 0; Each < Bound && Each < static_cast<int32>(Origins.size()); ++Each)
        {
            const FString Name = Input.GetStringForActionOrigin(Origins[Each]);
            // The separator is chosen before anything is appended, so only the first origin goes
            // without one: an unnamed origin 2 followed by an origin 7 named Up gives "2, 7 (Up)".
            Names += Printf("%s%d", Names.empty() ? "" : ", ", static_cast<int32>(Origins[Each]));
            Names += Name.empty() ? FString() : " (" + Name + ")";
        }
        Lines.push_back(Printf("controller %d: %s, fire on origins %s", Index,
                               NameOf(Input.GetInputTypeForHandle(Controllers[Index])).c_str(),
                               Names.empty() ? "nothing" : Names.c_str()));
    }
}
}  // namespace

void AddDeviceLines(UGameInstance* GameInstance, std::vector<FString>& Lines)
{
    UMusic* Music = GameInstance ? GameInstance->GetSubsystem<UMusic>() : nullptr;
    UNetworking* Networking = GameInstance ? GameInstance->GetSubsystem<UNetworking>() : nullptr;
    UNetworkingUtils* Utils = GameInstance ? GameInstance->GetSubsystem<UNetworkingUtils>() : nullptr;
    UParentalSettings* Parental = GameInstance ? GameInstance->GetSubsystem<UParentalSettings>() : nullptr;
    UInput* Input = GameInstance ? GameInstance->GetSubsystem<UInput>() : nullptr;
    if (!Music || !Networking || !Utils || !Parental || !Input)
    {
        Lines.push_back("devices: the subsystems are not there");
        return;
    }
    AddMusicLines(*Music, Lines);
    AddNetworkingLines(*Networking, *Utils, Lines);
    AddParentalLines(*Parental, Lines);
    AddControllerLines(*Input, Lines);
}
