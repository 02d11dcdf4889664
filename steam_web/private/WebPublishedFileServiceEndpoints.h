/*
 * Holds constant rows that describe web calls and contains no sending code. A row joins the shared
 * interface name with a method name, an HTTP verb, a host choice, a choice on sending the key and
 * the list of typed JSON fields the call accepts. A change to a call's wire format is therefore
 * made in its row.
 */
#pragma once
// The "IPublishedFileService" Web API endpoints: every parameter travels in the JSON object.
#include "QuillonWebEndpoint.h"

namespace WebPublishedFileServiceEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

// Shared by all five rows, so an edit here redirects them together.
constexpr const char* PublishedFile = "IPublishedFileService";

// clang-format off
// The child id travels as a JSON string, the other ids as numbers.
inline constexpr auto QueryFiles = QuillonWebEndpoint(PublishedFile, "QueryFiles", 1, Get, Partner, Sent, "",
    JsonNumber("query_type"), JsonNumber("page"), JsonText("cursor"), JsonNumber("numperpage"), JsonNumber("creator_appid"),
    JsonNumber("appid"), JsonText("requiredtags"), JsonText("excludedtags"), JsonBool("match_all_tags"),
    JsonText("required_flags"), JsonText("omitted_flags"), JsonText("search_text"), JsonNumber("filetype"),
    JsonText("child_publishedfileid"), JsonNumber("days"), JsonBool("include_recent_votes_only"),
    JsonNumber("cache_max_age_seconds"), JsonNumber("language"), JsonText("required_kv_tags"), JsonBool("totalonly"),
    JsonBool("ids_only"), JsonBool("return_vote_data"), JsonBool("return_tags"), JsonBool("return_kv_tags"),
    JsonBool("return_previews"), JsonBool("return_children"), JsonBool("return_short_description"),
    JsonBool("return_for_sale_data"), JsonBool("return_metadata"), JsonNumber("return_playtime_stats"));
// publishedfileid uses JsonId where appid uses JsonNumber: Steam's published file ids are 64-bit
// and can exceed what an int32 holds.
inline constexpr auto SetDeveloperMetadata = QuillonWebEndpoint(PublishedFile, "SetDeveloperMetadata", 1, Post, Partner, Sent, "",
    JsonId("publishedfileid"), JsonNumber("appid"), JsonText("metadata"));
// reason is part of the field list whether banned is true or false.
inline constexpr auto UpdateBanStatus = QuillonWebEndpoint(PublishedFile, "UpdateBanStatus", 1, Post, Partner, Sent, "",
    JsonId("publishedfileid"), JsonNumber("appid"), JsonBool("banned"), JsonText("reason"));
inline constexpr auto UpdateIncompatibleStatus = QuillonWebEndpoint(PublishedFile, "UpdateIncompatibleStatus", 1, Post, Partner, Sent, "",
    JsonId("publishedfileid"), JsonNumber("appid"), JsonBool("incompatible"));
// Additions and removals are separate fields, so one request can carry both.
inline constexpr auto UpdateTags = QuillonWebEndpoint(PublishedFile, "UpdateTags", 1, Post, Partner, Sent, "",
    JsonId("publishedfileid"), JsonNumber("appid"), JsonText("add_tags"), JsonText("remove_tags"));
// clang-format on
}
