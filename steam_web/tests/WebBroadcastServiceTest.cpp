// The "IBroadcastService" Web API as the partner host sees it: the frame in a JSON object.
#include "QuillonWebTestFixture.h"
#include "WebBroadcastService.h"
#include "framework/GameInstance.h"

using FWebBroadcastServiceTest = FQuillonWebTest;

TEST_F(FWebBroadcastServiceTest, PostGameDataFrameSendsItsJsonObjectFromTheFunctionAndTheNode)
{
    UWebBroadcastService* S = GameInstance->GetSubsystem<UWebBroadcastService>();
    ASSERT_NE(S, nullptr);
    using UPost = UQuillonWebAsyncActionPostGameDataFrame;
    const FString Request = "POST /IBroadcastService/PostGameDataFrame/v1/";
    // Ids are passed as text but sent as bare JSON numbers, which keeps their digits. The frame
    // stays a string, so its inner quotes are escaped. An id that is no number becomes 0 and the
    // request still goes out, while an empty frame drops "frame_data" altogether. The key stands
    // outside the JSON object.
    const FEndpointCase Cases[] = {
        {"PostGameDataFrame keeps the 17 digits of the ids",
         [S](auto& C) { S->PostGameDataFrame(C, "K", 480, "76561197960287930", "76561197960287931", "{\"hp\":3}"); },
         [](UObject* W)
         { return UPost::PostGameDataFrameAsync(W, "K", 480, "76561197960287930", "76561197960287931", "{\"hp\":3}"); },
         false, Request,
         "key=K&" + InputJson(R"({"appid":480,"steamid":76561197960287930,"broadcast_id":76561197960287931,)"
                              R"("frame_data":"{\"hp\":3}"})")},
        {"PostGameDataFrame without a frame, and a player id that is no number",
         [S](auto& C) { S->PostGameDataFrame(C, "K", 480, "player", "9", ""); },
         [](UObject* W) { return UPost::PostGameDataFrameAsync(W, "K", 480, "player", "9", ""); }, false, Request,
         "key=K&" + InputJson(R"({"appid":480,"steamid":0,"broadcast_id":9})")},
    };
    // Must exist before the requests are sent, because the task's name is looked for in lines
    // logged while they run.
    const FVerboseOnlineLog Log;
    ExpectEndpoints(Cases);
    EXPECT_TRUE(Log.NamesTask("FOnlineAsyncTaskQuillonWebBroadcastPostGameDataFrame"));
}
