/*
 * Registers the session types for scripts and converts settings between script and engine form.
 * Both write functions pass values through ToEngineValue and skip entries with an empty key, and
 * FromEngineSetting does the reverse for sessions that were found.
 */
#include "SessionTypes.h"

VENUM_REFLECT(ESteamSessionFindType, "/Script/Quillon")
{
    B.Value("Listen", ESteamSessionFindType::Listen);
    B.Value("Dedicated", ESteamSessionFindType::Dedicated);
}

// Scripts carry these as opaque values: nothing of them is visible to a script.
VSTRUCT_REFLECT(FSteamSessionSetting, "/Script/Quillon")
{
}

VSTRUCT_REFLECT(FSteamSessionSearchSetting, "/Script/Quillon")
{
}

VSTRUCT_REFLECT(FSteamSessionResult, "/Script/Quillon")
{
}

IMPLEMENT_DYNAMIC_DELEGATE(FOnQuillonSessionEvent, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnQuillonSessionsFound, "/Script/Quillon")

namespace QuillonSession
{
FVariantData ToEngineValue(const FSteamSessionValue& Value)
{
    // Must come before the visit, which would store a bool as a bool. As an integer, true becomes
    // 1 and can be read back by FromEngineSetting, though as the integer 1.
    if (const bool* Flag = std::get_if<bool>(&Value))
        return FVariantData(int32(*Flag ? 1 : 0));
    return std::visit([](const auto& Held) { return FVariantData(Held); }, Value);
}

void WriteSettings(FOnlineSessionSettings& Out, const FSteamSessionSettingsMap& Settings)
{
    for (const auto& [Key, Setting] : Settings)
        if (!Key.empty())
            Out.Set(FName(Key), FOnlineSessionSetting{ToEngineValue(Setting.Value),
                                                      EOnlineDataAdvertisementType::ViaOnlineService, -1});
}

void WriteSearchSettings(FOnlineSearchSettings& Out, const FSteamSessionSearchSettingsMap& Settings)
{
    // The operator is cast by number, so the script's values must match those of
    // EOnlineComparisonOp.
    for (const auto& [Key, Setting] : Settings)
        if (!Key.empty())
            Out.SearchParams.Add(FName(Key), FOnlineSessionSearchParam{
                                                 ToEngineValue(Setting.Value),
                                                 static_cast<EOnlineComparisonOp::Type>(Setting.ComparisonOp), -1});
}

FSteamSessionSetting FromEngineSetting(FName Name, const FOnlineSessionSetting& Setting)
{
    // Starts as integer 0, which remains when the data is neither an integer nor text.
    FSteamSessionSetting Out{Name.ToString(), int32(0)};
    int32 Integer = 0;
    FString Text;
    if (Setting.Data.GetValue(Integer))
        Out.Value = Integer;
    else if (Setting.Data.GetValue(Text))
        Out.Value = Text;
    return Out;
}
}  // namespace QuillonSession
