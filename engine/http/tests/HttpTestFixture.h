#pragma once
// Tests of the HTTP module against a loopback server: the fixture allows only loopback hosts, sets
// short time-outs and shuts the module down after each test, so that no connection outlives it.
// The server's routes:
//   /echo...      replies 200 with "<METHOD> <body>" and the header X-Echo-Method
//   /status/500   replies 500 with the body "server error"
//   /stall        replies only once the server stops (or after 30 s)
#include "http/HttpModule.h"
#include "testing/LoopbackHttpServer.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// What a completion delegate saw.
struct FCompletion
{
    bool bCompleted = false;
    bool bConnected = false;
    bool bOnGameThread = false;
    FHttpResponsePtr Response;
};

class FHttpTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Polls Done until it holds or the deadline passes; false at the deadline.
    static bool WaitUntil(const std::function<bool()>& Done, double Seconds = 10.0);
    // The same, ticking the module between polls as the engine loop does.
    static bool TickUntil(const std::function<bool()>& Done, double Seconds = 10.0);
    // Binds the request's delegate to Out.
    static void Watch(const FHttpRequestPtr& Request, const std::shared_ptr<FCompletion>& Out);
    // Sends and ticks until the completion.
    static FCompletion Send(const FHttpRequestPtr& Request);
    static FHttpRequestPtr MakeRequest(const FString& Verb, const FString& URL, const FString& Content = FString());

    std::unique_ptr<FLoopbackHttpServer> Server;
};
