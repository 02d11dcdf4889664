// How parameters are written into a request's query.
#include "QuillonWebQuery.h"
#include "QuillonWebTestFixture.h"
#include "json/JsonSerializer.h"
#include <gtest/gtest.h>

TEST(QuillonWebQuery, ValueForms)
{
    // An empty key writes no key pair, and the first pair written takes the question mark. Names
    // keep their brackets while values are escaped. A comma list opens with a comma, so {1, 2}
    // becomes %2C1%2C2. Text is encoded as UTF-8, giving two escapes for C3 A9, whereas AddBytes
    // escapes each byte by itself, so 0xE9 is just %E9. The 64-bit id matters because a double
    // would round 76561197960287930 to 76561197960287936.
    const FQueryCase Cases[] = {
        {"key and int", "ABC", [](auto& Q) { Q.AddInt("appid", 480); }, "?key=ABC&appid=480"},
        {"int without a key", "", [](auto& Q) { Q.AddInt("appid", 480); }, "?appid=480"},
        {"negative int", "", [](auto& Q) { Q.AddInt("n", -7); }, "?n=-7"},
        {"the key is encoded", "a&b", [](auto& Q) {}, "?key=a%26b"},
        {"text with a space", "K", [](auto& Q) { Q.AddString("filter", "a b"); }, "?key=K&filter=a%20b"},
        {"text cannot add or change a pair", "K", [](auto& Q) { Q.AddString("filter", "x&key=y"); },
         "?key=K&filter=x%26key%3Dy"},
        {"text keeps unreserved characters and encodes UTF-8", "", [](auto& Q) { Q.AddString("t", "A-z_0.9~\xC3\xA9/"); },
         "?t=A-z_0.9~%C3%A9%2F"},
        {"empty text is left out", "K", [](auto& Q) { Q.AddString("filter", ""); }, "?key=K"},
        {"an empty name adds nothing", "K", [](auto& Q) { Q.AddInt("", 1); Q.AddBool("", true); Q.AddString("", "v"); }, "?key=K"},
        {"bool", "K", [](auto& Q) { Q.AddBool("x", false); Q.AddBool("y", true); }, "?key=K&x=false&y=true"},
        {"int list after a key", "K", [](auto& Q) { Q.AddIntList("ids", {5, 7}); }, "?key=K&ids[0]=5&ids[1]=7"},
        {"int list on an empty query", "", [](auto& Q) { Q.AddIntList("ids", {5, 7}); }, "?ids[0]=5&ids[1]=7"},
        {"empty int list", "K", [](auto& Q) { Q.AddIntList("ids", {}); }, "?key=K"},
        {"text list keeps empty elements", "", [](auto& Q) { Q.AddStringList("n", {"a b", ""}); }, "?n[0]=a%20b&n[1]="},
        {"comma list of ints", "", [](auto& Q) { Q.AddCommaList("c", std::vector<int32>{1, 2}); }, "?c=%2C1%2C2"},
        {"comma list of text", "", [](auto& Q) { Q.AddCommaList("c", std::vector<FString>{"a", "b c"}); }, "?c=%2Ca%2Cb%20c"},
        {"empty comma list", "K", [](auto& Q) { Q.AddCommaList("c", std::vector<int32>{}); }, "?key=K"},
        {"bytes travel as themselves, zero included", "", [](auto& Q) { Q.AddBytes("b", {0x41, 0x00, 0x42}); }, "?b=A%00B"},
        {"a high byte is one escaped byte", "", [](auto& Q) { Q.AddBytes("b", {0xE9, 0xFF, 0x80}); }, "?b=%E9%FF%80"},
        {"a lone zero byte is still a value", "", [](auto& Q) { Q.AddBytes("b", {0x00}); }, "?b=%00"},
        {"reserved bytes are escaped", "", [](auto& Q) { Q.AddBytes("b", {'&', '=', ' ', '~'}); }, "?b=%26%3D%20~"},
        {"empty bytes", "K", [](auto& Q) { Q.AddBytes("b", {}); }, "?key=K"},
        {"one JSON number after the key", "K", [](auto& Q) { Q.AddJsonNumber("appid", 480); },
         "?key=K&input_json=%7B%22appid%22%3A480%7D"},
        {"JSON fields keep their order; empty JSON text is left out", "",
         [](auto& Q) {
             // The fields are expected in the order of these calls, not sorted by name: b, s, l,
             // none.
             Q.AddJsonBool("b", true);
             // Empty text is dropped from the JSON just as it is from plain pairs.
             Q.AddJsonString("empty", "");
             Q.AddJsonString("s", "x y");
             // Inside a list an empty element stays, since dropping it would shift the ones after
             // it.
             Q.AddJsonStringList("l", {"", "z"});
             // Unlike AddIntList, which writes nothing for an empty list, the JSON form keeps the
             // field as an empty array.
             Q.AddJsonStringList("none", {});
         },
         "?input_json=" "%7B%22b%22%3Atrue%2C%22s%22%3A%22x%20y%22%2C%22l%22%3A%5B%22%22%2C%22z%22%5D%2C%22none%22%3A%5B%5D%7D"},
        {"a JSON id keeps all 64 bits", "",
         [](auto& Q) { Q.AddJsonNumber("steamid", FQuillonWebQuery::ParseJsonId("76561197960287930")); },
         "?input_json=%7B%22steamid%22%3A76561197960287930%7D"},
    };
    ExpectQueries(Cases);
}

TEST(QuillonWebQuery, JsonIsAppendedOnce)
{
    FQuillonWebQuery Query("K");
    Query.AddJsonNumber("appid", 480);
    // Reading the query must not change it. If each call appended the collected JSON again, the
    // second result would carry input_json twice.
    const FString First = Query.GetQuery();
    EXPECT_EQ(Query.GetQuery(), First);
}

TEST(QuillonWebQuery, JsonIdText)
{
    struct FCase
    {
        const char* Text;
        // Compared as text because the results span both signed and unsigned 64-bit values, which
        // no single integer type could hold.
        const char* Written;  // as the JSON object carries it
    };
    // Leading spaces and one sign are accepted, reading stops at the first character that is not a
    // digit, and text without leading digits gives 0. Positive values are exact up to
    // 18446744073709551615, the unsigned 64-bit maximum. One more falls back to
    // 9223372036854775807, the signed maximum, not to the unsigned one. Negative values stop at
    // -9223372036854775808.
    const FCase Cases[] = {
        {"76561197960287930", "76561197960287930"},
        {"  -42abc", "-42"},
        {"+7", "7"},
        {"", "0"},
        {"x1", "0"},
        {"9223372036854775807", "9223372036854775807"},
        {"9223372036854775808", "9223372036854775808"},
        {" +18446744073709551615 trade", "18446744073709551615"},
        {"18446744073709551616", "9223372036854775807"},
        {"99999999999999999999", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"-9223372036854775809", "-9223372036854775808"},
        {"-18446744073709551615", "-9223372036854775808"},
    };
    // Goes through the serializer so that the check covers the digits actually sent, not just the
    // parsed number.
    for (const FCase& Case : Cases)
        EXPECT_EQ(FJsonSerializer::Serialize(*FJsonValue::MakeNumber(FQuillonWebQuery::ParseJsonId(Case.Text))), Case.Written)
            << Case.Text;
}
