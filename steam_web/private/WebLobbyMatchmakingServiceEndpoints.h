#pragma once
// The "ILobbyMatchmakingService" Web API endpoints.
#include "QuillonWebEndpoint.h"

namespace WebLobbyMatchmakingServiceEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

constexpr const char* Lobbies = "ILobbyMatchmakingService";

// clang-format off
// The invited members' array is always set, so every lobby request carries a JSON object.
inline constexpr auto CreateLobby = QuillonWebEndpoint(Lobbies, "CreateLobby", 1, Post, Partner, Sent, "",
    Int("appid"), Int("max_members"), EnumNumber("lobby_type"), Text("lobby_name"), JsonText("input_json"),
    JsonTextList("steamid_invited_members"), JsonText("lobby_metadata"));
inline constexpr auto RemoveUserFromLobby = QuillonWebEndpoint(Lobbies, "RemoveUserFromLobby", 1, Post, Partner, Sent, "",
    JsonNumber("appid"), JsonId("steamid_to_remove"), JsonId("steamid_lobby"), JsonText("input_json"));
// clang-format on
}
