#pragma once
// Sample content of one module, shown by Velmor. Each Sample<Module>.cpp defines a sample and
// registers it with VELMOR_REGISTER_SAMPLE; Velmor sets every registered sample up once the
// world exists, ticks it after every engine frame and prints its summary at the end.
#include "core/CoreTypes.h"
#include <memory>
#include <vector>

class UGameInstance;
class UWorld;

class IVelmorSample
{
public:
    virtual ~IVelmorSample() = default;
    virtual const char* GetName() const = 0;
    // False stops Velmor with the sample's error message.
    virtual bool Setup(UWorld* World, UGameInstance* GameInstance, FString& OutError) = 0;
    virtual void Tick(float DeltaSeconds) {}
    // Lines for Velmor's summary.
    virtual std::vector<FString> Summarize() const { return {}; }
};

using FVelmorSampleFactory = std::unique_ptr<IVelmorSample> (*)();

namespace VelmorSamples
{
bool Register(FVelmorSampleFactory Factory);
// One new instance of every registered sample, in registration order.
std::vector<std::unique_ptr<IVelmorSample>> CreateAll();
}

#define VELMOR_REGISTER_SAMPLE(SampleClass)                        \
    static const bool VelmorSampleRegistered_##SampleClass =       \
        VelmorSamples::Register([]() -> std::unique_ptr<IVelmorSample> { return std::make_unique<SampleClass>(); });
