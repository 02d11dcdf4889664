#pragma once
// Every test starts from the simulation's defaults.
#include "SteamSimulation.h"
#include <gtest/gtest.h>

class FSteamTest : public testing::Test
{
protected:
    void SetUp() override { Sim.Reset(); }
    void TearDown() override { Sim.Reset(); }

    FSteamSimulation& Sim = FSteamSimulation::Get();
};
