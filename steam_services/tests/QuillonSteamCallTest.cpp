// Script variables for Steam's out parameters, and calls made on the game server's side.
#include "ISteamUtils.h"
#include "QuillonSteamCall.h"
#include "SteamSimulation.h"
#include <gtest/gtest.h>
#include <limits>

namespace
{
// Stands in for a Steam method with wide out parameters: it reads each and writes a new value.
struct FWideOutputs
{
    uint64 CountIn = 0;
    double SecondsIn = 0;

    void operator()(uint64* Count, double* Seconds, uint64 NewCount, double NewSeconds)
    {
        CountIn = *Count;
        SecondsIn = *Seconds;
        *Count = NewCount;
        *Seconds = NewSeconds;
    }
};
}

TEST(QuillonSteamCallTest, WideOutputsReachScriptVariablesOnceTheCallReturns)
{
    constexpr double Huge = 1e300;
    constexpr float Inf = std::numeric_limits<float>::infinity();
    struct FCase
    {
        uint64 SteamCount;
        double SteamSeconds;
        int32 ScriptCount;
        float ScriptSeconds;
    };
    // The last 32 bits decide the count: 0x100000007 loses its top bit and leaves 7, while
    // 0xFFFFFFFF fills an int32 with ones and reads as -1. The largest float is about 3.4e38, far
    // below 1e300.
    const FCase Cases[] = {
        {7, 1.5, 7, 1.5f},
        {0x1'0000'0007ull, 0.1, 7, 0.1f},  // the low 32 bits
        {0xFFFF'FFFFull, -2.0, -1, -2.0f},
        {5, Huge, 5, Inf},  // beyond float: its infinity, never an undefined cast
        {5, -Huge, 5, -Inf},
    };
    for (const FCase& Case : Cases)
    {
        // Both values are exact in the narrow and the wide type, so what the call reads can be
        // compared for equality.
        int32 Count = 3;
        float Seconds = 0.25f;
        FWideOutputs Steam;
        // The script variables are narrower than what Steam writes, so the wide values need
        // storage of their own and are copied back by the end of this statement. The checks
        // therefore stand in later statements.
        Steam(QuillonSteam::ToSteam<uint64*>(Count), QuillonSteam::ToSteam<double*>(Seconds), Case.SteamCount,
              Case.SteamSeconds);
        EXPECT_EQ(Steam.CountIn, 3u);  // in/out values start as the script's
        EXPECT_EQ(Steam.SecondsIn, 0.25);
        EXPECT_EQ(Count, Case.ScriptCount) << Case.SteamCount;
        EXPECT_EQ(Seconds, Case.ScriptSeconds) << Case.SteamSeconds;
    }
}

TEST(QuillonSteamCallTest, ArraysConvertEntryByEntryAsSingleValuesDo)
{
    // An ID with every bit set shows a cut: passed through an unsigned 32-bit type it would come
    // out as 0xFFFFFFFF.
    const std::vector<FSteamItemInstanceID> IDs = {FSteamItemInstanceID(7), FSteamItemInstanceID(~0ull)};
    EXPECT_EQ(QuillonSteam::ToSteamArray<uint64>(IDs), (std::vector<uint64>{7, ~0ull}));
    EXPECT_EQ(QuillonSteam::ToSteamArray<uint32>(std::vector<int32>{1, -1}), (std::vector<uint32>{1, 0xFFFFFFFFu}));
    EXPECT_TRUE(QuillonSteam::ToSteamArray<uint32>(std::vector<int32>{}).empty());

    // 4294967297 is 2^32 + 1, so dropping the upper half leaves 1.
    const uint64 Prices[] = {4294967297ull, 0xFFFFFFFFull};
    EXPECT_EQ(QuillonSteam::FromSteamArray<int32>(Prices), (std::vector<int32>{1, -1}));  // the low 32 bits
    EXPECT_EQ(QuillonSteam::FromSteamArray<FSteamItemInstanceID>(std::vector<uint64>{9}),
              (std::vector<FSteamItemInstanceID>{FSteamItemInstanceID(9)}));
}

TEST(QuillonSteamCallTest, RecordAnswersBecomeTheirScriptStructs)
{
    struct FRecord
    {
        uint8 bFlag;
    };
    struct FScript
    {
        bool bFlag = false;
        static FScript FromRecord(const FRecord& Record) { return {Record.bFlag != 0}; }
    };
    // 0x80 has its lowest bit clear, so a test of bit 0 alone would give false here.
    EXPECT_TRUE(QuillonSteam::FromSteam<FScript>(FRecord{0x80}).bFlag) << "any non-zero byte is true";
    EXPECT_FALSE(QuillonSteam::FromSteam<FScript>(FRecord{0}).bFlag);
}

// The simulation is one shared instance, so it is reset on both sides of a test: the game server
// flag and the scripted answers must not reach the next one.
class QuillonSteamCallSideTest : public testing::Test
{
protected:
    void SetUp() override { Sim.Reset(); }
    void TearDown() override { Sim.Reset(); }

    FSteamSimulation& Sim = FSteamSimulation::Get();
};

TEST_F(QuillonSteamCallSideTest, ServerCallsReachTheGameServersInterfaceOnlyWhileOneRuns)
{
    const int32 Image = 77;
    // This answer tells the two sides apart: only the server's interface is scripted to return
    // true, while the client's unscripted call returns false below.
    Sim.Script("ISteamGameServerUtils::GetImageSize", {true});
    int32 Width = 9, Height = 9;
    EXPECT_FALSE(QuillonSteam::CallServerOr(false, &ISteamUtils::GetImageSize, Image, Width, Height));
    // The bare method name matches either interface, so this also rules out that the call went to
    // the client's side instead.
    EXPECT_TRUE(Sim.GetCalls("GetImageSize").empty());

    Sim.SetGameServer(true);
    EXPECT_TRUE(QuillonSteam::CallServer<bool>(&ISteamUtils::GetImageSize, Image, Width, Height));
    EXPECT_EQ(Sim.GetCalls("ISteamGameServerUtils::GetImageSize").size(), 1u);
    EXPECT_TRUE(Sim.GetCalls("ISteamUtils::GetImageSize").empty());

    EXPECT_FALSE(QuillonSteam::Call<bool>(&ISteamUtils::GetImageSize, Image, Width, Height));  // the client's
    EXPECT_EQ(Sim.GetCalls("ISteamUtils::GetImageSize").size(), 1u);
    // Both began as 9, so a 0 can only have been copied back from a call.
    EXPECT_EQ(Width, 0);  // written through Steam's unsigned out parameters
    EXPECT_EQ(Height, 0);
}
