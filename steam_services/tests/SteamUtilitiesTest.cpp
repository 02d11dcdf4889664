// The script utility library: IDs and handles to and from text, comparisons and validity, dates,
// text and byte transforms, MD5, files and the public-IP lookup.
#include "QuillonTestFixture.h"
#include "SteamUtilities.h"
#include "core/Config.h"
#include "framework/PlayerState.h"
#include "ServerFilter.h"
#include "http/HttpModule.h"
#include "online/OnlineSubsystemStandIn.h"
#include "object/GarbageCollection.h"
#include "testing/LoopbackHttpServer.h"
#include <filesystem>
#include <fstream>
#include <limits>

namespace
{
// Nothing in this executable reaches past the machine, whatever a test configures.
class FLoopbackOnly : public ::testing::Environment
{
public:
    // Runs once, before the first test, and limits the HTTP module to the loopback address.
    void SetUp() override { FHttpModule::Get().SetAllowedHosts({"127.0.0.1"}); }
};
// Registered during static initialisation, hence before the tests start. GoogleTest takes
// ownership of the object, and the variable exists just to make the call happen, so it is marked
// as possibly unused.
[[maybe_unused]] ::testing::Environment* const LoopbackOnly = ::testing::AddGlobalTestEnvironment(new FLoopbackOnly);

using U = USteamUtilities;
// 2^64 - 1 has two roles here: the result of an overflowing parse, and the invalid value of UGC
// and inventory update handles.
constexpr uint64 AllBits = std::numeric_limits<uint64>::max();

TEST(SteamUtilitiesTest, MakesReadTheCLibrarysAutomaticBaseAndBreaksWriteUnsignedDecimal)
{
    struct FCase
    {
        const char* Text;
        uint64 Value;
    };
    // The prefix picks the base: "0x10" is 16 and "010" is octal 8. Leading spaces and a plus sign
    // are skipped, reading stops at the first character that doesn't fit, and no digits give 0.
    // Overflow stops at the maximum, while "-1" wraps round to it.
    const FCase Cases[] = {
        {"0x10", 16},
        {"010", 8},
        {"", 0},
        {"abc", 0},
        {"  +42 rest", 42},
        {"76561197960287930", 76561197960287930ull},
        {"18446744073709551615", AllBits},
        {"99999999999999999999", AllBits},  // overflow
        {"-1", AllBits},
        {"0x1FFFFFFFF", 0x1FFFFFFFFull},
    };
    for (const FCase& Case : Cases)
    {
        // Built from the number, not the text, because breaking an ID gives plain decimal: "0x10"
        // comes back as "16".
        const FString Decimal = std::to_string(Case.Value);
        EXPECT_EQ(U::MakeSteamID(Case.Text).Value, Case.Value) << Case.Text;
        EXPECT_EQ(U::MakeSteamGameID(Case.Text).Value, Case.Value) << Case.Text;
        EXPECT_EQ(U::MakePublishedFileID(Case.Text).Value, Case.Value) << Case.Text;
        EXPECT_EQ(U::MakeUGCHandle(Case.Text).Value, Case.Value) << Case.Text;
        EXPECT_EQ(U::MakeInventoryUpdateHandle(Case.Text).Value, Case.Value) << Case.Text;
        // Tickets have 32 bits and the parsed value is cut, not clamped: 0x1FFFFFFFF leaves
        // 0xFFFFFFFF. The 64-bit decimal text wouldn't match then, so writing tickets is checked
        // separately after the loop.
        EXPECT_EQ(U::MakeTicketHandle(Case.Text).Value, static_cast<uint32>(Case.Value)) << Case.Text;
        EXPECT_EQ(U::BreakSteamID(U::MakeSteamID(Case.Text)), Decimal) << Case.Text;
        EXPECT_EQ(U::BreakSteamGameID(U::MakeSteamGameID(Case.Text)), Decimal) << Case.Text;
        EXPECT_EQ(U::BreakPublishedFileID(U::MakePublishedFileID(Case.Text)), Decimal) << Case.Text;
        EXPECT_EQ(U::BreakUGCHandle(U::MakeUGCHandle(Case.Text)), Decimal) << Case.Text;
        EXPECT_EQ(U::BreakInventoryUpdateHandle(U::MakeInventoryUpdateHandle(Case.Text)), Decimal) << Case.Text;
    }
    // The largest ticket must print as unsigned; read as signed it would be -1.
    EXPECT_EQ(U::BreakTicketHandle(FSteamTicketHandle(0xFFFFFFFFu)), "4294967295");
}

TEST(SteamUtilitiesTest, ComparisonsAnswerWithTheirFirstPinForYes)
{
    const FSteamID A(5), B(6);
    EXPECT_TRUE(U::Equal(A, FSteamID(5)));
    EXPECT_FALSE(U::NotEqual(A, FSteamID(5)));
    EXPECT_TRUE(U::NotEqual(A, B));
    EXPECT_TRUE(U::PublishedFileID_Equals(FPublishedFileID(9), FPublishedFileID(9)));
    EXPECT_TRUE(U::PublishedFileID_NotEquals(FPublishedFileID(9), FPublishedFileID(8)));
    EXPECT_TRUE(U::SteamItemInstanceID_Equals(FSteamItemInstanceID(1), FSteamItemInstanceID(1)));
    EXPECT_EQ(U::Equal_Exec(A, FSteamID(5)), EQuillonIdentical::Identical);
    EXPECT_EQ(U::Equal_Exec(A, B), EQuillonIdentical::NotIdentical);
    EXPECT_EQ(U::PublishedFileID_Equals_Exec(FPublishedFileID(1), FPublishedFileID(2)), EQuillonIdentical::NotIdentical);
    EXPECT_EQ(U::SteamItemInstanceID_Equals_Exec(FSteamItemInstanceID(3), FSteamItemInstanceID(3)),
              EQuillonIdentical::Identical);
    // The yes answer must be enumerator 0 to be the first pin. Reordering either enum would move
    // it without breaking the named comparisons above.
    EXPECT_EQ(static_cast<uint8>(EQuillonIdentical::Identical), 0);
    EXPECT_EQ(static_cast<uint8>(EQuillonValid::Valid), 0);
}

TEST(SteamUtilitiesTest, ValidityFollowsEachKindsRule)
{
    const FSteamID Individual = QuillonTestIDs::User;
    const FSteamID NoInstance(CSteamID(100001, 0, k_EAccountTypeIndividual, k_EUniversePublic));
    const FSteamID Lobby(CSteamID(7, 1u << 18, k_EAccountTypeChat, k_EUniversePublic));  // instance bit 18 = bit 50
    const FSteamID Chat(CSteamID(7, 0, k_EAccountTypeChat, k_EUniversePublic));
    struct FCase
    {
        const char* Name;
        bool bValid;
        bool bExpected;
    };
    // The validity calls run while the table is being built and the loop only compares. Zero is
    // invalid for IDs, published files and tickets but valid for UGC and update handles, whose
    // invalid value has all bits set.
    const FCase Cases[] = {
        {"an individual", U::IsValid(Individual), true},
        {"an individual of instance 0", U::IsValid(NoInstance), false},
        {"ID 0", U::IsValid(FSteamID()), false},
        {"an application's game ID", U::IsGameIDValid(FSteamGameID(480)), true},
        {"game ID 0", U::IsGameIDValid(FSteamGameID()), false},
        {"published file 0", U::IsPublishedFileIDValid(FPublishedFileID()), false},
        {"published file 1", U::IsPublishedFileIDValid(FPublishedFileID(1)), true},
        {"ticket 0", U::IsSteamTicketHandleValid(FSteamTicketHandle()), false},
        {"ticket 1", U::IsSteamTicketHandleValid(FSteamTicketHandle(1)), true},
        {"UGC handle 0", U::IsUGCHandleValid(FSteamUGCHandle()), true},
        {"UGC handle of all bits", U::IsUGCHandleValid(FSteamUGCHandle(AllBits)), false},
        {"update handle 0", U::IsSteamInventoryUpdateHandleValid(FSteamInventoryUpdateHandle()), true},
        {"update handle of all bits", U::IsSteamInventoryUpdateHandleValid(FSteamInventoryUpdateHandle(AllBits)), false},
        {"a lobby", U::IsLobby(Lobby), true},
        {"a chat without the lobby flag", U::IsLobby(Chat), false},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(Case.bValid, Case.bExpected) << Case.Name;

    // The pin forms are separate functions, so they are checked apart from the plain ones, with
    // both answers covered.
    EXPECT_EQ(U::IsSteamIDValid_Exec(Individual), EQuillonValid::Valid);
    EXPECT_EQ(U::IsSteamIDValid_Exec(NoInstance), EQuillonValid::NotValid);
    EXPECT_EQ(U::IsGameIDValid_Exec(FSteamGameID()), EQuillonValid::NotValid);
    EXPECT_EQ(U::IsPublishedFileIDValid_Exec(FPublishedFileID(1)), EQuillonValid::Valid);
    EXPECT_EQ(U::IsSteamTicketHandleValid_Exec(FSteamTicketHandle()), EQuillonValid::NotValid);
    EXPECT_EQ(U::IsUGCHandleValid_Exec(FSteamUGCHandle(AllBits)), EQuillonValid::NotValid);
    EXPECT_EQ(U::IsSteamInventoryUpdateHandleValid_Exec(FSteamInventoryUpdateHandle(2)), EQuillonValid::Valid);
    EXPECT_EQ(U::GetAccountType(Chat), ESteamAccountType::Chat);
}

TEST(SteamUtilitiesTest, TimestampsAreSignedDecimalSecondsHeldToTheDateRange)
{
    struct FCase
    {
        const char* Text;
        FDateTime Date;
    };
    // Text without leading digits counts as 0 and gives the epoch, and trailing letters are
    // ignored. -86400 is one day before the epoch. Counts outside the date range stop at its ends,
    // whether the text overflows 64 bits or merely names their extremes.
    const FCase Cases[] = {
        {"0", FDateTime(1970, 1, 1)},
        {"", FDateTime(1970, 1, 1)},
        {"soon", FDateTime(1970, 1, 1)},
        {"  1000000000s", FDateTime(2001, 9, 9, 1, 46, 40)},
        {"-86400", FDateTime(1969, 12, 31)},
        {"0x10", FDateTime(1970, 1, 1)},  // decimal only: stops at the x
        {"99999999999999999999", FDateTime::MaxValue()},
        {"9223372036854775807", FDateTime::MaxValue()},
        {"-9223372036854775808", FDateTime::MinValue()},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(U::FromUnixTimestamp(Case.Text).GetTicks(), Case.Date.GetTicks()) << '"' << Case.Text << '"';
}

TEST(SteamUtilitiesTest, HexIsTwoUpperCaseDigitsAByteAndReadsBackFromEitherCase)
{
    struct FCase
    {
        const char* Text;
        std::vector<uint8> Bytes;
    };
    // With an odd number of digits the first one stands alone: "ABC" is 0A BC. A character that is
    // no hex digit counts as 0 and keeps its place, so "zz" is one zero byte and "1g2" splits into
    // 1 and g2, giving 01 02.
    const FCase Cases[] = {
        {"ABC", {0x0A, 0xBC}}, {"zz", {0x00}}, {"", {}}, {"0aFf", {0x0A, 0xFF}}, {"7", {0x07}}, {"1g2", {0x01, 0x02}},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(U::K2_HexToBytes(Case.Text), Case.Bytes) << Case.Text;
    EXPECT_EQ(U::K2_HexToString({0x0A, 0xBC, 0x00, 0xFF}), "0ABC00FF");
    EXPECT_EQ(U::K2_HexToString({}), "");
    // The accented letter and the 1 make one pair and so one byte; counted as three UTF-8 bytes
    // they would give two. The literal is split because the hex escape would otherwise swallow the
    // 1.
    EXPECT_EQ(U::K2_HexToBytes("\xC3\xA9" "1"), (std::vector<uint8>{0x01}));  // one character, not two bytes
}

TEST(SteamUtilitiesTest, BytesTravelThroughTextOneCharacterEach)
{
    // Every byte value is tried, because the upper half becomes characters that take two bytes in
    // UTF-8.
    std::vector<uint8> Every;
    for (int32 Byte = 0; Byte < 256; ++Byte)
        Every.push_back(static_cast<uint8>(Byte));
    const std::vector<std::vector<uint8>> Cases = {{0, 255}, {}, {0}, Every};
    for (const std::vector<uint8>& Bytes : Cases)
    {
        const FString Text = U::BP_BytesToString(Bytes);
        // The length is counted in characters: in UTF-8 bytes the text of all 256 values would be
        // longer than its input.
        EXPECT_EQ(Len16(Text), static_cast<int32>(Bytes.size()));
        EXPECT_EQ(U::BP_StringToBytes(Text), Bytes);
    }
    // Each byte b is stored as character b + 1, so byte 0 becomes U+0001 and the text holds no
    // terminator. The byte before 'a' becomes 'a'.
    EXPECT_EQ(U::BP_BytesToString({0, 'a' - 1}), "\x01" "a");
    EXPECT_EQ(U::BP_StringToBytes("b\xC4\x80"), (std::vector<uint8>{'a', 0xFF}));  // U+0100 is byte 255
}

TEST(SteamUtilitiesTest, EncryptStringIsTheMD5OfTheTextsEightBitForm)
{
    struct FCase
    {
        const char* Text;
        const char* Digest;
    };
    // Empty text gives an empty result and not the digest of zero bytes, so a caller can't count
    // on 32 characters.
    const FCase Cases[] = {
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"", ""},
        {"\xC3\xA9", "3406877694691ddd1dfb0aca54681407"},  // é hashed as the one byte E9
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(U::EncryptString(Case.Text), Case.Digest) << Case.Text;
}

TEST(SteamUtilitiesTest, FilesAreReadWholeAndReplacedOnlyWhenAsked)
{
    // The test seed and the address of Dir make a clash between runs unlikely. Naming Dir inside
    // its own initialiser works because just its address is taken.
    const std::filesystem::path Dir = std::filesystem::temp_directory_path() /
                                      ("quillon_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "_" + std::to_string(reinterpret_cast<uintptr_t>(&Dir)));
    std::filesystem::create_directories(Dir);
    const FString Path = (Dir / "save.bin").string();
    // The zero in the middle would cut the content short if the file were handled as a terminated
    // string.
    const std::vector<uint8> First = {1, 0, 2};
    const std::vector<uint8> Second = {9};

    // A missing file reads as empty, and so does a directory further down, so an empty result
    // alone doesn't tell a caller that the file exists.
    EXPECT_TRUE(U::ReadFileToBytes(Path).empty());
    EXPECT_TRUE(U::WriteBytesToFile(false, Path, First));
    EXPECT_EQ(U::ReadFileToBytes(Path), First);
    // A refused write must return false and also leave the old bytes, which the next read
    // confirms.
    EXPECT_FALSE(U::WriteBytesToFile(false, Path, Second));
    EXPECT_EQ(U::ReadFileToBytes(Path), First);
    // The replacement is shorter than the old content, so bytes left over from the first write
    // would show.
    EXPECT_TRUE(U::WriteBytesToFile(true, Path, Second));
    EXPECT_EQ(U::ReadFileToBytes(Path), Second);
    // Permission to overwrite doesn't extend to creating the missing parent directory.
    EXPECT_FALSE(U::WriteBytesToFile(true, (Dir / "missing" / "x.bin").string(), First));
    EXPECT_TRUE(U::ReadFileToBytes(Dir.string()).empty());  // a directory is no file
    // The checks above are of the kind that carries on after a failure, so the clean-up is still
    // reached.
    std::filesystem::remove_all(Dir);
}

class SteamUtilitiesEngineTest : public FQuillonTest
{
protected:
    void TearDown() override
    {
        // The configuration is shared by the whole process, so a loopback address left behind
        // would leak into later tests. It is put back before the base class takes the fixture
        // down.
        GConfig->SetString(FQuillonPublicIpService::Section, FQuillonPublicIpService::Key,
                           FQuillonPublicIpService::DefaultUrl, GEngineIni);
        FQuillonTest::TearDown();
    }

    // Must be called before the lookup it is meant to affect. It writes the same section and key
    // that TearDown restores.
    void UsePublicIpService(const FString& Url)
    {
        GConfig->SetString(FQuillonPublicIpService::Section, FQuillonPublicIpService::Key, Url, GEngineIni);
    }
};

TEST_F(SteamUtilitiesEngineTest, PlayerStatesGiveTheirNetIdAsANumber)
{
    // A null player is answered with 0, the same value as an ID that isn't a number.
    EXPECT_EQ(U::GetSteamIdFromPlayerState(nullptr), 0);
    APlayerState* Player = World->SpawnActor<APlayerState>();
    ASSERT_NE(Player, nullptr);
    Player->SetUniqueId(FUniqueNetIdRepl(FName("Steam"), "76561197960287930"));
    EXPECT_EQ(U::GetSteamIdFromPlayerState(Player), 76561197960287930ll);
    // "Player-1" has no leading digits, so the answer falls back to 0 and the previous number
    // isn't kept.
    Player->SetUniqueId(FUniqueNetIdRepl(FName("Null"), "Player-1"));
    EXPECT_EQ(U::GetSteamIdFromPlayerState(Player), 0);
}

TEST_F(SteamUtilitiesEngineTest, EngineAndSteamReportThemselves)
{
    EXPECT_TRUE(U::GetGameEngineInitialized());
    EXPECT_TRUE(U::IsSteamAvailable());
    // The answer changes at once, without a restart, so it isn't remembered from the first call.
    Sim.SetAvailable(false);
    EXPECT_FALSE(U::IsSteamAvailable());
}

TEST_F(SteamUtilitiesEngineTest, AGameServerCountsAsInitialisedOnceLoggedOnWithBothInterfaces)
{
    EXPECT_FALSE(U::IsSteamServerInitialized());  // no game server in this process
    Sim.SetGameServer(true);
    EXPECT_FALSE(U::IsSteamServerInitialized());  // not logged on yet
    Sim.EditState([](FSteamSimState& State) { State.GameServer.bLoggedOn = true; });
    EXPECT_TRUE(U::IsSteamServerInitialized());
    // Each interface is removed on its own while the server is logged on, and restored before the
    // next turn. Otherwise the second round would fail because of the first and prove nothing.
    for (const ESteamSimInterface Missing : {ESteamSimInterface::GameServerUtils, ESteamSimInterface::GameServer})
    {
        Sim.SetInterfaceEnabled(Missing, false);
        EXPECT_FALSE(U::IsSteamServerInitialized()) << static_cast<int>(Missing);
        Sim.SetInterfaceEnabled(Missing, true);
    }
}

TEST_F(SteamUtilitiesEngineTest, ThePublicIpIsTheEchoServicesBodyWhateverItsStatus)
{
    FLoopbackHttpServer Server;
    UsePublicIpService(Server.Url("/ip"));
    // The error status is there on purpose: the body is handed over for 503 just as for 200, so a
    // caller may receive text that is no address.
    const std::pair<int, const char*> Replies[] = {{200, "203.0.113.7"}, {503, "busy"}};
    for (const auto& [Status, Body] : Replies)
    {
        Server.SetReply(Status, Body);
        // A new recorder for each reply keeps the wait from ending at once on the previous answer.
        TScriptRecorder<const FString&> Heard;
        U::GetPublicIp(Heard.Bind<FOnHTTPResponse>());
        // Stops the test if no reply came, because the following lines read the first record.
        ASSERT_TRUE(WaitUntil([&] { return !Heard.Heard.empty(); })) << Status;
        EXPECT_EQ(Heard.LastData(), Body);
        EXPECT_EQ(Heard.Heard[0].Thread, "GameThread");
    }
    const std::vector<FSeenRequest> Seen = Server.Seen();
    // The count must hold before the first request is indexed.
    ASSERT_EQ(Seen.size(), 2u);
    EXPECT_EQ(Seen[0].Method + " " + Seen[0].Target, "GET /ip");
    EXPECT_EQ(Seen[0].Header("User-Agent"), "X-Quillon/1.0");
    EXPECT_EQ(Seen[0].Header("Content-Type"), "text/html");
}

TEST_F(SteamUtilitiesEngineTest, WithoutAReplyThePublicIpCallbackIsNeverCalled)
{
    FString Refused;
    {
        FLoopbackHttpServer Gone;  // a port that nothing listens on once the server stops
        // The address is taken while the server lives and used after the inner scope has destroyed
        // it, so the connection is refused.
        Refused = Gone.Url("/ip");
    }
    UsePublicIpService(Refused);
    TScriptRecorder<const FString&> Heard;
    U::GetPublicIp(Heard.Bind<FOnHTTPResponse>());
    // A refused loopback connection ends within milliseconds; a second leaves its completion time to run.
    EXPECT_FALSE(WaitUntil([&] { return !Heard.Heard.empty(); }, 1.0));
}
}

namespace
{
TEST_F(SteamUtilitiesEngineTest, AServerFilterLivesInsideItsWorldContextAndIsRooted)
{
    // Without a world context no filter is made, since there would be nothing to serve as its
    // outer.
    EXPECT_EQ(U::ConstructServerFilter(nullptr), nullptr);
    UServerFilter* Filter = U::ConstructServerFilter(World);
    ASSERT_NE(Filter, nullptr);
    EXPECT_EQ(Filter->GetOuter(), World);
    // A weak pointer doesn't keep the object alive, so surviving the collection shows that
    // something else does: the root set.
    const TWeakObjectPtr<UServerFilter> Weak(Filter);
    CollectGarbage();
    EXPECT_TRUE(Weak.IsValid());
    // The filter stays rooted until someone releases it. Without this line it would outlast the
    // test with the world as its outer.
    Filter->RemoveFromRoot();
}

class SteamUtilitiesOnlineTest : public FQuillonTest
{
protected:
    void SetUp() override
    {
        FQuillonTest::SetUp();
        StandIn = FOnlineSubsystemStandIn::GetDefault();
        ASSERT_NE(StandIn, nullptr);
    }

    FOnlineSubsystemStandIn* StandIn = nullptr;
};

TEST_F(SteamUtilitiesOnlineTest, PingDataComesFromTheOnlineSubsystemsFacility)
{
    FOnlinePingStandIn& Ping = StandIn->GetPing();
    Ping.SetHostPingData("fra=12+1,ams=20+2");
    Ping.SetPingEstimate("sea=80+4", 87);
    Ping.SetRecalculatingPing(true);
    Ping.SetUsingP2PRelays(true);
    EXPECT_EQ(U::GetHostPingData().HostString, "fra=12+1,ams=20+2");
    EXPECT_EQ(U::GetPingFromHostData(FHostPingData{"sea=80+4"}), 87);
    EXPECT_EQ(U::GetPingFromHostData(FHostPingData{"unknown"}), -1);  // the facility's own answer
    EXPECT_TRUE(U::IsRecalculatingPing());
    EXPECT_TRUE(U::IsUsingP2PRelays());

    // With the facility absent the answers are an empty string, 0 and false. That 0 differs from
    // the -1 the facility gives for host data it doesn't know.
    StandIn->SetPingAbsent(true);
    EXPECT_EQ(U::GetHostPingData().HostString, "");
    EXPECT_EQ(U::GetPingFromHostData(FHostPingData{"sea=80+4"}), 0);
    EXPECT_FALSE(U::IsRecalculatingPing());
    EXPECT_FALSE(U::IsUsingP2PRelays());
}

TEST_F(SteamUtilitiesOnlineTest, APlayerIsInTheGameSessionTheyHost)
{
    // Local player 0 needs an identity first, because the session is looked up together with the
    // player's ID.
    StandIn->GetIdentity().SetPlayer(0, FUniqueNetIdRepl(FName("Null"), "host-0"), "Host");
    EXPECT_FALSE(U::K2_IsPlayerInSession(0));  // no session yet
    ASSERT_TRUE(StandIn->GetSessionInterface()->CreateSession(0, NAME_GameSession, FOnlineSessionSettings()));
    // Creating the session may finish in a later frame, so the membership is asked after two.
    TickFrames(2);
    EXPECT_TRUE(U::K2_IsPlayerInSession(0));
    EXPECT_FALSE(U::K2_IsPlayerInSession(1));  // no such local player

    StandIn->SetIdentityInterfaceAbsent(true);
    EXPECT_FALSE(U::K2_IsPlayerInSession(0));
    // Identity is restored before the session interface goes, so the last answer can be blamed on
    // the missing sessions alone.
    StandIn->SetIdentityInterfaceAbsent(false);
    StandIn->SetSessionInterfaceAbsent(true);
    EXPECT_FALSE(U::K2_IsPlayerInSession(0));
}

TEST(SteamUtilitiesSessionTest, SettingsAreMadeAndReadByTheirValueType)
{
    const FSteamSessionSetting Text = U::MakeString("arena");
    const FSteamSessionSetting Number = U::MakeInteger(-7);
    const FSteamSessionSetting Flag{"LAN", true};
    // The make functions take just a value, so the key stays empty until the caller sets it.
    EXPECT_EQ(Text.Key, "");
    EXPECT_EQ(U::GetType(Text), ESteamAttributeType::STRING);
    EXPECT_EQ(U::GetType(Number), ESteamAttributeType::INTEGER);
    // A boolean is neither text nor integer and is reported as not set, although the setting does
    // hold a value.
    EXPECT_EQ(U::GetType(Flag), ESteamAttributeType::NOT_SET);

    struct FCase
    {
        FSteamSessionSetting Setting;
        bool bString;
        bool bInteger;
    };
    const FCase Cases[] = {{{"MAP", FString("arena")}, true, false}, {{"LEVEL", 3}, false, true}, {Flag, false, false}};
    for (const FCase& Case : Cases)
    {
        // On a type mismatch the key is cleared but the value is left alone. For LEVEL = 3,
        // reading a string returns false with an empty key and "kept", while reading an integer
        // returns true with LEVEL and 3.
        FString Key = "stale";
        FString Out = "kept";
        EXPECT_EQ(U::GetString(Case.Setting, Key, Out), Case.bString) << Case.Setting.Key;
        EXPECT_EQ(Key, Case.bString ? Case.Setting.Key : FString()) << Case.Setting.Key;
        EXPECT_EQ(Out, Case.bString ? FString("arena") : FString("kept")) << Case.Setting.Key;
        int32 Integer = 99;
        // GetString has just overwritten the key, so it is made stale again before the integer
        // read.
        Key = "stale";
        EXPECT_EQ(U::GetInteger(Case.Setting, Key, Integer), Case.bInteger) << Case.Setting.Key;
        EXPECT_EQ(Key, Case.bInteger ? Case.Setting.Key : FString()) << Case.Setting.Key;
        EXPECT_EQ(Integer, Case.bInteger ? 3 : 99) << Case.Setting.Key;
    }

    const FSteamSessionSearchSetting Search = U::MakeSearchString("arena");
    // The text form takes no operator and yields 0, while the integer form below passes on the one
    // it is given.
    EXPECT_EQ(Search.ComparisonOp, 0);
    EXPECT_EQ(Search.Value, FSteamSessionValue(FString("arena")));
    const FSteamSessionSearchSetting Above = U::MakeSearchInteger(EOnlineComparisonOp::GreaterThan, 5);
    EXPECT_EQ(Above.ComparisonOp, EOnlineComparisonOp::GreaterThan);
    EXPECT_EQ(Above.Value, FSteamSessionValue(5));
}
}
