#pragma once
// Every test starts from the simulation's defaults.
#include "ISteamUtils.h"
#include "SteamApiCallback.h"
#include "SteamSimulation.h"
#include <gtest/gtest.h>
#include <vector>

class FSteamTest : public testing::Test
{
protected:
    void SetUp() override { Sim.Reset(); }
    void TearDown() override { Sim.Reset(); }

    // The record of a call that completes at its first poll.
    template <class TRecord>
    static TRecord Result(SteamAPICall_t Call)
    {
        TRecord Record{};
        bool bFailed = true;
        EXPECT_TRUE(SteamUtils()->IsAPICallCompleted(Call, &bFailed));
        EXPECT_TRUE(SteamUtils()->GetAPICallResult(Call, &Record, sizeof(Record), TRecord::k_iCallback, &bFailed));
        EXPECT_FALSE(bFailed);
        return Record;
    }

    // Collects one kind of callback as the pump delivers it.
    template <class TRecord>
    struct TCollector
    {
        TSteamCallback<TCollector, TRecord> Holder{this, &TCollector::Handle};
        std::vector<TRecord> Seen;
        void Handle(TRecord* Record) { Seen.push_back(*Record); }
    };

    FSteamSimulation& Sim = FSteamSimulation::Get();
};
