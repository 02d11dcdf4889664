// A loopback GET round trip through the HTTP module (start, then tick until the completion runs)
// against raw libcurl's easy interface, both against the same server and both reusing one
// connection. Repetitions alternate between the two benchmarks.
//
// Every thread (server, client, the module's HTTP thread) runs on one CPU, the first the process
// may use (taskset -c 13). Spread over cores, both sides mostly timed cross-core wake-ups, and
// unevenly: the raw client sleeps in poll while the game thread's tick loop keeps its core busy,
// and raw libcurl came out up to four times slower than the module on top of it.
#include "BenchRatio.h"
#include "core/Thread.h"
#include "http/HttpModule.h"
#include <curl/curl.h>
#include <httplib.h>
#include <pthread.h>
#include <sched.h>
#include <thread>

namespace
{
// Threads started later (the server's, the module's HTTP thread) inherit the calling thread's CPU.
void PinToFirstCpu()
{
    cpu_set_t All;
    if (sched_getaffinity(0, sizeof(All), &All) != 0 || CPU_COUNT(&All) < 2)
        return;
    int First = 0;
    while (!CPU_ISSET(First, &All))
        ++First;
    cpu_set_t One;
    CPU_ZERO(&One);
    CPU_SET(First, &One);
    pthread_setaffinity_np(pthread_self(), sizeof(One), &One);
}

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
        PinToFirstCpu();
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
        // Yields between ticks: the HTTP thread and the server share the game thread's core.
        while (!bDone)
        {
            Module.Tick(0.0f);
            std::this_thread::yield();
        }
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

BENCHMARK(BM_RawCurlGet)->UseRealTime()->Apply(BenchSpread);
BENCHMARK(BM_HttpModuleGet)->UseRealTime()->Apply(BenchSpread);
BENCH_INTERLEAVE();
BENCH_RATIO(BM_HttpModuleGet, BM_RawCurlGet);
