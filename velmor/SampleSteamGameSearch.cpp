/*
 * Runs a short game search and a round trip of host details, then lists party beacon data, all
 * within one call. The entry point needs both subsystems and the Steam user interface, whose ID
 * names the host for the round trip. Search results are printed as code names, so a refusal shows
 * up in the text instead of stopping the run.
 */
#include "SampleSteamGameSearch.h"
#include "ISteamUser.h"
#include "SteamGameSearch.h"
#include "SteamParties.h"
#include "core/StringUtil.h"
#include "framework/GameInstance.h"

namespace
{
FString CodeName(ESteamGameSearchErrorCode Code)
{
    return StaticEnum<ESteamGameSearchErrorCode>()->GetNameStringByValue(int64(Code));
}

void AddGameSearchLines(USteamGameSearch& Search, FSteamID Host, std::vector<FString>& Lines)
{
    const ESteamGameSearchErrorCode Started = Search.SearchForGameSolo(1, 4);
    // Asked again before the first search is ended, so the line shows how Steam answers an
    // overlapping request. Separate variables fix the order of the two calls, which operands of +
    // would not.
    const ESteamGameSearchErrorCode Again = Search.SearchForGameSolo(1, 4);
    Lines.push_back("game search: solo search " + CodeName(Started) + ", a second one " + CodeName(Again));
    Search.EndGameSearch();
    Search.SetConnectionDetails("127.0.0.1:7777");
    FString Details;
    // Reads back what the call above handed over, so the order matters; the 14-character string is
    // well below the limit of 64.
    const ESteamGameSearchErrorCode Read = Search.RetrieveConnectionDetails(Host, Details, 64);
    Lines.push_back("game search: this host's connection details read back " + CodeName(Read) + ": " + Details);
}

void AddPartyLines(USteamParties& Parties, std::vector<FString>& Lines)
{
    std::vector<FSteamPartyBeaconLocation> Locations;
    int32 Count = 0;
    Parties.GetNumAvailableBeaconLocations(Count);
    Parties.GetAvailableBeaconLocations(Locations, Count);
    Lines.push_back(Printf("parties: %d beacon locations", Count));
    // The loop follows the returned array, not Count, so it stays in range if fewer locations come
    // back than were announced.
    for (const FSteamPartyBeaconLocation& Location : Locations)
    {
        FString Name;
        Parties.GetBeaconLocationData(Location, ESteamPartiesBeaconLocationData::Name, Name);
        Lines.push_back("  " + Name + " (chat group " + Location.LocationId + ")");
    }
    for (int32 Index = 0; Index < Parties.GetNumActiveBeacons(); ++Index)
    {
        // Fresh locals on each pass keep one beacon's data out of the next; a beacon whose details
        // cannot be read adds no line.
        FSteamID Owner;
        FSteamPartyBeaconLocation Location;
        FString Metadata;
        if (Parties.GetBeaconDetails(Parties.GetBeaconByIndex(Index), Owner, Location, Metadata))
            Lines.push_back(Printf("parties: a beacon to join at chat group %s: %s", Location.LocationId.c_str(),
                                   Metadata.c_str()));
    }
}
}  // namespace

void AddGameSearchAndPartyLines(UGameInstance* GameInstance, std::vector<FString>& Lines)
{
    USteamGameSearch* Search = GameInstance ? GameInstance->GetSubsystem<USteamGameSearch>() : nullptr;
    USteamParties* Parties = GameInstance ? GameInstance->GetSubsystem<USteamParties>() : nullptr;
    ISteamUser* User = SteamUser();
    if (!Search || !Parties || !User)
    {
        Lines.push_back("game search and parties: not there");
        return;
    }
    AddGameSearchLines(*Search, FSteamID(User->GetSteamID()), Lines);
    AddPartyLines(*Parties, Lines);
}
