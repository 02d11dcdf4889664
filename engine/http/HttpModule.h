#pragma once
// The engine's HTTP module: requests run on one "HttpThread" with libcurl's multi interface
// (connections reused, TLS verified against the system's CA store) and complete on the game
// thread when the engine tick calls Tick. A request is sent by the thread that starts it; the
// HTTP thread takes over from there.
//
// Time-outs come from the [HTTP] section of the engine config, read when a request starts:
// ConnectionTimeout (seconds to connect, default 30), ActivityTimeout (seconds without a byte
// received, default 30; whole seconds, at least 1) and TotalTimeout (seconds for the whole
// transfer, default 300; 0 for no limit). Negative values count as 0, values above about 24 days
// as 24 days.
#include "http/HttpRequest.h"
#include <memory>
#include <vector>

class FHttpManager;

class FHttpModule
{
public:
    static FHttpModule& Get();

    FHttpRequestPtr CreateRequest();

    // Game thread, once a frame: runs the completion delegates of the requests that ended since.
    void Tick(float DeltaSeconds);

    // Stops the HTTP thread and frees every request in flight or waiting to complete; none of
    // them completes (they end Failed). Safe to call more than once; the process's exit calls it
    // too. A request started afterwards starts the thread again.
    void Shutdown();

    // Hosts that requests may reach, compared ignoring ASCII case with the host part of the URL
    // as libcurl reads it; empty (the default) allows every host. While a list is set, proxies
    // are not used, so a request either goes straight to an allowed host or fails at once.
    // Test fixtures set {"127.0.0.1", "localhost"} so that nothing leaves the machine.
    void SetAllowedHosts(std::vector<FString> Hosts);

    FHttpManager& GetHttpManager() { return *Manager; }

    ~FHttpModule();

private:
    FHttpModule();
    std::unique_ptr<FHttpManager> Manager;
};
