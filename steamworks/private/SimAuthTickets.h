#pragma once
// Auth tickets and sessions, shared by the simulated user and game server: a ticket is bytes that
// Steam made for its owner, and a session accepts only bytes of a live ticket. Every function runs
// under the simulation's lock; results are posted to the pump of the side that asked.
#include "SimCore.h"
#include <cstdint>

// A new ticket of State.UserAuth.TicketSize bytes for Owner: as much as fits goes into Ticket, and
// TicketSize reports its whole size, as Steam does.
HAuthTicket SimIssueTicket(FSteamSimCore& Core, ESteamSimSide Side, CSteamID Owner, void* Ticket, int MaxTicket,
                           std::uint32_t* TicketSize);
// Checks the bytes against the live tickets; an accepted ticket's validation follows as a callback.
EBeginAuthSessionResult SimBeginAuthSession(FSteamSimCore& Core, ESteamSimSide Side, const void* Ticket,
                                            int TicketSize, CSteamID SteamID);
void SimEndAuthSession(FSteamSimCore& Core, ESteamSimSide Side, CSteamID SteamID);
// The sessions begun with the ticket hear that it was cancelled.
void SimCancelTicket(FSteamSimCore& Core, HAuthTicket Handle);
