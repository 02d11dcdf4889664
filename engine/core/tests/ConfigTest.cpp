/*
 * Pins down how the configuration store parses, merges and reads ini text. Most tests load text
 * into the shared GConfig under one test name through the fixture, then read it back with typed
 * getters; others use a local FConfigFile to check key order and stored values directly. Loads
 * within a test build on each other, so the order of the steps matters. Clearing before and after
 * each test keeps entries from leaking into the next.
 */
#include "core/Config.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{
const FString TestIni = "ConfigTest";

class ConfigTest : public testing::Test
{
protected:
    void SetUp() override { GConfig->Clear(TestIni); }
    void TearDown() override { GConfig->Clear(TestIni); }

    static bool Load(const FString& Text) { return GConfig->LoadText(TestIni, Text); }
    static FString ReadString(const FString& Section, const FString& Key)
    {
        // A marker that the tests never store, so a missing key can be told from one with an empty
        // value.
        FString Out = "<absent>";
        GConfig->GetString(Section, Key, Out, TestIni);
        return Out;
    }
    static std::vector<FString> ReadArray(const FString& Section, const FString& Key)
    {
        std::vector<FString> Out;
        GConfig->GetArray(Section, Key, Out, TestIni);
        return Out;
    }
};
}

TEST_F(ConfigTest, MissingKeysLeaveDefaultsAndReportNotFound)
{
    ASSERT_TRUE(Load("[OnlineSubsystem]\nPollingIntervalInMs=20\n"));
    int32 Port = 7777;
    bool bEnabled = false;
    // The loaded text has no URL section, the next read names another missing section, and the
    // third names an ini that was never loaded: all three must fail without touching the caller's
    // value.
    EXPECT_FALSE(GConfig->GetInt("URL", "Port", Port, TestIni));
    EXPECT_FALSE(GConfig->GetBool("OnlineSubsystemSteam", "bEnabled", bEnabled, TestIni));
    EXPECT_FALSE(GConfig->GetInt("OnlineSubsystem", "MaxParallelTasks", Port, "NoSuchIni"));
    EXPECT_EQ(Port, 7777);
    EXPECT_FALSE(bEnabled);
    int32 Interval = 0;
    EXPECT_TRUE(GConfig->GetInt("OnlineSubsystem", "PollingIntervalInMs", Interval, TestIni));
    EXPECT_EQ(Interval, 20);
}

TEST_F(ConfigTest, SectionsAndKeysMatchIgnoringCase)
{
    ASSERT_TRUE(Load("[onlinesubsystemsteam]\nSteamAppId=480\n"));
    int32 AppId = 0;
    EXPECT_TRUE(GConfig->GetInt("OnlineSubsystemSteam", "STEAMAPPID", AppId, TestIni));
    EXPECT_EQ(AppId, 480);
    // This load merges into the section made above, under different capitals. Reading 570 rather
    // than 480 shows that both spellings reach the same entry.
    ASSERT_TRUE(Load("[OnlineSubsystemSteam]\nsteamappid=570\n"));
    EXPECT_TRUE(GConfig->GetInt("ONLINESUBSYSTEMSTEAM", "SteamAppId", AppId, TestIni));
    EXPECT_EQ(AppId, 570);
}

TEST_F(ConfigTest, TypedReadsParseOrLeaveOutUntouched)
{
    ASSERT_TRUE(Load("[S]\nT1=True\nT2=YES\nT3=on\nT4=1\nF1=false\nF2=No\nF3=OFF\nF4=0\n"
                     "Bad1=2\nBad2=maybe\nEmpty=\nInt=-12\nIntBad=12abc\nFrac=1.5\nFloatBad=1.5x\nHuge=99999999999\n"));
    struct FCase
    {
        const char* Key;
        bool bFound;
        bool bValue;
    };
    const FCase Bools[] = {{"T1", true, true}, {"T2", true, true}, {"T3", true, true}, {"T4", true, true},
        {"F1", true, false}, {"F2", true, false}, {"F3", true, false}, {"F4", true, false},
        {"Bad1", false, false}, {"Bad2", false, false}, {"Empty", false, false}};
    for (const FCase& Case : Bools)
    {
        // Starting from both values tells an untouched output from one that was overwritten: a
        // failed read that wrote false would go unnoticed if the start were false alone.
        for (const bool bStart : {false, true})
        {
            bool bOut = bStart;
            EXPECT_EQ(GConfig->GetBool("S", Case.Key, bOut, TestIni), Case.bFound) << Case.Key;
            EXPECT_EQ(bOut, Case.bFound ? Case.bValue : bStart) << Case.Key;
        }
    }
    int32 Int = 5;
    EXPECT_TRUE(GConfig->GetInt("S", "Int", Int, TestIni));
    EXPECT_EQ(Int, -12);
    for (const char* Key : {"IntBad", "Frac", "Empty", "Huge"})
        EXPECT_FALSE(GConfig->GetInt("S", Key, Int, TestIni)) << Key;
    // Still -12 from the successful read, so none of the four failures wrote a partial result such
    // as 12 from "12abc".
    EXPECT_EQ(Int, -12);
    float Float = 9.f;
    EXPECT_FALSE(GConfig->GetFloat("S", "FloatBad", Float, TestIni));
    EXPECT_EQ(Float, 9.f);
    EXPECT_TRUE(GConfig->GetFloat("S", "Frac", Float, TestIni));
    // Exact comparison works because 1.5 has an exact binary form.
    EXPECT_EQ(Float, 1.5f);
    double Double = 0.0;
    EXPECT_TRUE(GConfig->GetDouble("S", "Int", Double, TestIni));
    EXPECT_EQ(Double, -12.0);
    // An empty value counts as present for a string read, though the boolean and integer reads
    // above reject it.
    EXPECT_EQ(ReadString("S", "Empty"), "");
}

