/*
 * Covers the order in which a multicast delegate calls its bindings, changes made to it from
 * inside a broadcast, and a single-cast delegate before and after binding.
 */
#include "core/Delegate.h"
#include <gtest/gtest.h>
#include <vector>

TEST(DelegateTest, MulticastNewestFirstAndRemovalDuringBroadcast)
{
    TMulticastDelegate<void(int)> Event;
    std::vector<int> Calls;
    FDelegateHandle First = Event.AddLambda([&](int V) { Calls.push_back(1 * V); });
    FDelegateHandle Second;
    Second = Event.AddLambda([&](int V) {
        Calls.push_back(2 * V);
        Event.Remove(First);                                        // removed before it runs
        Event.AddLambda([&](int W) { Calls.push_back(100 * W); });  // not visited this walk
    });
    Event.AddLambda([&](int V) { Calls.push_back(3 * V); });
    // The walk runs 3, then 2, which removes First ahead of its turn and adds a binding that has
    // to wait for the next broadcast. With Second removed, that next walk gives 100, then 3.
    Event.Broadcast(1);
    EXPECT_EQ(Calls, (std::vector<int>{3, 2}));
    EXPECT_EQ(Event.NumBindings(), 3u);  // compacted: 2, 3 and the one added
    Calls.clear();
    EXPECT_TRUE(Event.Remove(Second));
    EXPECT_FALSE(Event.Remove(Second));
    Event.Broadcast(1);
    EXPECT_EQ(Calls, (std::vector<int>{100, 3}));
}

TEST(DelegateTest, SingleCastExecuteIfBound)
{
    TDelegate<int(int)> D;
    EXPECT_FALSE(D.IsBound());
    EXPECT_FALSE(D.ExecuteIfBound(1));
    D.BindLambda([](int V) { return V + 1; });
    EXPECT_EQ(D.Execute(1), 2);
}
