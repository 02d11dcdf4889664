// Steam's stats callbacks reach the user-stats events on the game thread, converted.
#include "QuillonTestFixture.h"
#include "UserStats.h"
#include "framework/GameInstance.h"
#include "media/Texture2D.h"
#include <cstring>

namespace
{
using namespace QuillonTestIDs;

// Posts callback structs into the simulated Steam, or calls stats functions that make it raise
// them, and compares what the subsystem's events then broadcast. DeliverAll takes an event and an
// action and gives back the payloads heard, so a stimulus runs inside the lambda while the event
// is being listened to. A second event in the same test needs its own recorder, attached
// beforehand. The registration test works differently: it runs Initialize and Deinitialize
// directly and reads the simulator's call log.
class UserStatsEventsTest : public FQuillonTest
{
protected:
    UUserStats& Stats() const { return *GameInstance->GetSubsystem<UUserStats>(); }
};

TEST_F(UserStatsEventsTest, EachPayloadShapeIsConverted)
{
    UserAchievementStored_t Progress{};
    Progress.GameID = 480;
    // The value 2 shows that any nonzero byte becomes true, not just 1.
    Progress.bGroupAchievement = 2;
    std::strcpy(Progress.AchievementName, "TREASURE_HUNTER");
    Progress.CurProgress = 0x80000003u;  // passed on as its 32 bits
    Progress.MaxProgress = 10;
    // As a signed number the progress 0x80000003 is -2147483645, so a conversion that clamped
    // large values would fail here.
    EXPECT_EQ(DeliverAll<FUserAchievementStored>(Stats().UserAchievementStored, [&] { Sim.PostCallback(Progress); }),
              (std::vector<FUserAchievementStored>{
                  {FSteamGameID(480), true, "TREASURE_HUNTER", static_cast<int32>(0x80000003u), 10}}));

    // Result code 10 is Steam's busy code and must come out as the enum value of that name.
    EXPECT_EQ(DeliverAll<FUserStatsStored>(Stats().UserStatsStored,
                                           [&] { Sim.PostCallback(UserStatsStored_t{480, static_cast<EResult>(10)}); }),
              (std::vector<FUserStatsStored>{{FSteamGameID(480), ESteamResult::Busy}}));
    EXPECT_EQ(DeliverAll<FUserStatsUnloaded>(Stats().UserStatsUnloaded,
                                             [&] { Sim.PostCallback(UserStatsUnloaded_t{Ash.ToCSteamID()}); }),
              (std::vector<FUserStatsUnloaded>{{Ash}}));
}

TEST_F(UserStatsEventsTest, StatsReceivedReadsTheUsersIDFromByte12)
{
    // Steam's layout, byte for byte: game id, result code, then the user's id at byte 12.
    uint8 Bytes[24] = {};
    const uint64 GameID = 480;
    const int32 Result = k_EResultOK;
    const uint64 User = Birch.Value;
    // The copies go through memcpy because byte 12 is no 8-byte boundary. The fields end at byte
    // 20, and the last four bytes stay zero.
    std::memcpy(Bytes, &GameID, 8);
    std::memcpy(Bytes + 8, &Result, 4);
    std::memcpy(Bytes + 12, &User, 8);
    EXPECT_EQ(DeliverAll<FUserStatsReceived>(Stats().UserStatsReceived,
                                             [&] { Sim.PostCallback(UserStatsReceived_t::k_iCallback, Bytes, 24); }),
              (std::vector<FUserStatsReceived>{{FSteamID(480), ESteamResult::OK, Birch}}));
}

TEST_F(UserStatsEventsTest, AnIconNotFetchedYetArrivesLaterAsATexture)
{
    std::vector<FUserAchievementIconFetched> Fetched =
        DeliverAll<FUserAchievementIconFetched>(Stats().UserAchievementIconFetched, [&] {
            // The first call answers null but starts the fetch, and the event that follows carries
            // the texture.
            EXPECT_EQ(Stats().GetAchievementIcon("TREASURE_HUNTER"), nullptr);
        });
    // An ASSERT here ends the test before an empty vector could be indexed.
    ASSERT_EQ(Fetched.size(), 1u);
    EXPECT_EQ(Fetched[0].GameID, FSteamGameID(480));
    EXPECT_EQ(Fetched[0].AchievementName, "TREASURE_HUNTER");
    EXPECT_FALSE(Fetched[0].bAchieved);
    ASSERT_NE(Fetched[0].Icon, nullptr);
    EXPECT_EQ(Fetched[0].Icon->GetSizeX(), 64);
    const FSteamSimState State = Sim.GetState();
    // The achievement's Icon field is the key into the simulator's image table; entry 1 is
    // TREASURE_HUNTER.
    EXPECT_EQ(Fetched[0].Icon->GetResourcePixels(), State.Images.at(State.UserStats.Achievements[1].Icon).RGBA);
    EXPECT_NE(Stats().GetAchievementIcon("TREASURE_HUNTER"), nullptr) << "later calls find the fetched icon";

    UserAchievementIconFetched_t Unknown{};
    // No image has this handle, yet the event must still fire, with a null icon.
    Unknown.IconHandle = 9999;
    Fetched = DeliverAll<FUserAchievementIconFetched>(Stats().UserAchievementIconFetched,
                                                      [&] { Sim.PostCallback(Unknown); });
    ASSERT_EQ(Fetched.size(), 1u);
    EXPECT_EQ(Fetched[0].Icon, nullptr);
}

TEST_F(UserStatsEventsTest, StoringReportsTheStoreAndEachNewUnlock)
{
    // DeliverAll returns one event's payloads, so this recorder catches the store report during
    // the same run.
    TScriptRecorder<const FUserStatsStored&> Stored;
    Stored.Listen(Stats().UserStatsStored);
    const std::vector<FUserAchievementStored> Unlocked =
        DeliverAll<FUserAchievementStored>(Stats().UserAchievementStored, [&] {
            EXPECT_TRUE(Stats().SetStatInt("Steps", 100));
            EXPECT_TRUE(Stats().SetAchievement("FIRST_STEPS"));
            EXPECT_TRUE(Stats().StoreStats());
        });
    // Setting the stat adds no entry, and a plain unlock has both progress numbers at 0.
    EXPECT_EQ(Unlocked, (std::vector<FUserAchievementStored>{{FSteamGameID(480), false, "FIRST_STEPS", 0, 0}}));
    ASSERT_EQ(Stored.Heard.size(), 1u);
    EXPECT_EQ(Stored.LastData(), (FUserStatsStored{FSteamGameID(480), ESteamResult::OK}));
}
TEST_F(UserStatsEventsTest, CallbacksRegisterInSteamsOrderAndAllUnregister)
{
    const auto Logged = [&](const char* Method) {
        std::vector<FString> Ids;
        for (const FSteamSimCall& Call : Sim.GetCalls(Method))
            Ids.push_back(Call.Arguments);
        return Ids;
    };
    // Drops calls logged during fixture setup, so that just the registrations of this Initialize
    // are compared.
    Sim.ClearCalls();
    FSubsystemCollectionBase Unused;
    Stats().Initialize(Unused);
    EXPECT_EQ(Logged("SteamAPI_RegisterCallback"), (std::vector<FString>{"1109", "1101", "1102", "1103", "1108"}));
    Sim.ClearCalls();
    Stats().Deinitialize();
    EXPECT_EQ(Logged("SteamAPI_UnregisterCallback").size(), 5u);
}
}  // namespace
