// The "QuillonWeb" task thread without a poll: a reply wakes it, so a request is reported as
// soon as its answer is in.
#include "QuillonWebEndpoint.h"
#include "QuillonWebTestFixture.h"
#include "online/OnlineAsyncTaskManager.h"

namespace
{
inline constexpr auto Read = QuillonWebEndpoint("ITestService", "Read", 1, EQuillonWebVerb::Get, EQuillonWebHost::Partner,
                                                EQuillonWebKey::Sent, "", QuillonWebForm::Int("appid"));

// The module's manager is made at start-up, so polling goes off before the engine starts. Its
// thread then ticks only when woken, and a request can finish only if its reply wakes it.
class FNoPollWebTest : public FQuillonWebTest
{
    FOnlineAsyncTaskPollingOffForTests NoPolling;
};

TEST_F(FNoPollWebTest, AReplyIsReportedWithoutWaitingForThePoll)
{
    constexpr int32 NumRequests = 3;
    for (int32 Index = 0; Index < NumRequests; ++Index)
    {
        SendWebRequest<Read>(BaseSubsystem(), ReplyCallback(), FString("K"), 480);
        ASSERT_TRUE(WaitForReplies(static_cast<size_t>(Index) + 1));
        EXPECT_TRUE(Listener->Replies.back().bWasSuccessful);
    }
}
}  // namespace
