/*
 * Gives the outside a handle on the simulation: it resets and edits the state, scripts answers,
 * reads the call log, steers pending call results and posts callbacks. The methods keep no data of
 * their own and work on the single FSteamSimCore. State, scripts, log, calls and server answers
 * are touched under the core's lock, while the availability, game server and interface switches
 * and the warning hook are loaded or stored without it. Methods that take a call handle go through
 * ChangeCall and report false when the handle is unknown.
 */
#include "SteamSimulation.h"
#include "SimCore.h"
#include "SimMusicNetworking.h"

namespace
{
FSteamSimCore& Core()
{
    return FSteamSimCore::Get();
}

// Runs Change on the call's record under the lock; false for an unknown handle.
template <class FChange>
bool ChangeCall(SteamAPICall_t Call, FChange&& Change)
{
    // Held until the return, so the record that Find points to is looked up and changed in one
    // step.
    std::lock_guard Guard(Core().Lock);
    FSimCallResult* Result = Core().Calls.Find(Call);
    if (Result)
        Change(*Result);
    return Result != nullptr;
}
}

FSteamSimulation& FSteamSimulation::Get()
{
    static FSteamSimulation Simulation;
    return Simulation;
}

void FSteamSimulation::Reset()
{
    std::lock_guard Guard(Core().Lock);
    Core().ResetLocked();
}

void FSteamSimulation::SetAvailable(bool bAvailable)
{
    // A plain store without the lock, which SteamApi's entry points read the same way before they
    // do any work.
    Core().bAvailable.store(bAvailable);
}

void FSteamSimulation::SetGameServer(bool bGameServer)
{
    Core().bGameServer.store(bGameServer);
}

void FSteamSimulation::SetInterfaceEnabled(ESteamSimInterface Interface, bool bEnabled)
{
    const size_t Index = static_cast<size_t>(Interface);
    // An interface value outside the table is ignored.
    if (Index < Core().Enabled.size())
        Core().Enabled[Index].store(bEnabled);
}

void FSteamSimulation::Script(std::string_view Method, std::vector<FSteamSimValue> Answers)
{
    std::lock_guard Guard(Core().Lock);
    Core().Scripts.Add(Method, std::move(Answers));
}

std::vector<FSteamSimCall> FSteamSimulation::GetCalls() const
{
    return GetCalls({});
}

std::vector<FSteamSimCall> FSteamSimulation::GetCalls(std::string_view Method) const
{
    std::lock_guard Guard(Core().Lock);
    return Core().Log.Find(Method);
}

void FSteamSimulation::ClearCalls()
{
    std::lock_guard Guard(Core().Lock);
    Core().Log.Clear();
}

void FSteamSimulation::SetThreadName(std::string Name)
{
    FSimCallLog::SetThreadName(std::move(Name));
}

// Edit runs with the lock held, so others who take the lock see either none or all of its changes.
// An empty function is skipped, as calling it would throw.
void FSteamSimulation::EditState(const std::function<void(FSteamSimState&)>& Edit)
{
    std::lock_guard Guard(Core().Lock);
    if (Edit)
        Edit(Core().State);
}

FSteamSimState FSteamSimulation::GetState() const
{
    std::lock_guard Guard(Core().Lock);
    // Returns a copy made under the lock; later changes to the simulation do not show in it, and
    // changing it has no effect on the simulation.
    return Core().State;
}

SteamAPICall_t FSteamSimulation::StartCall(int CallbackId, const void* Record, int Size)
{
    std::lock_guard Guard(Core().Lock);
    return Core().Calls.Start(CallbackId, Record, Size);
}

SteamAPICall_t FSteamSimulation::StartCallAndPost(int CallbackId, const void* Record, int Size)
{
    std::lock_guard Guard(Core().Lock);
    return Core().StartAndPost(CallbackId, Record, Size);
}

