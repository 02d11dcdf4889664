// The "QuillonWeb" task thread under a slow poll: a reply wakes it, so a request is reported as
// soon as its answer is in.
#include "QuillonWebEndpoint.h"
#include "QuillonWebTestFixture.h"
#include <chrono>

namespace
{
inline constexpr auto Read = QuillonWebEndpoint("ITestService", "Read", 1, EQuillonWebVerb::Get, EQuillonWebHost::Partner,
                                                EQuillonWebKey::Sent, "", QuillonWebForm::Int("appid"));

class FSlowPollWebTest : public FQuillonWebTest
{
protected:
    FString GetExtraConfigText() const override { return "[OnlineSubsystem]\nPollingIntervalInMs=1000\n"; }
};

TEST_F(FSlowPollWebTest, AReplyIsReportedWithoutWaitingForThePoll)
{
    constexpr int32 NumRequests = 3;
    const auto Start = std::chrono::steady_clock::now();
    for (int32 Index = 0; Index < NumRequests; ++Index)
    {
        SendWebRequest<Read>(BaseSubsystem(), ReplyCallback(), FString("K"), 480);
        ASSERT_TRUE(WaitForReplies(static_cast<size_t>(Index) + 1));
        EXPECT_TRUE(Listener->Replies.back().bWasSuccessful);
    }
    // Waiting for the poll would take about a second per request.
    EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::milliseconds(NumRequests * 1000 / 2));
}
}  // namespace
