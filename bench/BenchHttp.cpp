// A loopback GET round trip through the HTTP module (start, then tick until the completion runs)
// against raw libcurl's easy interface reusing one connection, both against the same server.
#include "BenchRatio.h"
#include "core/Thread.h"
#include "http/HttpModule.h"
#include <curl/curl.h>
#include <httplib.h>
#include <thread>

namespace
{
class FPingServer
{
public:
    FPingServer()
    {
        Server.set_keep_alive_max_count(1u << 30);
        Server.set_keep_alive_timeout(60);
        Server.set_tcp_nodelay(true);
        Server.Get("/ping", [](const httplib::Request&, httplib::Response& Response) { Response.set_content("pong", "text/plain"); });
        Port = Server.bind_to_any_port("127.0.0.1");
        Thread = std::thread([this] { Server.listen_after_bind(); });
        while (Port > 0 && !Server.is_running())  // stop() ignores a server not yet running
            std::this_thread::yield();
    }
    ~FPingServer()
    {
        Server.stop();
        Thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(Port) + "/ping"; }

private:
    httplib::Server Server;
    int Port = 0;
    std::thread Thread;
};

FPingServer& PingServer()
{
    static FPingServer Server;
    return Server;
}

void BM_HttpModuleGet(benchmark::State& State)
{
    MarkGameThread();
    FHttpModule& Module = FHttpModule::Get();
    Module.SetAllowedHosts({"127.0.0.1"});
    const FString Url = PingServer().Url();
    for (auto _ : State)
    {
        bool bDone = false;
        FHttpRequestPtr Request = Module.CreateRequest();
        Request->SetURL(Url);
        Request->SetVerb("GET");
        Request->OnProcessRequestComplete().BindLambda([&bDone](FHttpRequestPtr, FHttpResponsePtr Response, bool bConnected) {
            bDone = true;
            if (!bConnected || !Response)
                std::abort();
        });
        Request->ProcessRequest();
        while (!bDone)
            Module.Tick(0.0f);
    }
    Module.Shutdown();
}

size_t KeepBody(char* Bytes, size_t Size, size_t Count, void* User)
{
    static_cast<std::string*>(User)->append(Bytes, Size * Count);
    return Size * Count;
}

void BM_RawCurlGet(benchmark::State& State)
{
    const std::string Url = PingServer().Url();
    CURL* Easy = curl_easy_init();
    std::string Body;
    curl_easy_setopt(Easy, CURLOPT_URL, Url.c_str());
    curl_easy_setopt(Easy, CURLOPT_PROXY, "");
    curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, &KeepBody);
    curl_easy_setopt(Easy, CURLOPT_WRITEDATA, &Body);
    for (auto _ : State)
    {
        Body.clear();
        if (curl_easy_perform(Easy) != CURLE_OK)
            std::abort();
        benchmark::DoNotOptimize(Body);
    }
    curl_easy_cleanup(Easy);
}
}

BENCHMARK(BM_RawCurlGet)->UseRealTime();
BENCHMARK(BM_HttpModuleGet)->UseRealTime();
BENCH_RATIO(BM_HttpModuleGet, BM_RawCurlGet);