TEST_F(ConfigTest, ArrayOperationsAppendRemoveAndClear)
{
    ASSERT_TRUE(Load("[Arrays]\n+Values=a\n+Values=b\n+Values=a\n+Values=c\n-Values=b\n"));
    // The second "+Values=a" adds nothing because the value is already there, and "-Values=b"
    // removes b, which leaves a and c.
    EXPECT_EQ(ReadArray("Arrays", "Values"), (std::vector<FString>{"a", "c"}));
    // Reading a multi-valued key as a single string gives its first value.
    EXPECT_EQ(ReadString("Arrays", "Values"), "a");
    ASSERT_TRUE(Load("[Arrays]\n+Values=d\n"));  // merges over what is there
    EXPECT_EQ(ReadArray("Arrays", "Values"), (std::vector<FString>{"a", "c", "d"}));
    // A plain assignment replaces the whole array, where a plus adds to it.
    ASSERT_TRUE(Load("[Arrays]\nValues=only\n"));
    EXPECT_EQ(ReadArray("Arrays", "Values"), (std::vector<FString>{"only"}));
    ASSERT_TRUE(Load("[Arrays]\n!Values\n"));
    std::vector<FString> Out{"untouched"};
    // A cleared key reads as not found, and the output array keeps its old content instead of
    // being emptied.
    EXPECT_FALSE(GConfig->GetArray("Arrays", "Values", Out, TestIni));
    EXPECT_EQ(Out, (std::vector<FString>{"untouched"}));
    // Removing the last value removes the key too, so it reads as absent rather than empty.
    ASSERT_TRUE(Load("[Arrays]\n+Last=x\n-Last=x\n"));
    EXPECT_EQ(ReadString("Arrays", "Last"), "<absent>");
}

TEST_F(ConfigTest, CommentsQuotesAndWhiteSpace)
{
    // The text starts with a UTF-8 byte order mark and uses CRLF line ends; neither may end up in
    // a name or value. White space inside the section brackets is dropped as well.
    ASSERT_TRUE(Load("\xEF\xBB\xBF; leading comment\r\n# another\r\n  [ URL ]  ; trailing comment\r\n"
                     "  Port  =  7778  \r\nName = \"quoted \\\"value\\\" \"\r\nColour=#FF0000 ; kept\r\n\r\n"));
    EXPECT_EQ(ReadString("URL", "Port"), "7778");
    // The quotes are stripped and the escaped ones kept, while the space before the closing quote
    // survives because it was quoted.
    EXPECT_EQ(ReadString("URL", "Name"), "quoted \"value\" ");
    EXPECT_EQ(ReadString("URL", "Colour"), "#FF0000 ; kept");  // only whole lines are comments
}

TEST_F(ConfigTest, MalformedTextIsRejectedAndMergesNothing)
{
    ASSERT_TRUE(Load("[S]\nKey=original\n"));
    // In each text a change to Key comes before or on the bad line, so a parser that merged as it
    // went would leave "changed" behind.
    const char* Malformed[] = {
        "Key=changed\n",                  // a key outside any section
        "[S]\nKey=changed\nJunkLine\n",   // neither key nor section
        "[S]\nKey=changed\n[Unclosed\n",
        "[S]\nKey=changed\n=NoKey\n",
        "[S]\nKey=changed\n[]\n",
        "[S]\nKey=changed\n[T] junk\n",
        "[S]\nKey=changed\n+\n",
    };
    for (const char* Text : Malformed)
    {
        EXPECT_FALSE(Load(Text)) << Text;
        EXPECT_EQ(ReadString("S", "Key"), "original") << Text;
    }
}

