// A loopback GET round trip through the HTTP module (start, then tick until the completion runs)
// against raw libcurl's easy interface, both against the same server and both reusing one
// connection. Run under two or more CPUs (taskset -c 11,13): the server takes the first, the
// client side (the raw easy handle, or the game thread and the module's HTTP thread) the others,
// so neither side's client competes with the server for a core. Repetitions alternate between
// the two benchmarks.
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
// The first CPU of the process's set for the server, the rest for the client side; a thread
// started later (the module's HTTP thread) inherits the set of the thread that starts it.
void SplitCpus(pthread_t Server)
{
    cpu_set_t All;
    if (sched_getaffinity(0, sizeof(All), &All) != 0 || CPU_COUNT(&All) < 2)
        return;
    int First = 0;
    while (!CPU_ISSET(First, &All))
        ++First;
    cpu_set_t ServerSet;
    CPU_ZERO(&ServerSet);
    CPU_SET(First, &ServerSet);
    CPU_CLR(First, &All);
    pthread_setaffinity_np(Server, sizeof(ServerSet), &ServerSet);
    pthread_setaffinity_np(pthread_self(), sizeof(All), &All);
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
        Thread = std::thread([this] { Server.listen_after_bind(); });
        SplitCpus(Thread.native_handle());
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
        // Yields between ticks: the HTTP thread may share the game thread's core.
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
