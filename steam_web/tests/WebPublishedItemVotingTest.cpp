// The "IPublishedItemVoting" Web API as the partner host sees it: the singular list key, its
// count taken from the list.
#include "QuillonWebTestFixture.h"
#include "WebPublishedItemVoting.h"
#include "framework/GameInstance.h"

using FWebPublishedItemVotingTest = FQuillonWebTest;

// Both methods are POSTs, so their lists travel in the body, and each case runs through the
// function and the node.
TEST_F(FWebPublishedItemVotingTest, EachEndpointSendsItsRequestFromTheFunctionAndTheNode)
{
    UWebPublishedItemVoting* S = GameInstance->GetSubsystem<UWebPublishedItemVoting>();
    // The table's lambdas use this pointer unchecked, so the test ends here if it is null.
    ASSERT_NE(S, nullptr);
    using FIds = std::vector<FString>;
    // The caller passes no count: {"1", "2"} yields count=2 and then one indexed entry for each
    // ID. An empty list still sends count=0, with no entry after it.
    const FEndpointCase Cases[] = {
        {"ItemVoteSummary", [S](auto& C) { S->ItemVoteSummary(C, "K", "7656", 480, FIds{"1", "2"}); },
         [](UObject* W) { return UQuillonWebAsyncActionItemVoteSummary::ItemVoteSummaryAsync(W, "K", "7656", 480, FIds{"1", "2"}); },
         false, "POST /IPublishedItemVoting/ItemVoteSummary/v1/",
         "key=K&steamid=7656&appid=480&count=2&publishedfileid[0]=1&publishedfileid[1]=2"},
        {"ItemVoteSummary without ids", [S](auto& C) { S->ItemVoteSummary(C, "K", "7656", 480, FIds{}); },
         [](UObject* W) { return UQuillonWebAsyncActionItemVoteSummary::ItemVoteSummaryAsync(W, "K", "7656", 480, FIds{}); },
         false, "POST /IPublishedItemVoting/ItemVoteSummary/v1/", "key=K&steamid=7656&appid=480&count=0"},
        {"UserVoteSummary", [S](auto& C) { S->UserVoteSummary(C, "K", "7656", FIds{"9"}); },
         [](UObject* W) { return UQuillonWebAsyncActionUserVoteSummary::UserVoteSummaryAsync(W, "K", "7656", FIds{"9"}); }, false,
         "POST /IPublishedItemVoting/UserVoteSummary/v1/", "key=K&steamid=7656&count=1&publishedfileid[0]=9"},
    };
    // UserVoteSummary takes no app ID, so its count follows the steam ID directly.
    ExpectEndpoints(Cases);
}