TEST_F(ConfigTest, SetStringAndKeysKeepFirstSpelling)
{
    ASSERT_TRUE(Load("[/Script/QuillonWeb.QuillonWebSettings]\nAsyncTaskTimeout=2.0\nbDevMode=False\n"));
    // Both names differ in case from the loaded ones, yet the existing entry must be updated, as
    // the read of "3.0" confirms.
    GConfig->SetString("/script/quillonweb.quillonwebsettings", "ASYNCTASKTIMEOUT", "3.0", TestIni);
    GConfig->SetString("/Script/QuillonWeb.QuillonWebSettings", "Key", "abc", TestIni);
    EXPECT_EQ(ReadString("/Script/QuillonWeb.QuillonWebSettings", "AsyncTaskTimeout"), "3.0");

    FConfigFile File;
    ASSERT_TRUE(File.Combine("[Section]\nFirst=1\nsecond=2\nFIRST=3\n"));
    EXPECT_TRUE(File.HasSection("SECTION"));
    // FIRST=3 replaces the value of First but keeps its original spelling and its place ahead of
    // second.
    EXPECT_EQ(File.GetKeys("section"), (std::vector<FString>{"First", "second"}));
    ASSERT_NE(File.Find("Section", "first"), nullptr);
    EXPECT_EQ(*File.Find("Section", "first"), (std::vector<FString>{"3"}));
    EXPECT_EQ(File.Find("Section", "third"), nullptr);
}

TEST_F(ConfigTest, AWideSectionKeepsItsKeysInOrderThroughRemovalsAndReturns)
{
    // Large enough that a full scan of the section for each key would make the test noticeably
    // slow.
    constexpr int32 NumKeys = 50000;
    FString Text = "[Wide]\n";
    for (int32 Index = 0; Index < NumKeys; ++Index)
        Text += "Key" + std::to_string(Index) + "=" + std::to_string(Index) + "\n";
    FConfigFile File;
    ASSERT_TRUE(File.Combine(Text));
    // KEY7 changes in place, Key3 is cleared and later re-added, and Key5 loses its one value and
    // disappears. Key9 stays, since "other" is not its value, and clearing an absent key is no
    // error.
    ASSERT_TRUE(File.Combine("[wide]\nKEY7=seven\n!Key3\n-Key5=5\n-Key9=other\n+key3=back\n!Absent\n"));
    std::vector<FString> Expected;
    for (int32 Index = 0; Index < NumKeys; ++Index)
        if (Index != 3 && Index != 5)
            Expected.push_back("Key" + std::to_string(Index));
    Expected.push_back("key3");  // cleared, then added again under its new spelling at the end
    EXPECT_EQ(File.GetKeys("Wide"), Expected);
    EXPECT_EQ(*File.Find("Wide", "key7"), (std::vector<FString>{"seven"}));
    EXPECT_EQ(*File.Find("Wide", "Key9"), (std::vector<FString>{"9"}));
    EXPECT_EQ(*File.Find("Wide", "KEY3"), (std::vector<FString>{"back"}));
    EXPECT_EQ(File.Find("Wide", "Key5"), nullptr);
    EXPECT_EQ(*File.Find("Wide", "Key49999"), (std::vector<FString>{"49999"}));
}

TEST_F(ConfigTest, LoadFileReadsAFileAndRefusesAMissingOne)
{
    const std::filesystem::path Dir = std::filesystem::temp_directory_path();
    // The process id keeps test runs going on at the same time from sharing a file.
    const std::filesystem::path Path = Dir / ("velmor_config_test_" + std::to_string(::getpid()) + ".ini");
    {
        std::ofstream Out(Path);
        Out << "[OnlineSubsystemSteam]\nbEnabled=true\n";
    }
    EXPECT_TRUE(GConfig->LoadFile(TestIni, Path.string()));
    bool bEnabled = false;
    EXPECT_TRUE(GConfig->GetBool("OnlineSubsystemSteam", "bEnabled", bEnabled, TestIni));
    EXPECT_TRUE(bEnabled);
    std::filesystem::remove(Path);
    EXPECT_FALSE(GConfig->LoadFile(TestIni, Path.string()));
    // A directory exists but is not a readable file, so it must be refused like a missing path.
    EXPECT_FALSE(GConfig->LoadFile(TestIni, Dir.string()));
    EXPECT_EQ(GEngineIni, "Engine");
}
