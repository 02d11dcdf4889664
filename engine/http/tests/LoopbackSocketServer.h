#pragma once
// A raw TCP listener on 127.0.0.1 that misbehaves on purpose: it reads each request and then
// never replies: it closes the connection, plainly or with a reset, or holds it open.
#include <atomic>
#include <thread>
#include <vector>

class FLoopbackSocketServer
{
public:
    enum class EMode
    {
        CloseBeforeReply,
        ResetBeforeReply,
        NeverReply,
    };

    explicit FLoopbackSocketServer(EMode InMode);
    ~FLoopbackSocketServer();

    int GetPort() const { return Port; }
    int NumAccepted() const { return Accepted.load(); }
    // A port on which nothing listens: bound once, then closed.
    static int UnusedPort();

private:
    void Serve();
    void Answer(int Connection);

    EMode Mode;
    int Listener = -1;
    int Port = 0;
    std::atomic<bool> bStopping{false};
    std::atomic<int> Accepted{0};
    std::vector<int> HeldOpen;  // server thread only, until it has ended
    std::thread Thread;
};
