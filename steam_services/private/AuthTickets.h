#pragma once
// Auth tickets as the user and the game server both hand them to scripts: a ticket out into a
// fixed buffer, and a peer's ticket in as its bytes.
#include "QuillonBuffers.h"
#include "QuillonSteamCall.h"
#include "UserTypes.h"
#include <algorithm>
#include <vector>

namespace QuillonAuthTickets
{
inline constexpr int32 TicketBufferSize = 8192;

// Ticket ends with exactly the ticket's bytes. The size Steam reports is kept to the buffer: past
// it the bytes would not be the ticket's.
template <typename I, QuillonSteam::ESteamSide Side>
FSteamTicketHandle GetTicket(std::vector<uint8>& Ticket)
{
    Ticket.clear();
    I* Interface = QuillonSteam::GetInterface<I, Side>();
    if (!Interface)
        return FSteamTicketHandle();
    Ticket.assign(TicketBufferSize, 0);
    uint32 Size = 0;
    const HAuthTicket Handle = Interface->GetAuthSessionTicket(Ticket.data(), TicketBufferSize, &Size, nullptr);
    Ticket.resize(std::min<size_t>(Size, Ticket.size()));
    return FSteamTicketHandle(Handle);
}

template <typename I, QuillonSteam::ESteamSide Side>
ESteamBeginAuthSessionResult BeginSession(const std::vector<uint8>& Ticket, FSteamID SteamID)
{
    const QuillonBuffers::FSteamBytes Bytes = QuillonBuffers::ToSteamBytes(Ticket);
    return QuillonSteam::CallOnOr<Side>(ESteamBeginAuthSessionResult::InvalidTicket, &I::BeginAuthSession, Bytes.Data,
                                        Bytes.Size, SteamID);
}
}  // namespace QuillonAuthTickets
