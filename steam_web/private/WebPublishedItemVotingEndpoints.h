#pragma once
// The "IPublishedItemVoting" Web API endpoints: the list key is the singular "publishedfileid",
// its count taken from the list.
#include "QuillonWebEndpoint.h"

namespace WebPublishedItemVotingEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

constexpr const char* Voting = "IPublishedItemVoting";

// clang-format off
inline constexpr auto ItemVoteSummary = QuillonWebEndpoint(Voting, "ItemVoteSummary", 1, Post, Partner, Sent, "",
    Text("steamid"), Int("appid"), CountOf("count", "publishedfileid"), TextList("publishedfileid"));
inline constexpr auto UserVoteSummary = QuillonWebEndpoint(Voting, "UserVoteSummary", 1, Post, Partner, Sent, "",
    Text("steamid"), CountOf("count", "publishedfileid"), TextList("publishedfileid"));
// clang-format on
}
