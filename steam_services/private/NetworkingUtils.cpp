/*
 * Offers Steam's relay ping estimates to scripts, with ping locations passed around as text. Steam
 * computes on a binary record, so each method parses incoming text with Parse or ToSteamLocation
 * and writes outgoing records back with ToText. Nothing is kept between calls. Every public method
 * fetches the interface first and has its own answer for when there is none.
 */
#include "NetworkingUtils.h"
#include "ISteamNetworkingUtils.h"
#include "QuillonSteamCall.h"

VCLASS_REFLECT(UNetworkingUtils, "/Script/Quillon")
{
    B.Function("CheckPingDataUpToDate", &UNetworkingUtils::CheckPingDataUpToDate, {"MaxAgeSeconds"});
    B.Function("InitRelayNetworkAccess", &UNetworkingUtils::InitRelayNetworkAccess);
    B.Function("GetLocalPingLocation", &UNetworkingUtils::GetLocalPingLocation, {"Result"});
    B.Function("EstimatePingTimeBetweenTwoLocations", &UNetworkingUtils::EstimatePingTimeBetweenTwoLocations,
               {"Location1", "Location2"});
    B.Function("EstimatePingTimeFromLocalHost", &UNetworkingUtils::EstimatePingTimeFromLocalHost,
               {"RemoteLocation"});
    B.Function("ConvertPingLocationToString", &UNetworkingUtils::ConvertPingLocationToString,
               {"Location", "String"});
    B.Function("ParsePingLocationString", &UNetworkingUtils::ParsePingLocationString, {"String", "Result"});
}

namespace
{
// Keeps the parse outcome next to the record, since the record alone cannot show whether the text
// was understood.
struct FParsedLocation
{
    // Zero-filled before Steam parses: Steam leaves it as it was when the text does not parse,
    // and an unset record would be read as a location.
    SteamNetworkPingLocation_t Record{};
    bool bParsed = false;
};

// Steam's binary location for a text.
FParsedLocation Parse(ISteamNetworkingUtils& Utils, const FString& Text)
{
    FParsedLocation Parsed;
    Parsed.bParsed = Utils.ParsePingLocationString(Text.c_str(), Parsed.Record);
    return Parsed;
}

SteamNetworkPingLocation_t ToSteamLocation(ISteamNetworkingUtils& Utils, const FString& Text)
{
    // The outcome flag is dropped here, so text that does not parse goes on as the zero-filled
    // record.
    return Parse(Utils, Text).Record;
}

FString ToText(ISteamNetworkingUtils& Utils, const SteamNetworkPingLocation_t& Record)
{
    // Steam's constant is the longest text a location can need, terminator included, so the buffer
    // does not cut it short.
    char Buffer[k_cchMaxSteamNetworkingPingLocationString] = {};
    Utils.ConvertPingLocationToString(Record, Buffer, static_cast<int>(sizeof(Buffer)));
    return QuillonSteam::FromSteamBuffer(Buffer);
}
}  // namespace

bool UNetworkingUtils::CheckPingDataUpToDate(float MaxAgeSeconds)
{
    ISteamNetworkingUtils* Utils = SteamNetworkingUtils();
    return Utils && Utils->CheckPingDataUpToDate(MaxAgeSeconds);
}

void UNetworkingUtils::InitRelayNetworkAccess()
{
    // Asking whether ping data is recent is also what makes Steam start measuring. The age limit
    // of ten billion seconds is over 300 years, so data that is already there passes as fresh and
    // is not measured again.
    if (ISteamNetworkingUtils* Utils = SteamNetworkingUtils())
        Utils->CheckPingDataUpToDate(10000000000.0f);
}

float UNetworkingUtils::GetLocalPingLocation(FSteamNetworkPingLocation& Result)
{
    ISteamNetworkingUtils* Utils = SteamNetworkingUtils();
    // Result is left untouched on this path, unlike below, where it is overwritten whatever age
    // Steam returns.
    if (!Utils)
        return 0.0f;
    SteamNetworkPingLocation_t Record{};
    // Steam answers with the age of the data in seconds, or a negative number when it has none
    // yet, and that number reaches the caller unchanged.
    const float Age = Utils->GetLocalPingLocation(Record);
    Result.Location = ToText(*Utils, Record);
    return Age;
}

int32 UNetworkingUtils::EstimatePingTimeBetweenTwoLocations(const FSteamNetworkPingLocation& Location1,
                                                            const FSteamNetworkPingLocation& Location2)
{
    ISteamNetworkingUtils* Utils = SteamNetworkingUtils();
    // The 0 here stands for no interface. When Steam itself cannot make an estimate it returns a
    // negative number, which is passed through.
    if (!Utils)
        return 0;
    return Utils->EstimatePingTimeBetweenTwoLocations(ToSteamLocation(*Utils, Location1.Location),
                                                      ToSteamLocation(*Utils, Location2.Location));
}

int32 UNetworkingUtils::EstimatePingTimeFromLocalHost(const FSteamNetworkPingLocation& RemoteLocation)
{
    ISteamNetworkingUtils* Utils = SteamNetworkingUtils();
    if (!Utils)
        return 0;
    return Utils->EstimatePingTimeFromLocalHost(ToSteamLocation(*Utils, RemoteLocation.Location));
}

void UNetworkingUtils::ConvertPingLocationToString(const FSteamNetworkPingLocation& Location, FString& String)
{
    String.clear();
    // The text is parsed and written out again, so the result is Steam's own spelling of the
    // location and not a plain copy.
    if (ISteamNetworkingUtils* Utils = SteamNetworkingUtils())
        String = ToText(*Utils, ToSteamLocation(*Utils, Location.Location));
}

bool UNetworkingUtils::ParsePingLocationString(const FString& String, FSteamNetworkPingLocation& Result)
{
    ISteamNetworkingUtils* Utils = SteamNetworkingUtils();
    if (!Utils)
        return false;
    const FParsedLocation Parsed = Parse(*Utils, String);
    // Result is written even if parsing failed, in which case it holds the text of the zero-filled
    // record. The return value is what tells the two apart.
    Result.Location = ToText(*Utils, Parsed.Record);
    return Parsed.bParsed;
}
