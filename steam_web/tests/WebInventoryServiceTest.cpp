// The "IInventoryService" Web API as the partner host sees it: item lists each under its own
// key, and the one-change update list of ModifyItems with the time it was built.
#include "QuillonWebTestFixture.h"
#include "WebInventoryService.h"
#include "core/DateTime.h"
#include "framework/GameInstance.h"
#include "framework/World.h"
#include "http/GenericPlatformHttp.h"

using FWebInventoryServiceTest = FQuillonWebTest;

// Compares the function and the node of each endpoint with one expected request of plain pairs, in
// which a list is spread over one numbered pair per element. ModifyItems has a test of its own
// below because its body contains the current time.
TEST_F(FWebInventoryServiceTest, EachEndpointSendsItsRequestFromTheFunctionAndTheNode)
{
    UWebInventoryService* S = GameInstance->GetSubsystem<UWebInventoryService>();
    // Guards the pointer that the function lambdas copy.
    ASSERT_NE(S, nullptr);
    using FIds = std::vector<int32>;
    using UAdd = UQuillonWebAsyncActionAddItem;
    using UPromo = UQuillonWebAsyncActionAddPromoItem;
    using UExchange = UQuillonWebAsyncActionExchangeItem;
    using UDefs = UQuillonWebAsyncActionGetItemDefs;
    using UQuantity = UQuillonWebAsyncActionGetQuantity;
    const FString Post = "POST /IInventoryService/";
    const FString Get = "GET /IInventoryService/";
    // A list sends name[index]=value for each element, counted from 0, so FIds{100, 200} gives
    // itemdefid[0]=100 and itemdefid[1]=200, and an empty list gives no pair at all. Two lists
    // count separately: ExchangeItem sends two materials but one quantity. The list key is
    // itemdefids for GetItemDefs and itemdefid for the others that take definitions. Empty texts
    // are dropped, while false flags and a zero cache age are sent. Braces are percent-encoded, so
    // {} becomes %7B%7D.
    const FEndpointCase Cases[] = {
        {"AddItem sends each item definition", [S](auto& C) { S->AddItem(C, "K", 480, FIds{100, 200}, "{}", "7", true, "r1", false); },
         [](UObject* W) { return UAdd::AddItemAsync(W, "K", 480, FIds{100, 200}, "{}", "7", true, "r1", false); }, false,
         Post + "AddItem/v1/",
         "key=K&appid=480&itemdefid[0]=100&itemdefid[1]=200&itempropsjson=%7B%7D&steamid=7&notify=true&requestid=r1"
         "&trade_restriction=false"},
        {"AddItem without items or texts", [S](auto& C) { S->AddItem(C, "K", 480, FIds{}, "", "", false, "", true); },
         [](UObject* W) { return UAdd::AddItemAsync(W, "K", 480, FIds{}, "", "", false, "", true); }, false,
         Post + "AddItem/v1/", "key=K&appid=480&notify=false&trade_restriction=true"},
        {"AddPromoItem", [S](auto& C) { S->AddPromoItem(C, "K", 480, 5, "{}", "7", false, "r2"); },
         [](UObject* W) { return UPromo::AddPromoItemAsync(W, "K", 480, 5, "{}", "7", false, "r2"); }, false,
         Post + "AddPromoItem/v1/", "key=K&appid=480&itemdefid=5&itempropsjson=%7B%7D&steamid=7&notify=false&requestid=r2"},
        {"Consolidate sends its definitions as itemdefid", [S](auto& C) { S->Consolidate(C, "K", 480, "7", FIds{3}, true); },
         [](UObject* W) { return UQuillonWebAsyncActionConsolidate::ConsolidateAsync(W, "K", 480, "7", FIds{3}, true); },
         false, Post + "Consolidate/v1/", "key=K&appid=480&steamid=7&itemdefid[0]=3&force=true"},
        {"ConsumeItem sends the quantity as text", [S](auto& C) { S->ConsumeItem(C, "K", 480, "99", "2", "7", "r3"); },
         [](UObject* W) { return UQuillonWebAsyncActionConsumeItem::ConsumeItemAsync(W, "K", 480, "99", "2", "7", "r3"); },
         false, Post + "ConsumeItem/v1/", "key=K&appid=480&itemid=99&quantity=2&steamid=7&requestid=r3"},
        {"ConsumeItem leaves an empty quantity out", [S](auto& C) { S->ConsumeItem(C, "K", 480, "99", "", "7", ""); },
         [](UObject* W) { return UQuillonWebAsyncActionConsumeItem::ConsumeItemAsync(W, "K", 480, "99", "", "7", ""); },
         false, Post + "ConsumeItem/v1/", "key=K&appid=480&itemid=99&steamid=7"},
        {"ExchangeItem sends lists of different lengths each whole",
         [S](auto& C) { S->ExchangeItem(C, "K", 480, "7", FIds{1, 2}, FIds{5}, "8"); },
         [](UObject* W) { return UExchange::ExchangeItemAsync(W, "K", 480, "7", FIds{1, 2}, FIds{5}, "8"); }, false,
         Post + "ExchangeItem/v1/",
         "key=K&appid=480&steamid=7&materialsitemid[0]=1&materialsitemid[1]=2&materialsquantity[0]=5&outputitemdefid=8"},
        {"GetInventory", [S](auto& C) { S->GetInventory(C, "K", 480, "7"); },
         [](UObject* W) { return UQuillonWebAsyncActionGetInventory::GetInventoryAsync(W, "K", 480, "7"); }, false,
         Get + "GetInventory/v1/?key=K&appid=480&steamid=7", ""},
        {"GetItemDefs sends its definitions as itemdefids, negatives signed",
         [S](auto& C) { S->GetItemDefs(C, "K", 480, "20250101", FIds{10}, FIds{-1}, 0); },
         [](UObject* W) { return UDefs::GetItemDefsAsync(W, "K", 480, "20250101", FIds{10}, FIds{-1}, 0); }, false,
         Get + "GetItemDefs/v1/?key=K&appid=480&modifiedsince=20250101&itemdefids[0]=10&workshopids[0]=-1"
               "&cache_max_age_seconds=0",
         ""},
        {"GetPriceSheet sends only the currency", [S](auto& C) { S->GetPriceSheet(C, "K", 3); },
         [](UObject* W) { return UQuillonWebAsyncActionGetPriceSheet::GetPriceSheetAsync(W, "K", 3); }, false,
         Get + "GetPriceSheet/v1/?key=K&ecurrency=3", ""},
        {"GetQuantity sends its definitions as itemdefid", [S](auto& C) { S->GetQuantity(C, "K", 480, "7", FIds{4, 6}, false); },
         [](UObject* W) { return UQuantity::GetQuantityAsync(W, "K", 480, "7", FIds{4, 6}, false); }, false,
         Get + "GetQuantity/v1/?key=K&appid=480&steamid=7&itemdefid[0]=4&itemdefid[1]=6&force=false", ""},
    };
    ExpectEndpoints(Cases);
}

