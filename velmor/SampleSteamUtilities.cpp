/*
 * Runs a few utility functions on fixed inputs and adds the results as text, with no world or
 * listener involved.
 */
#include "SampleSteamUtilities.h"
#include "SteamUtilities.h"
#include "core/StringUtil.h"

void AddUtilityLines(std::vector<FString>& Lines)
{
    using U = USteamUtilities;
    const FSteamID Id = U::MakeSteamID("0x0110000100000001");
    Lines.push_back(Printf("utilities: Steam ID 0x0110000100000001 is %s, %s", U::BreakSteamID(Id).c_str(),
                           U::IsValid(Id) ? "valid" : "not valid"));
    // "ABC" has an odd number of digits, so its first digit becomes a byte of its own: 0A, then
    // BC.
    Lines.push_back("utilities: bytes 0A BC as hex " + U::K2_HexToString(U::K2_HexToBytes("ABC")) +
                    ", MD5 of \"abc\" " + U::EncryptString("abc"));
    Lines.push_back(Printf("utilities: timestamp 1000000000 reads back as %lld",
                           static_cast<long long>(U::FromUnixTimestamp("1000000000").ToUnixTimestamp())));
}
