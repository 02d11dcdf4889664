#pragma once
// The flat functions of the library as the call log shows them ("SteamAPI").
#include "SimInterface.h"

class FSimFlatApi final : private FSimInterface
{
public:
    FSimFlatApi() : FSimInterface("SteamAPI") {}

    bool Init()
    {
        return Act("SteamAPI_Init", [](FSteamSimCore& Core) { return Core.bAvailable.load(); });
    }
    // Registrations are logged so tests can read the order in which a subsystem made them.
    void NoteRegister(int CallbackId) { Note("SteamAPI_RegisterCallback", CallbackId); }
    void NoteUnregister(int CallbackId) { Note("SteamAPI_UnregisterCallback", CallbackId); }
};