namespace
{
// Fills every value field whatever the type, so a case fails if a field other than the one
// selected by Type leaks into the JSON.
FModifyItemsItem Change(EModifyItemPropertyType Type)
{
    FModifyItemsItem Item;
    Item.ItemId = "99";
    Item.PropertyName = "color";
    Item.ModifyItemPropertyType = Type;
    Item.PropertyValueString = "red";
    Item.PropertyValueBool = true;
    Item.PropertyValueInt = -4;
    Item.PropertyValueFloat = 3;
    // Left false on purpose: the plain removal case expects remove_property to be 1 even so, which
    // shows that the type decides and not this flag.
    Item.PropertyValueRemove = false;
    return Item;
}

// Body with its "timestamp" number, which must lie between First and Last, written as TIME.
FString WithTimeMarked(const FString& Body, int64 First, int64 Last)
{
    // The body is percent-encoded, so the field name has to be encoded as well before it can be
    // found there.
    const FString Field = FGenericPlatformHttp::UrlEncode(R"("timestamp":)");
    const size_t At = Body.find(Field);
    // A body without the field comes back untouched, and the caller's comparison then fails and
    // shows it in full.
    if (At == FString::npos)
        return Body;
    const size_t Start = At + Field.size();
    // Digits are not changed by the encoding, so the number ends at the first other character, the
    // percent sign of the encoded comma. For example, 1700000000%2C yields 1700000000, and the
    // text from %2C on is kept.
    const size_t End = Body.find_first_not_of("0123456789", Start);
    const int64 Seconds = std::stoll(Body.substr(Start, End - Start));
    // Both bounds are inclusive because the times are whole seconds, and a quick case has First
    // equal to Last. EXPECT is needed here, since a failing ASSERT returns no value and this
    // function must return a text.
    EXPECT_GE(Seconds, First);
    EXPECT_LE(Seconds, Last);
    return Body.substr(0, Start) + "TIME" + Body.substr(End);
}
}

