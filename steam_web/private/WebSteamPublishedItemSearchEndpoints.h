/*
 * Describes four POST queries as constant rows that hold the interface, method, version, verb,
 * host, key use and form fields. The functions that use a row pass one value for each field in row
 * order, apart from the CountOf fields, which take none. With three tags and no user tags,
 * "tagcount" is 3 and "usertagcount" is 0.
 */
#pragma once
// The "ISteamPublishedItemSearch" Web API endpoints. The tag counts are taken from the tag
// arrays; the service spells "fileType" with a capital T.
#include "QuillonWebEndpoint.h"

namespace WebSteamPublishedItemSearchEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

constexpr const char* Search = "ISteamPublishedItemSearch";

// clang-format off
inline constexpr auto RankedByPublicationOrder = QuillonWebEndpoint(Search, "RankedByPublicationOrder", 1, Post, Partner, Sent, "",
    Text("steamid"), Int("appid"), Int("startidx"), Int("count"), CountOf("tagcount", "tag"),
    CountOf("usertagcount", "usertag"), Bool("hasappadminaccess"), Int("fileType"), TextList("tag"), TextList("usertag"));
// The only row here with a "days" field; it stands before the two lists, where the callers pass
// it.
inline constexpr auto RankedByTrend = QuillonWebEndpoint(Search, "RankedByTrend", 1, Post, Partner, Sent, "",
    Text("steamid"), Int("appid"), Int("startidx"), Int("count"), CountOf("tagcount", "tag"),
    CountOf("usertagcount", "usertag"), Bool("hasappadminaccess"), Int("fileType"), Int("days"), TextList("tag"),
    TextList("usertag"));
inline constexpr auto RankedByVote = QuillonWebEndpoint(Search, "RankedByVote", 1, Post, Partner, Sent, "", Text("steamid"),
    Int("appid"), Int("startidx"), Int("count"), CountOf("tagcount", "tag"), CountOf("usertagcount", "usertag"),
    Bool("hasappadminaccess"), Int("fileType"), TextList("tag"), TextList("usertag"));
// Has no "count" field, so "startidx" is followed directly by the derived tag counts.
inline constexpr auto ResultSetSummary = QuillonWebEndpoint(Search, "ResultSetSummary", 1, Post, Partner, Sent, "",
    Text("steamid"), Int("appid"), Int("startidx"), CountOf("tagcount", "tag"), CountOf("usertagcount", "usertag"),
    Bool("hasappadminaccess"), Int("fileType"), TextList("tag"), TextList("usertag"));
// clang-format on
}
