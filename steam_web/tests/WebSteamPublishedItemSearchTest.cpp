// The "ISteamPublishedItemSearch" Web API as the partner host sees it, the tag counts taken from
// the tag arrays.
#include "QuillonWebTestFixture.h"
#include "WebSteamPublishedItemSearch.h"
#include "framework/GameInstance.h"

using FWebSteamPublishedItemSearchTest = FQuillonWebTest;

TEST_F(FWebSteamPublishedItemSearchTest, EachEndpointSendsItsRequestFromTheFunctionAndTheNode)
{
    UWebSteamPublishedItemSearch* S = GameInstance->GetSubsystem<UWebSteamPublishedItemSearch>();
    ASSERT_NE(S, nullptr);
    using FTags = std::vector<FString>;
    // Both counts are the array sizes, and an empty tag counts too: {"a b", ""} gives tagcount=2,
    // tag[0]=a%20b and tag[1]= with nothing after it. The brackets of the names stay unescaped
    // while the values are escaped. The counts go out ahead of the entries, and each list numbers
    // its own entries from 0.
    const FEndpointCase Cases[] = {
        {"RankedByPublicationOrder with a spaced and an empty tag",
         [S](auto& C) { S->RankedByPublicationOrder(C, "K", "7656", 480, 0, 10, true, 2, FTags{"a b", ""}, FTags{"u"}); },
         [](UObject* W) {
             // The 2 passed here is the file type. It equals tagcount=2 in the expected body, but
             // that number comes from the two tags.
             return UQuillonWebAsyncActionRankedByPublicationOrder::RankedByPublicationOrderAsync(
                 W, "K", "7656", 480, 0, 10, true, 2, FTags{"a b", ""}, FTags{"u"});
         },
         false, "POST /ISteamPublishedItemSearch/RankedByPublicationOrder/v1/",
         "key=K&steamid=7656&appid=480&startidx=0&count=10&tagcount=2&usertagcount=1&hasappadminaccess=true&fileType=2"
         "&tag[0]=a%20b&tag[1]=&usertag[0]=u"},
        {"RankedByTrend sends days before the tags",
         [S](auto& C) { S->RankedByTrend(C, "K", "7656", 480, 5, 10, false, 2, 7, FTags{"t"}, FTags{}); },
         [](UObject* W) {
             // The extra 7 after the file type is sent as days=7, between fileType and the first
             // tag. The empty user tags leave usertagcount=0 and no usertag entry.
             return UQuillonWebAsyncActionRankedByTrend::RankedByTrendAsync(W, "K", "7656", 480, 5, 10, false, 2, 7, FTags{"t"},
                                                                           FTags{});
         },
         false, "POST /ISteamPublishedItemSearch/RankedByTrend/v1/",
         "key=K&steamid=7656&appid=480&startidx=5&count=10&tagcount=1&usertagcount=0&hasappadminaccess=false&fileType=2"
         "&days=7&tag[0]=t"},
        {"RankedByVote without tags counts none",
         [S](auto& C) { S->RankedByVote(C, "K", "7656", 480, 0, 10, false, 0, FTags{}, FTags{}); },
         [](UObject* W) {
             // Zeros are sent as values, not dropped like empty strings elsewhere: startidx=0,
             // fileType=0 and both counts stay in the body.
             return UQuillonWebAsyncActionRankedByVote::RankedByVoteAsync(W, "K", "7656", 480, 0, 10, false, 0, FTags{}, FTags{});
         },
         false, "POST /ISteamPublishedItemSearch/RankedByVote/v1/",
         "key=K&steamid=7656&appid=480&startidx=0&count=10&tagcount=0&usertagcount=0&hasappadminaccess=false&fileType=0"},
        {"ResultSetSummary sends no count",
         [S](auto& C) { S->ResultSetSummary(C, "K", "7656", 480, 3, true, 1, FTags{"t"}, FTags{"u", "v"}); },
         [](UObject* W) {
             // The single number after the appid is the start index, so 3 becomes startidx=3 and
             // no count parameter follows it. Two user tags give usertagcount=2 with usertag[0]
             // and usertag[1].
             return UQuillonWebAsyncActionResultSetSummary::ResultSetSummaryAsync(W, "K", "7656", 480, 3, true, 1, FTags{"t"},
                                                                                 FTags{"u", "v"});
         },
         false, "POST /ISteamPublishedItemSearch/ResultSetSummary/v1/",
         "key=K&steamid=7656&appid=480&startidx=3&tagcount=1&usertagcount=2&hasappadminaccess=true&fileType=1"
         "&tag[0]=t&usertag[0]=u&usertag[1]=v"},
    };
    ExpectEndpoints(Cases);
}
