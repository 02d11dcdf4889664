// Scripted structs and records, calls delivered both ways, and the call log's text forms.
#include "SimArgs.h"
#include "SimInterface.h"
#include "SteamApi.h"
#include "SteamTestFixture.h"
#include <atomic>

namespace
{
// Two 4-byte integers with no padding, so a scripted value must be 8 bytes to fit. It has no
// SimText overload, which is why the log shows it as raw bytes.
struct FPoint
{
    std::int32_t X;
    std::int32_t Y;
};

struct FTestRecord
{
    // The id under which the record is delivered. GetAPICallResult is given the same constant, so
    // the record type and the id stay paired.
    static constexpr int k_iCallback = 9902;
    EResult Result;
    std::int32_t Value;
};

struct FNamed
{
    std::int32_t Id;
};
// Must live in the same namespace as FNamed so that argument-dependent lookup can find it from the
// formatting templates. With it the log shows this text in place of the struct's bytes.
std::string SimText(const FNamed& Named) { return "named " + std::to_string(Named.Id); }

// A simulated interface of the shape the real ones have: rows over FSimInterface.
class FSimProbe final : private FSimInterface
{
public:
    FSimProbe() : FSimInterface("ISteamProbe") {}
    // The lambda stands for the simulated state: it supplies the answer when no scripted value
    // fits. Its {1, 2} differs from the scripted {5, 6}, so X alone tells which source answered.
    FPoint Where() { return Answer<FPoint>("Where", [](FSteamSimCore&) { return FPoint{1, 2}; }); }
    SteamAPICall_t Ask() { return Answer<SteamAPICall_t>("Ask", [](FSteamSimCore&) { return SteamAPICall_t(0); }); }
};

class FRecordListener
{
public:
    TSteamCallback<FRecordListener, FTestRecord> OnRecord{this, &FRecordListener::Handle};
    std::atomic<int> Heard{0};

private:
    void Handle(FTestRecord* Record) { Heard = Record->Value; }
};

using SteamSimScriptTest = FSteamTest;
}

TEST_F(SteamSimScriptTest, AStructAnswerIsScriptedByItsBytes)
{
    FSimProbe Probe;
    // The scripts are an 8-byte struct that fits FPoint, a 2-byte one that does not, and a plain
    // number. The test makes one call for each.
    Sim.Script("Where", {FSteamSimValue::Struct(FPoint{5, 6}), FSteamSimValue::Struct(std::int16_t(3)), 7});
    const FPoint Scripted = Probe.Where();
    EXPECT_EQ(Scripted.X, 5);
    EXPECT_EQ(Scripted.Y, 6);
    // A struct of another size, or a number, does not fit: the state answers.
    EXPECT_EQ(Probe.Where().X, 1);
    EXPECT_EQ(Probe.Where().X, 1);
    const std::vector<FSteamSimCall> Calls = Sim.GetCalls("ISteamProbe::Where");
    ASSERT_EQ(Calls.size(), 3u);
    // The flag tells whether a script supplied the answer, not whether one was queued: the second
    // call had a script waiting, but its size was wrong.
    EXPECT_TRUE(Calls[0].bScripted);
    EXPECT_FALSE(Calls[1].bScripted);
}

TEST_F(SteamSimScriptTest, ARecordAnswerStartsACallThatDeliversIt)
{
    FSimProbe Probe;
    // A record scripted for a method that returns a call handle makes the simulation start a call
    // and return its handle; the record is then fetched through ISteamUtils like a real result.
    Sim.Script("Ask", {FSteamSimValue::Record(FTestRecord{k_EResultOK, 42}), SteamAPICall_t(0)});
    const SteamAPICall_t Call = Probe.Ask();
    ASSERT_NE(Call, k_uAPICallInvalid);
    EXPECT_EQ(Call, Sim.GetLastCall());
    // Starts as true so that the later check for false proves the flag was written.
    bool bFailed = true;
    ASSERT_TRUE(SteamUtils()->IsAPICallCompleted(Call, &bFailed));
    FTestRecord Record{};
    EXPECT_TRUE(SteamUtils()->GetAPICallResult(Call, &Record, sizeof(Record), FTestRecord::k_iCallback, &bFailed));
    EXPECT_FALSE(bFailed);
    EXPECT_EQ(Record.Value, 42);
    EXPECT_EQ(Probe.Ask(), k_uAPICallInvalid);  // a handle scripted as a number
}

TEST_F(SteamSimScriptTest, ACallCanAlsoBePostedAsACallbackWithTheSameId)
{
    FRecordListener Listener;
    // One record goes out two ways: to listeners at the next pump, and as the result of the
    // returned call. The pump runs first here, which shows that delivering the callback does not
    // use up the call result.
    const SteamAPICall_t Call = Sim.StartCallAndPost(FTestRecord{k_EResultOK, 9});
    SteamAPI_RunCallbacks();
    EXPECT_EQ(Listener.Heard.load(), 9);
    bool bFailed = true;
    FTestRecord Record{};
    ASSERT_TRUE(SteamUtils()->IsAPICallCompleted(Call, &bFailed));
    EXPECT_TRUE(SteamUtils()->GetAPICallResult(Call, &Record, sizeof(Record), FTestRecord::k_iCallback, &bFailed));
    EXPECT_EQ(Record.Value, 9);
}

TEST(SteamSimArgsTest, BuffersArraysAndStructsHaveReadableTextForms)
{
    const std::uint8_t Bytes[] = {0x00, 0x1f, 0xff};
    const std::uint64_t Wide[] = {0, 18446744073709551615ull};
    const char* Texts[] = {"map", "ctf"};
    const CSteamID IDs[] = {CSteamID(7ull), CSteamID(8ull)};
    struct FCase
    {
        std::string Logged;
        const char* Expected;
    };
    // An empty buffer and a null one must read differently: a count of 0 gives "<>", while a null
    // pointer gives "null" even with a count of 3. Texts in an array are quoted and ids print as
    // decimal numbers. In FPoint{1, 256} the second integer prints as 00 01 00 00, because bytes
    // are shown in memory order, lowest first.
    const FCase Cases[] = {
        {FormatSimArg(FSimBytes{Bytes, 3}), "<00 1f ff>"},
        {FormatSimArg(FSimBytes{Bytes, 0}), "<>"},
        {FormatSimArg(FSimBytes{nullptr, 3}), "null"},
        {FormatSimArg(FSimArray<std::uint64_t>{Wide, 2}), "[0 18446744073709551615]"},
        {FormatSimArg(FSimArray<const char*>{Texts, 2}), "[\"map\" \"ctf\"]"},
        {FormatSimArg(FSimIdList{IDs, 2}), "[7 8]"},
        {FormatSimArg(FSimArray<std::uint64_t>{nullptr, 2}), "null"},
        {FormatSimArg(FPoint{1, 256}), "{01 00 00 00 00 01 00 00}"},
        {FormatSimArg(FNamed{3}), "named 3"},
        {FormatSimArgs(FSimBytes{Bytes, 1}, FNamed{4}, 5), "<00>, named 4, 5"},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(Case.Logged, Case.Expected);
}
