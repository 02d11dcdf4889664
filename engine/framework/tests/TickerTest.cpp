/*
 * Checks the core ticker, which calls registered delegates as frames are ticked. The tests cover
 * the delay between calls, removal by returning false, removal from inside a callback and ticker
 * objects that follow their own lifetime. The core ticker is shared, so tests remove what they add
 * or compare the number of tickers before and after.
 */
#include "framework/Ticker.h"
#include "testing/EngineTest.h"

using TickerTest = FEngineFixture;

TEST_F(TickerTest, DelayDecidesHowOftenATickerFires)
{
    struct FCase
    {
        float Delay;
        int32 FiresInTenFrames;
    };
    // Frames of 0.05 s: 0 fires every frame, 0.1 every second frame, 0.25 every fifth.
    for (const FCase& Case : {FCase{0.0f, 10}, FCase{0.1f, 5}, FCase{0.25f, 2}})
    {
        int32 Fired = 0;
        float LastDelta = 0.0f;
        // Ten frames make 0.5 s, so a delay of 0.25 fires twice. The delta passed in is that of
        // the current frame, 0.05, and not the time since the last call.
        FDelegateHandle Handle = FTSTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateLambda([&](float Delta) {
            ++Fired;
            LastDelta = Delta;
            return true;
        }), Case.Delay);
        TickFrames(10, 0.05f);
        FTSTicker::GetCoreTicker().RemoveTicker(Handle);
        EXPECT_EQ(Fired, Case.FiresInTenFrames) << "delay " << Case.Delay;
        EXPECT_FLOAT_EQ(LastDelta, 0.05f);
    }
}

TEST_F(TickerTest, TickerReturningFalseIsRemoved)
{
    int32 Fired = 0;
    const int32 Before = FTSTicker::GetCoreTicker().NumTickers();
    // Returns true at counts 1 and 2 and false at 3, so the last two of the five frames no longer
    // reach it.
    FTSTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateLambda([&](float) { return ++Fired < 3; }));
    TickFrames(5);
    EXPECT_EQ(Fired, 3);
    EXPECT_EQ(FTSTicker::GetCoreTicker().NumTickers(), Before);
}

TEST_F(TickerTest, RemovalDuringATickIsSafe)
{
    FTSTicker& Ticker = FTSTicker::GetCoreTicker();
    int32 SecondFired = 0;
    // Declared ahead of the first lambda, which captures it by reference and reads it only at the
    // first tick, when it has been filled.
    FDelegateHandle Second;
    FDelegateHandle First = Ticker.AddTicker(FTickerDelegate::CreateLambda([&](float) {
        // Runs before the second ticker's turn in the same frame, so that one must not fire even
        // once. The first also removes itself while returning true, which must not bring it back.
        Ticker.RemoveTicker(Second);
        Ticker.RemoveTicker(First);
        return true;
    }));
    Second = Ticker.AddTicker(FTickerDelegate::CreateLambda([&](float) { return ++SecondFired > 0; }));
    TickFrames(3);
    EXPECT_EQ(SecondFired, 0);
}

class FCountingTicker : public FTickerObjectBase
{
public:
    // The count is above zero after the increment, so the result is true and the object stays
    // registered.
    bool Tick(float DeltaTime) override { return ++Ticks > 0; }
    int32 Ticks = 0;
};

TEST_F(TickerTest, TickerObjectTicksUntilDestroyed)
{
    auto Object = std::make_unique<FCountingTicker>();
    TickFrames(2);
    EXPECT_EQ(Object->Ticks, 2);
    // Taken while the object lives; destroying it must take away exactly one ticker, without an
    // explicit removal.
    const int32 With = FTSTicker::GetCoreTicker().NumTickers();
    Object.reset();
    EXPECT_EQ(FTSTicker::GetCoreTicker().NumTickers(), With - 1);
    // One more frame shows that nothing still calls into the destroyed object.
    TickFrames(1);
}
