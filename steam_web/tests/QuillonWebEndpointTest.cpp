// What a row makes of its arguments: counts of arrays, enums, fields from a builder, and an
// interface chosen when the request is built.
#include "QuillonWebEndpoint.h"
#include "QuillonWebTestFixture.h"
#include "json/JsonObject.h"
#include <gtest/gtest.h>

namespace
{
// The enumerators count up from 0, so Private is 0 and TypeInvisible is 3. The expected queries
// contain these numbers, and reordering the list would break them.
enum class ETestLobbyType : uint8
{
    Private,
    FriendsOnly,
    TypePublic,
    TypeInvisible,
};

// Passed whole as the argument for a JsonBuilt field; the function below turns it into the JSON
// that is sent.
struct FTestItemChange
{
    FString ItemId;
    int32 Value = 0;
};

// One change sent as a one-element array of objects.
FJsonValuePtr ToQuillonWebJson(const FTestItemChange& Change)
{
    // The fields are written in the order they are set, and the expected queries rely on itemid
    // coming before value.
    auto Item = std::make_shared<FJsonObject>();
    Item->SetStringField("itemid", Change.ItemId);
    Item->SetNumberField("value", Change.Value);
    return FJsonValue::MakeArray({FJsonValue::MakeObject(Item)});
}

// Read by TestInterface on each call, so a test can switch the interface between two sends. It
// must be put back to false afterwards, because it outlives the test.
bool bTestSandbox = false;
const char* TestInterface() { return bTestSandbox ? "ITestSandbox" : "ITestLive"; }

using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

// clang-format off
constexpr auto CountBefore = QuillonWebEndpoint("ITest", "Counts", 1, Get, Partner, Sent, "",
    Int("appid"), CountOf("itemcount", "itemid"), Text("language"), IntList("itemid"));
// Both counts stand ahead of both arrays, so a count has to find its array by name; taking the
// next array in line would give usertagcount the wrong one.
constexpr auto TwoCounts = QuillonWebEndpoint("ITest", "Counts", 1, Get, Partner, NotSent, "",
    CountOf("tagcount", "tag"), CountOf("usertagcount", "usertag"), TextList("tag"), TextList("usertag"));
constexpr auto CountAfter = QuillonWebEndpoint("ITest", "Counts", 1, Get, Partner, NotSent, "",
    Bytes("details"), CountOf("n", "details"));
constexpr auto Lobby = QuillonWebEndpoint("ITest", "CreateLobby", 1, Post, Partner, Sent, "",
    Int("appid"), EnumNumber("lobby_type"), Text("lobby_name"));
// steamid and updates share a single input_json parameter, which follows the plain appid pair.
constexpr auto Built = QuillonWebEndpoint("ITest", "ModifyItems", 1, Post, Partner, Sent, "",
    Int("appid"), JsonText("steamid"), JsonBuilt("updates"));
// Holds the address of the function rather than its result, so a constexpr row can still name an
// interface that is decided at run time.
constexpr auto Chosen = QuillonWebEndpoint(&TestInterface, "Refund", 2, Post, Partner, Sent, "", Text("orderid"));
// clang-format on
}

TEST(QuillonWebEndpoint, RowsTheFormsCannotSayAlone)
{
    using Strings = std::vector<FString>;
    // A count takes no argument of its own: CountBefore has four fields but is given three values,
    // and {11, 12} yields itemcount=2. Bytes are counted to the end, so 'h', 'i', 0 gives n=3.
    // Empty text drops out, yet an enum of 0 and a built field are sent regardless: with an empty
    // steamid, updates is the only field left in the JSON.
    const FQueryCase Cases[] = {
        {"a count stands where its row puts it, before the array it counts", "K",
         [](auto& Q) { QuillonWeb::AddParams<CountBefore>(Q, 480, FString("en"), std::vector<int32>{11, 12}); },
         "?key=K&appid=480&itemcount=2&language=en&itemid[0]=11&itemid[1]=12"},
        {"an empty array counts 0 and sends no element", "K",
         [](auto& Q) { QuillonWeb::AddParams<CountBefore>(Q, 480, FString(), std::vector<int32>{}); },
         "?key=K&appid=480&itemcount=0"},
        {"each count counts its own array; empty elements count", "",
         [](auto& Q) { QuillonWeb::AddParams<TwoCounts>(Q, Strings{"a b", ""}, Strings{}); },
         "?tagcount=2&usertagcount=0&tag[0]=a%20b&tag[1]="},
        {"a count may follow its array", "",
         [](auto& Q) { QuillonWeb::AddParams<CountAfter>(Q, std::vector<uint8>{'h', 'i', 0}); }, "?details=hi%00&n=3"},
        {"an enum is sent as its value", "K",
         [](auto& Q) { QuillonWeb::AddParams<Lobby>(Q, 480, ETestLobbyType::TypeInvisible, FString("x")); },
         "?key=K&appid=480&lobby_type=3&lobby_name=x"},
        {"an enum of value 0 is still sent", "",
         [](auto& Q) { QuillonWeb::AddParams<Lobby>(Q, 1, ETestLobbyType::Private, FString()); }, "?appid=1&lobby_type=0"},
        {"a built field takes its place among the JSON fields", "K",
         [](auto& Q) { QuillonWeb::AddParams<Built>(Q, 480, FString("7"), FTestItemChange{"99", 3}); },
         "?key=K&appid=480&input_json="
         "%7B%22steamid%22%3A%227%22%2C%22updates%22%3A%5B%7B%22itemid%22%3A%2299%22%2C%22value%22%3A3%7D%5D%7D"},
        {"a built field is set even alone", "",
         [](auto& Q) { QuillonWeb::AddParams<Built>(Q, 1, FString(), FTestItemChange{"", 0}); },
         "?appid=1&input_json=%7B%22updates%22%3A%5B%7B%22itemid%22%3A%22%22%2C%22value%22%3A0%7D%5D%7D"},
    };
    ExpectQueries(Cases);
}

using FQuillonWebEndpointTest = FQuillonWebTest;

TEST_F(FQuillonWebEndpointTest, AChosenInterfaceIsTheOneNamedWhenTheRequestIsBuilt)
{
    bTestSandbox = true;
    SendWebRequest<Chosen>(BaseSubsystem(), ReplyCallback(), FString("K"), FString("1"));
    // Switched back before anything is waited for. The first request must still go to
    // ITestSandbox, which shows that the name is fixed by the send call and not looked up again
    // when the reply is handled.
    bTestSandbox = false;
    SendWebRequest<Chosen>(BaseSubsystem(), ReplyCallback(), FString("K"), FString("2"));
    ASSERT_TRUE(WaitForReplies(2));
    const std::vector<FSeenWebRequest> Seen = Partner.Seen();
    ASSERT_EQ(Seen.size(), 2u);
    // The path is compared without its query. A POST carries its parameters in the body, so find
    // returns npos here and substr keeps the whole target.
    EXPECT_EQ(Seen[0].Target.substr(0, Seen[0].Target.find('?')), "/ITestSandbox/Refund/v2/");
    EXPECT_EQ(Seen[1].Target.substr(0, Seen[1].Target.find('?')), "/ITestLive/Refund/v2/");
}
