#pragma once
// The core ticker: delegates called on the game thread from the engine tick, every frame or
// every Delay seconds of ticker time (the sum of the frame deltas it was given). A delegate that
// returns false is removed. Adding and removing are safe from any thread and during a tick; a
// ticker added during a tick first fires on the next one.
#include "core/Delegate.h"
#include <memory>
#include <mutex>
#include <vector>

using FTickerDelegate = TDelegate<bool(float)>;

class FTSTicker
{
public:
    using FDelegateHandle = ::FDelegateHandle;

    static FTSTicker& GetCoreTicker();

    // Delay 0 fires every frame; otherwise the first firing is Delay seconds after adding, then
    // every Delay seconds. The delegate receives the frame's delta seconds.
    FDelegateHandle AddTicker(const FTickerDelegate& Delegate, float Delay = 0.0f);
    // Safe for an unknown or already removed handle, and from inside the delegate itself.
    void RemoveTicker(FDelegateHandle Handle);

    void Tick(float DeltaSeconds);
    double GetCurrentTime() const;
    int32 NumTickers() const;

private:
    struct FElement;
    mutable std::mutex Lock;
    std::vector<std::shared_ptr<FElement>> Elements;
    double CurrentTime = 0.0;
};

// An object that is itself a ticker: registered on a ticker (the core ticker by default) at
// construction, removed at destruction. Returning false from Tick stops the ticking.
class FTickerObjectBase
{
public:
    virtual bool Tick(float DeltaTime) = 0;

protected:
    explicit FTickerObjectBase(float InDelay = 0.0f, FTSTicker& InTicker = FTSTicker::GetCoreTicker());
    virtual ~FTickerObjectBase();
    FTickerObjectBase(const FTickerObjectBase&) = delete;
    FTickerObjectBase& operator=(const FTickerObjectBase&) = delete;

private:
    FTSTicker& Ticker;
    FTSTicker::FDelegateHandle TickHandle;
};