SteamAPICall_t FSteamSimulation::GetLastCall() const
{
    std::lock_guard Guard(Core().Lock);
    return Core().Calls.GetLast();
}

void FSteamSimulation::SetDefaultPolls(int Polls)
{
    std::lock_guard Guard(Core().Lock);
    Core().Calls.DefaultPolls = Polls;
}

void FSteamSimulation::HoldNewCalls(bool bHold)
{
    std::lock_guard Guard(Core().Lock);
    Core().Calls.bHoldNew = bHold;
}

// Setting a number of polls also releases a held call, since otherwise the hold would remain
// alongside the new count.
bool FSteamSimulation::SetPolls(SteamAPICall_t Call, int Polls)
{
    return ChangeCall(Call, [&](FSimCallResult& Result) {
        Result.PollsLeft = Polls;
        Result.bHeld = false;
    });
}

// Clears completion too, so a call that had already finished goes back to pending. CompleteCall
// sets the same two flags the other way round.
bool FSteamSimulation::HoldCall(SteamAPICall_t Call)
{
    return ChangeCall(Call, [](FSimCallResult& Result) {
        Result.bHeld = true;
        Result.bComplete = false;
    });
}

bool FSteamSimulation::CompleteCall(SteamAPICall_t Call)
{
    return ChangeCall(Call, [](FSimCallResult& Result) {
        Result.bHeld = false;
        Result.bComplete = true;
    });
}

// Changes only the failure; whether the call is held or complete stays as it was.
bool FSteamSimulation::SetCallFailure(SteamAPICall_t Call, FSteamSimCallFailure Failure)
{
    return ChangeCall(Call, [&](FSimCallResult& Result) { Result.Failure = Failure; });
}

// Swaps the bytes but keeps the callback id the call was started with. The overload below replaces
// both, for a record of another type.
bool FSteamSimulation::SetCallRecord(SteamAPICall_t Call, const void* Record, int Size)
{
    return ChangeCall(Call, [&](FSimCallResult& Result) { Result.Record = SimBytes(Record, Size); });
}

bool FSteamSimulation::SetCallRecord(SteamAPICall_t Call, int CallbackId, const void* Record, int Size)
{
    return ChangeCall(Call, [&](FSimCallResult& Result) {
        Result.CallbackId = CallbackId;
        Result.Record = SimBytes(Record, Size);
    });
}

void FSteamSimulation::PostCallback(int CallbackId, const void* Record, int Size)
{
    std::lock_guard Guard(Core().Lock);
    Core().Post(CallbackId, Record, Size);
}

// Differs from PostCallback only in the last argument, which selects the game server's side.
void FSteamSimulation::PostGameServerCallback(int CallbackId, const void* Record, int Size)
{
    std::lock_guard Guard(Core().Lock);
    Core().Post(CallbackId, Record, Size, true);
}

void FSteamSimulation::RaiseWarning(int Severity, const char* Text)
{
    // The hook is loaded once, so the pointer tested is the pointer called even if another thread
    // changes it in between. It runs without this method taking the lock.
    if (SteamAPIWarningMessageHook_t Hook = Core().Hook.load())
        Hook(Severity, Text);
}

void FSteamSimulation::HoldServerAnswers(bool bHold)
{
    std::lock_guard Guard(Core().Lock);
    Core().ServerBrowser.Hold(bHold);
}

void FSteamSimulation::LetServerAnswersThrough(int Count)
{
    std::lock_guard Guard(Core().Lock);
    Core().ServerBrowser.LetThrough(Count);
}

int FSteamSimulation::GetPendingServerAnswers() const
{
    std::lock_guard Guard(Core().Lock);
    return Core().ServerBrowser.NumPending();
}

void FSteamSimulation::ReceiveP2PPacket(CSteamID Peer, int Channel, std::vector<std::uint8_t> Bytes)
{
    std::lock_guard Guard(Core().Lock);
    ReceiveSimP2PPacket(Core(), Peer, Channel, std::move(Bytes));
}
