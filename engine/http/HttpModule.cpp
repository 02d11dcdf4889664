/*
 * Keeps one module for the process and forwards its tick, shutdown and host list to the manager.
 */
#include "http/HttpModule.h"
#include "http/CurlHttpRequest.h"
#include "http/HttpManager.h"

FHttpModule& FHttpModule::Get()
{
    static FHttpModule Module;
    return Module;
}

FHttpModule::FHttpModule() : Manager(std::make_unique<FHttpManager>()) {}

// Defined here because the header only declares FHttpManager, and unique_ptr needs the whole type
// to delete it.
FHttpModule::~FHttpModule() = default;  // the manager shuts down as it goes

FHttpRequestPtr FHttpModule::CreateRequest() { return std::make_shared<FCurlHttpRequest>(); }

void FHttpModule::Tick(float DeltaSeconds) { Manager->Tick(); }

void FHttpModule::Shutdown() { Manager->Shutdown(); }

void FHttpModule::SetAllowedHosts(std::vector<FString> Hosts) { Manager->SetAllowedHosts(std::move(Hosts)); }
