/*
 * Turns the records Steam sends for its utility and video interfaces into structs and enums that
 * scripts can read. A record enters through the matching FromRecord, which converts it field by
 * field, and the struct then travels to scripts through one of the delegates implemented at the
 * end. The reflection blocks between them give scripts the names of the fields and enumerators.
 */
#include "UtilsTypes.h"
#include "QuillonSteamCall.h"

FCheckFileSignature FCheckFileSignature::FromRecord(const CheckFileSignature_t& Record)
{
    return {QuillonSteam::FromSteam<ESteamCheckFileSignature>(Record.CheckFileSignature)};
}

// Here and in the other FromRecord functions the braces fill the struct by position, so the values
// must stay in the order in which the struct declares its fields.
FGamepadTextInputDismissed FGamepadTextInputDismissed::FromRecord(const GamepadTextInputDismissed_t& Record)
{
    // SubmittedText is a number, the length of the submitted text. The text itself is fetched with
    // UUtils::GetEnteredGamepadTextInput.
    return {Record.bSubmitted != 0, static_cast<int32>(Record.SubmittedText)};
}

// No cast is needed: braces reject a narrowing conversion, so this compiles only because Steam's
// field fits the struct's.
FLowBatteryPower FLowBatteryPower::FromRecord(const LowBatteryPower_t& Record) { return {Record.MinutesBatteryLeft}; }

FGetOPFSettingsResult FGetOPFSettingsResult::FromRecord(const GetOPFSettingsResult_t& Record)
{
    return {ToSteamResult(Record.Result), static_cast<int32>(Record.VideoAppID)};
}

FGetVideoURLResult FGetVideoURLResult::FromRecord(const GetVideoURLResult_t& Record)
{
    // Steam's URL is a character array inside the record. Making it an FString here means the
    // delivered struct does not depend on the record staying alive.
    return {ToSteamResult(Record.Result), static_cast<int32>(Record.VideoAppID),
            QuillonSteam::FromSteamBuffer(Record.URL)};
}

VENUM_REFLECT(ESteamNotificationPosition, "/Script/Quillon")
{
    B.Value("TopLeft", ESteamNotificationPosition::TopLeft);
    B.Value("TopRight", ESteamNotificationPosition::TopRight);
    B.Value("BottomLeft", ESteamNotificationPosition::BottomLeft);
    B.Value("BottomRight", ESteamNotificationPosition::BottomRight);
}

VENUM_REFLECT(ESteamGamepadTextInputMode, "/Script/Quillon")
{
    B.Value("Normal", ESteamGamepadTextInputMode::Normal);
    B.Value("Password", ESteamGamepadTextInputMode::Password);
}

VENUM_REFLECT(ESteamGamepadTextInputLineMode, "/Script/Quillon")
{
    B.Value("SingleLine", ESteamGamepadTextInputLineMode::SingleLine);
    B.Value("MultipleLines", ESteamGamepadTextInputLineMode::MultipleLines);
}

VENUM_REFLECT(ESteamCheckFileSignature, "/Script/Quillon")
{
    B.Value("InvalidSignature", ESteamCheckFileSignature::InvalidSignature);
    B.Value("ValidSignature", ESteamCheckFileSignature::ValidSignature);
    B.Value("FileNotFound", ESteamCheckFileSignature::FileNotFound);
    B.Value("NoSignaturesFoundForThisApp", ESteamCheckFileSignature::NoSignaturesFoundForThisApp);
    B.Value("NoSignaturesFoundForThisFile", ESteamCheckFileSignature::NoSignaturesFoundForThisFile);
}

VSTRUCT_REFLECT(FCheckFileSignature, "/Script/Quillon")
{
    B.Property("CheckFileSignature", &FCheckFileSignature::CheckFileSignature);
}

VSTRUCT_REFLECT(FGamepadTextInputDismissed, "/Script/Quillon")
{
    B.Property("bSubmitted", &FGamepadTextInputDismissed::bSubmitted);
    B.Property("SubmittedText", &FGamepadTextInputDismissed::SubmittedText);
}

// Has no fields: the event says only that the country changed, and a handler reads the new one
// with UUtils::GetIPCountry.
VSTRUCT_REFLECT(FIPCountry, "/Script/Quillon") {}

VSTRUCT_REFLECT(FLowBatteryPower, "/Script/Quillon")
{
    B.Property("MinutesBatteryLeft", &FLowBatteryPower::MinutesBatteryLeft);
}

// Empty as well, since the arrival of the event is the whole message.
VSTRUCT_REFLECT(FSteamShutdown, "/Script/Quillon") {}

VSTRUCT_REFLECT(FGetOPFSettingsResult, "/Script/Quillon")
{
    B.Property("Result", &FGetOPFSettingsResult::Result);
    // Filled from the record's VideoAppID, so it is the ID that was passed to the request and can
    // match an answer to its question.
    B.Property("AppID", &FGetOPFSettingsResult::AppID);
}

VSTRUCT_REFLECT(FGetVideoURLResult, "/Script/Quillon")
{
    B.Property("Result", &FGetVideoURLResult::Result);
    B.Property("AppID", &FGetVideoURLResult::AppID);
    B.Property("URL", &FGetVideoURLResult::URL);
}

// The last two delegates of this list serve UVideo, the others UUtils.
IMPLEMENT_DYNAMIC_DELEGATE(FOnIPCountry, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnLowBatteryPower, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnSteamShutdown, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnCheckFileSignature, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGamepadTextInputDismissed, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGetVideoURLResult, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGetOPFSettingsResult, "/Script/Quillon")