// Sends each change by function and by node, replaces the timestamp with a fixed word after
// checking its range, and compares the rest of the body exactly.
TEST_F(FWebInventoryServiceTest, ModifyItemsSendsTheChangeWithTheTimeItWasBuilt)
{
    UWebInventoryService* S = GameInstance->GetSubsystem<UWebInventoryService>();
    ASSERT_NE(S, nullptr);
    using enum EModifyItemPropertyType;
    struct FCase
    {
        const char* Name;
        FString SteamId;
        FModifyItemsItem Updates;
        // Expected JSON with TIME in place of the number. The word consists of letters, which
        // encoding leaves alone, so it still matches the marked body.
        FString Json;
    };
    // Differs from the plain removal in the flag alone, and both cases expect the same JSON.
    FModifyItemsItem RemoveFlagged = Change(REMOVE);
    RemoveFlagged.PropertyValueRemove = true;
    // Keeps its defaults. Its case expects property_value_string, so an untouched item must count
    // as a text change, and its empty texts are sent rather than left out.
    FModifyItemsItem Blank;
    // The part shared by the cases built with Change. The item id stays quoted here, unlike the
    // ids in the services that send bare numbers.
    const FString Item = R"("itemid":"99","property_name":"color",)";
    const FCase Cases[] = {
        {"a text", "7", Change(STRING),
         R"({"steamid":"7","timestamp":TIME,"updates":[{)" + Item + R"("property_value_string":"red"}]})"},
        {"a boolean", "7", Change(BOOL),
         R"({"steamid":"7","timestamp":TIME,"updates":[{)" + Item + R"("property_value_bool":true}]})"},
        {"an int", "7", Change(INT),
         R"({"steamid":"7","timestamp":TIME,"updates":[{)" + Item + R"("property_value_int":-4}]})"},
        {"a float is the whole number", "7", Change(FLOAT),
         R"({"steamid":"7","timestamp":TIME,"updates":[{)" + Item + R"("property_value_float":3}]})"},
        {"a removal sends 1 whatever its flag says", "7", Change(REMOVE),
         R"({"steamid":"7","timestamp":TIME,"updates":[{)" + Item + R"("remove_property":1}]})"},
        {"a removal with its flag set", "7", RemoveFlagged,
         R"({"steamid":"7","timestamp":TIME,"updates":[{)" + Item + R"("remove_property":1}]})"},
        {"no steam ID and empty texts", "", Blank,
         R"({"timestamp":TIME,"updates":[{"itemid":"","property_name":"","property_value_string":""}]})"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The host's record grows over the whole test, so this count marks where the requests of
        // the current case begin.
        const size_t Before = Partner.Seen().size();
        // Taken before either request is made. Together with Last, read once both calls have
        // returned, it brackets the moment at which the timestamps must have been set.
        const int64 First = FDateTime::UtcNow().ToUnixTimestamp();
        S->ModifyItems(ReplyCallback(), "K", 480, Case.SteamId, Case.Updates);
        UQuillonWebAsyncAction* Node =
            UQuillonWebAsyncActionModifyItems::ModifyItemsAsync(World, "K", 480, Case.SteamId, Case.Updates);
        const int64 Last = FDateTime::UtcNow().ToUnixTimestamp();
        ASSERT_NE(Node, nullptr);
        // Bound before the wait below, during which the replies are collected, so that the node's
        // answer reaches the same listener as the function's.
        Node->OnCallback.AddUFunction(Listener, FName("OnReply"));
        // Replies also add up from case to case, so the target is two more than the present count:
        // 2 in the first case, 4 in the second.
        ASSERT_TRUE(WaitForReplies(Listener->Replies.size() + 2));
        const std::vector<FSeenWebRequest> Seen = Partner.Seen();
        // Exactly two new requests are allowed, one from each route; a repeated or missing one
        // stops the test before the bodies are compared.
        ASSERT_EQ(Seen.size(), Before + 2);
        // Both requests are held to the same text, so it does not matter which of them reached the
        // host first.
        for (size_t I = Before; I < Seen.size(); ++I)
        {
            EXPECT_EQ(Seen[I].Method + " " + Seen[I].Target, "POST /IInventoryService/ModifyItems/v1/");
            // The app id is expected as a plain pair in front of the JSON, which holds the steam
            // id, the time and the updates. An empty steam id is missing from that JSON
            // altogether.
            EXPECT_EQ(WithTimeMarked(Seen[I].Body, First, Last), "key=K&appid=480&" + InputJson(Case.Json));
        }
    }
}
