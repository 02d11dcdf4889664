/*
 * Issues, accepts and cancels tickets through the Tickets and Sessions lists in
 * Core.State.UserAuth. Issuing stores a ticket's bytes, beginning a session finds them again by
 * exact match and keeps the ticket's handle, and cancelling uses that handle to find the sessions
 * to end. Both sides share the lists; Side keeps their sessions apart and chooses the callback
 * queue.
 */
#include "SimAuthTickets.h"
#include "SteamUserRecords.h"
#include <algorithm>
#include <cstring>

namespace
{
bool IsServer(ESteamSimSide Side) { return Side == ESteamSimSide::GameServer; }

// Recognisable bytes that differ from ticket to ticket and owner to owner.
std::vector<std::uint8_t> TicketBytes(HAuthTicket Handle, CSteamID Owner, std::uint32_t Size)
{
    std::vector<std::uint8_t> Bytes(Size);
    // The sum wraps to a byte: handle 1 and account 10 give 155 at index 2, and 281 - 256 = 25 at
    // index 20.
    for (std::uint32_t Index = 0; Index < Size; ++Index)
        Bytes[Index] = static_cast<std::uint8_t>(Handle * 131u + Index * 7u + Owner.GetAccountID());
    return Bytes;
}

const FSteamSimTicket* FindTicket(const FSteamSimUserState& Auth, const void* Bytes, int Size)
{
    // Testing Size first keeps a negative one out of the cast and stops an empty ticket from
    // matching. The returned pointer holds only until Tickets changes.
    for (const FSteamSimTicket& Ticket : Auth.Tickets)
        if (Size > 0 && Ticket.Bytes.size() == static_cast<size_t>(Size) &&
            std::memcmp(Ticket.Bytes.data(), Bytes, Ticket.Bytes.size()) == 0)
            return &Ticket;
    return nullptr;
}

void PostValidation(FSteamSimCore& Core, ESteamSimSide Side, CSteamID SteamID, EAuthSessionResponse Response,
                    CSteamID Owner)
{
    Core.Post(ValidateAuthTicketResponse_t{SteamID, Response, Owner}, IsServer(Side));
}
}

HAuthTicket SimIssueTicket(FSteamSimCore& Core, ESteamSimSide Side, CSteamID Owner, void* Ticket, int MaxTicket,
                           std::uint32_t* TicketSize)
{
    FSteamSimUserState& Auth = Core.State.UserAuth;
    // The counter moves on with each ticket, so cancelling one does not free its handle for the
    // next.
    FSteamSimTicket Made{Auth.NextTicket++, Owner, {}};
    Made.Bytes = TicketBytes(Made.Handle, Owner, Auth.TicketSize);
    // A negative MaxTicket becomes 0 before the cast, which would otherwise make it huge. If a
    // 1024-byte ticket meets a 256-byte buffer, 256 bytes are copied, and that cut copy will not
    // match in FindTicket.
    const size_t Fits = std::min<size_t>(Made.Bytes.size(), static_cast<size_t>(std::max(MaxTicket, 0)));
    if (Ticket && Fits > 0)
        std::memcpy(Ticket, Made.Bytes.data(), Fits);
    if (TicketSize)
        *TicketSize = Auth.TicketSize;
    Core.Post(GetAuthSessionTicketResponse_t{Made.Handle, k_EResultOK}, IsServer(Side));
    Auth.Tickets.push_back(std::move(Made));
    return Auth.Tickets.back().Handle;
}

EBeginAuthSessionResult SimBeginAuthSession(FSteamSimCore& Core, ESteamSimSide Side, const void* Ticket,
                                            int TicketSize, CSteamID SteamID)
{
    FSteamSimUserState& Auth = Core.State.UserAuth;
    const FSteamSimTicket* Found = Ticket ? FindTicket(Auth, Ticket, TicketSize) : nullptr;
    if (!Found)
        return k_EBeginAuthSessionResultInvalidTicket;
    // Duplicates count per side: the same user may have one session with the client and another
    // with the game server.
    for (const FSteamSimAuthSession& Session : Auth.Sessions)
        if (Session.Side == Side && Session.SteamID == SteamID)
            return k_EBeginAuthSessionResultDuplicateRequest;
    // Somebody else's ticket is still accepted here and refused by the callback. No session is
    // recorded, so another attempt is not a duplicate.
    if (Found->Owner != SteamID)
    {
        PostValidation(Core, Side, SteamID, k_EAuthSessionResponseAuthTicketInvalid, SteamID);
        return k_EBeginAuthSessionResultOK;
    }
    Auth.Sessions.push_back({Side, SteamID, Found->Handle});
    PostValidation(Core, Side, SteamID, k_EAuthSessionResponseOK, Found->Owner);
    return k_EBeginAuthSessionResultOK;
}

void SimEndAuthSession(FSteamSimCore& Core, ESteamSimSide Side, CSteamID SteamID)
{
    // Leaves the ticket live and posts nothing; with no matching session this does nothing.
    std::erase_if(Core.State.UserAuth.Sessions, [&](const FSteamSimAuthSession& Session) {
        return Session.Side == Side && Session.SteamID == SteamID;
    });
}

void SimCancelTicket(FSteamSimCore& Core, HAuthTicket Handle)
{
    FSteamSimUserState& Auth = Core.State.UserAuth;
    std::erase_if(Auth.Tickets, [&](const FSteamSimTicket& Ticket) { return Ticket.Handle == Handle; });
    // The predicate runs exactly once per session, so each affected one gets a single notice, on
    // its own side's queue. Posting does not touch Sessions, which must not change during the
    // erase.
    std::erase_if(Auth.Sessions, [&](const FSteamSimAuthSession& Session) {
        if (Session.Ticket != Handle)
            return false;
        PostValidation(Core, Session.Side, Session.SteamID, k_EAuthSessionResponseAuthTicketCanceled, Session.SteamID);
        return true;
    });
}
