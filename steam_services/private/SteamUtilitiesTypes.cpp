/*
 * Registers two result enums, the attribute-type enum, the FHostPingData struct and the
 * FOnHTTPResponse delegate for reflection under /Script/Quillon; each string repeats the
 * enumerator or field bound beside it, so a rename has to touch both.
 */
#include "SteamUtilitiesTypes.h"

VENUM_REFLECT(EQuillonValid, "/Script/Quillon")
{
    B.Value("Valid", EQuillonValid::Valid);
    B.Value("NotValid", EQuillonValid::NotValid);
}

VENUM_REFLECT(EQuillonIdentical, "/Script/Quillon")
{
    B.Value("Identical", EQuillonIdentical::Identical);
    B.Value("NotIdentical", EQuillonIdentical::NotIdentical);
}

VENUM_REFLECT(ESteamAttributeType, "/Script/Quillon")
{
    B.Value("NOT_SET", ESteamAttributeType::NOT_SET);
    B.Value("INTEGER", ESteamAttributeType::INTEGER);
    B.Value("STRING", ESteamAttributeType::STRING);
}

VSTRUCT_REFLECT(FHostPingData, "/Script/Quillon")
{
    B.Property("HostString", &FHostPingData::HostString);
}

IMPLEMENT_DYNAMIC_DELEGATE(FOnHTTPResponse, "/Script/Quillon")
