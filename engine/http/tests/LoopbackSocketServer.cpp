/*
 * Runs a small accept loop on its own thread and ends or holds each connection according to the
 * mode, without ever sending a byte of reply. Connections are handled one after another, and the
 * destructor stops the thread before it closes the remaining sockets.
 */
#include "LoopbackSocketServer.h"
#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// A socket bound to 127.0.0.1 on an ephemeral port; Port receives the port.
int BindLoopback(int& Port)
{
    const int Socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t Length = sizeof(Address);
    // The zeroed address asks for port 0, which lets the system pick a free one; getsockname then
    // reads back which it chose.
    bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address));
    getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &Length);
    Port = ntohs(Address.sin_port);
    return Socket;
}

bool WaitReadable(int Socket, int TimeoutMs)
{
    pollfd Poll{Socket, POLLIN, 0};
    return poll(&Poll, 1, TimeoutMs) > 0;
}
}

FLoopbackSocketServer::FLoopbackSocketServer(EMode InMode) : Mode(InMode)
{
    Listener = BindLoopback(Port);
    // Listening starts before the thread does, so clients can connect as soon as the constructor
    // returns.
    listen(Listener, 8);
    Thread = std::thread([this] { Serve(); });
}

FLoopbackSocketServer::~FLoopbackSocketServer()
{
    bStopping.store(true);
    // HeldOpen belongs to the thread until this join.
    Thread.join();
    for (const int Connection : HeldOpen)
        close(Connection);
    close(Listener);
}

int FLoopbackSocketServer::UnusedPort()
{
    int Port = 0;
    close(BindLoopback(Port));
    return Port;
}

void FLoopbackSocketServer::Serve()
{
    while (!bStopping.load())
    {
        // The short wait lets the loop notice bStopping; blocking in accept would leave the
        // destructor stuck in its join.
        if (!WaitReadable(Listener, 20))
            continue;
        const int Connection = accept(Listener, nullptr, nullptr);
        if (Connection < 0)
            continue;
        Accepted.fetch_add(1);
        Answer(Connection);
    }
}

void FLoopbackSocketServer::Answer(int Connection)
{
    // Read the request head, so that the client is waiting for a reply when the connection ends.
    std::string Received;
    char Buffer[4096];
    // The head ends at an empty line and may arrive in pieces. Closing with unread data could send
    // a reset, blurring the difference between the two closing modes.
    while (Received.find("\r\n\r\n") == std::string::npos && WaitReadable(Connection, 2000))
    {
        const ssize_t Count = recv(Connection, Buffer, sizeof(Buffer), 0);
        if (Count <= 0)
            break;
        Received.append(Buffer, static_cast<size_t>(Count));
    }
    if (Mode == EMode::NeverReply)
    {
        HeldOpen.push_back(Connection);
        return;
    }
    if (Mode == EMode::ResetBeforeReply)
    {
        const linger Abort{1, 0};  // closing with a zero linger sends a reset
        setsockopt(Connection, SOL_SOCKET, SO_LINGER, &Abort, sizeof(Abort));
    }
    close(Connection);
}
