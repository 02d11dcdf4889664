#pragma once
// The "IBroadcastService" Web API endpoint: every parameter travels in the JSON object.
#include "QuillonWebEndpoint.h"

namespace WebBroadcastServiceEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

// clang-format off
inline constexpr auto PostGameDataFrame = QuillonWebEndpoint("IBroadcastService", "PostGameDataFrame", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebBroadcastPostGameDataFrame",
    JsonNumber("appid"), JsonId("steamid"), JsonId("broadcast_id"), JsonText("frame_data"));
// clang-format on
}
