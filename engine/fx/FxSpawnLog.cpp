/*
 * Holds one process-wide list of spawn records, which grows with each Record call until
 * ClearEntries empties it.
 */
#include "fx/FxSpawnLog.h"

namespace
{
std::vector<FFxSpawnRecord>& Entries()
{
    static std::vector<FFxSpawnRecord> Log;
    return Log;
}
}

void FFxSpawnLog::Record(FFxSpawnRecord Entry)
{
    Entries().push_back(std::move(Entry));
}

const std::vector<FFxSpawnRecord>& FFxSpawnLog::GetEntries()
{
    return Entries();
}

void FFxSpawnLog::ClearEntries()
{
    Entries().clear();
}
