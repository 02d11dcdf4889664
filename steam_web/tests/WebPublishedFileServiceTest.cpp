// The "IPublishedFileService" Web API as the partner host sees it: every value in the JSON object.
#include "QuillonWebTestFixture.h"
#include "WebPublishedFileService.h"
#include "framework/GameInstance.h"
#include <array>

namespace
{
// QueryFiles with its eight texts as given, in the order it takes them, and every other value fixed.
void QueryFilesWith(UWebPublishedFileService* S, const FOnQuillonWebCallback& C, const std::array<FString, 8>& T)
{
    // The texts land as T[0] cursor, T[1] and T[2] required and excluded tags, T[3] and T[4]
    // required and omitted flags, T[5] search text, T[6] child file ID and T[7] key-value tags.
    // From totalonly to return_metadata the bools alternate, so two swapped neighbours would
    // change the expected JSON. Any change to these fixed values must be repeated in both
    // QueryFiles cases.
    S->QueryFiles(C, "K", 1, 2, T[0], 50, 10, 480, T[1], T[2], true, T[3], T[4], T[5], 3, T[6], 7, false, 60, 4, T[7], false,
                  true, false, true, false, true, false, true, false, true, 2);
}
}

using FWebPublishedFileServiceTest = FQuillonWebTest;

// Holds each function to one exact JSON object, in which the order of the fields counts too. The
// node slots are empty initialisers, so only the direct calls are covered.
TEST_F(FWebPublishedFileServiceTest, EachEndpointSendsItsJsonObject)
{
    UWebPublishedFileService* S = GameInstance->GetSubsystem<UWebPublishedFileService>();
    // Fatal, as every case calls through this pointer.
    ASSERT_NE(S, nullptr);
    // The key stays outside the JSON object. QueryFiles is a GET, so its object travels in the
    // query string, while the POST cases below put theirs in the body after the key.
    const FString Query = "GET /IPublishedFileService/QueryFiles/v1/?key=K&";
    // The second QueryFiles case passes {}, which makes all eight texts empty. Those eight fields
    // vanish and 22 of the 30 remain, each number and bool among them, because false and 0 count
    // as values. The child file ID stays a quoted string, "77", unlike the publishedfileid of the
    // other methods.
    const FEndpointCase Cases[] = {
        {"QueryFiles sets its thirty fields in order",
         [S](auto& C) { QueryFilesWith(S, C, {"c*", "a,b", "x", "rf", "of", "find me", "77", "k=v"}); }, {}, false,
         Query + InputJson(R"({"query_type":1,"page":2,"cursor":"c*","numperpage":50,"creator_appid":10,"appid":480,)"
                           R"("requiredtags":"a,b","excludedtags":"x","match_all_tags":true,"required_flags":"rf",)"
                           R"("omitted_flags":"of","search_text":"find me","filetype":3,"child_publishedfileid":"77",)"
                           R"("days":7,"include_recent_votes_only":false,"cache_max_age_seconds":60,"language":4,)"
                           R"("required_kv_tags":"k=v","totalonly":false,"ids_only":true,"return_vote_data":false,)"
                           R"("return_tags":true,"return_kv_tags":false,"return_previews":true,"return_children":false,)"
                           R"("return_short_description":true,"return_for_sale_data":false,"return_metadata":true,)"
                           R"("return_playtime_stats":2})"),
         ""},
        {"QueryFiles leaves out its empty texts, keeping every number and bool",
         [S](auto& C) { QueryFilesWith(S, C, {}); }, {}, false,
         Query + InputJson(R"({"query_type":1,"page":2,"numperpage":50,"creator_appid":10,"appid":480,)"
                           R"("match_all_tags":true,"filetype":3,"days":7,"include_recent_votes_only":false,)"
                           R"("cache_max_age_seconds":60,"language":4,"totalonly":false,"ids_only":true,)"
                           R"("return_vote_data":false,"return_tags":true,"return_kv_tags":false,"return_previews":true,)"
                           R"("return_children":false,"return_short_description":true,"return_for_sale_data":false,)"
                           R"("return_metadata":true,"return_playtime_stats":2})"),
         ""},
        {"SetDeveloperMetadata with a ten-digit id", [S](auto& C) { S->SetDeveloperMetadata(C, "K", "1234567890", 480, "meta"); },
         {}, false, "POST /IPublishedFileService/SetDeveloperMetadata/v1/",
         "key=K&" + InputJson(R"({"publishedfileid":1234567890,"appid":480,"metadata":"meta"})")},
        {"SetDeveloperMetadata with an empty id and no metadata", [S](auto& C) { S->SetDeveloperMetadata(C, "K", "", 480, ""); },
         {}, false, "POST /IPublishedFileService/SetDeveloperMetadata/v1/",
         "key=K&" + InputJson(R"({"publishedfileid":0,"appid":480})")},
        {"SetDeveloperMetadata with an id that is no number", [S](auto& C) { S->SetDeveloperMetadata(C, "K", "abc", 480, "m"); },
         {}, false, "POST /IPublishedFileService/SetDeveloperMetadata/v1/",
         "key=K&" + InputJson(R"({"publishedfileid":0,"appid":480,"metadata":"m"})")},
        {"UpdateBanStatus", [S](auto& C) { S->UpdateBanStatus(C, "K", "5", 480, true, "spam"); }, {}, false,
         "POST /IPublishedFileService/UpdateBanStatus/v1/",
         "key=K&" + InputJson(R"({"publishedfileid":5,"appid":480,"banned":true,"reason":"spam"})")},
        {"UpdateIncompatibleStatus sends false as a value", [S](auto& C) { S->UpdateIncompatibleStatus(C, "K", "5", 480, false); },
         {}, false, "POST /IPublishedFileService/UpdateIncompatibleStatus/v1/",
         "key=K&" + InputJson(R"({"publishedfileid":5,"appid":480,"incompatible":false})")},
        {"UpdateTags", [S](auto& C) { S->UpdateTags(C, "K", "5", 480, "a", "b"); }, {}, false,
         "POST /IPublishedFileService/UpdateTags/v1/",
         "key=K&" + InputJson(R"({"publishedfileid":5,"appid":480,"add_tags":"a","remove_tags":"b"})")},
    };
    // The other methods take publishedfileid as text and send it as a JSON number: "1234567890"
    // loses its quotes. Both an empty text and "abc" become 0, and the field is sent all the same,
    // so a bad ID yields no error before the request goes out. Empty metadata is dropped, but
    // incompatible is sent when false.
    ExpectEndpoints(Cases);
}
