/*
 * Describes the remote storage calls as constant rows that the callback and async forms use as
 * template arguments, which is why they must be constant expressions. The field order is also the
 * order in which callers supply values, apart from a count derived from a list.
 */
#pragma once
// The "ISteamRemoteStorage" Web API endpoints.
#include "QuillonWebEndpoint.h"

namespace WebRemoteStorageEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

constexpr const char* RemoteStorage = "ISteamRemoteStorage";

// clang-format off
inline constexpr auto EnumerateUserPublishedFiles = QuillonWebEndpoint(RemoteStorage, "EnumerateUserPublishedFiles", 1, Post, Partner, Sent, "",
    Text("steamid"), Int("appid"));
inline constexpr auto EnumerateUserSubscribedFiles = QuillonWebEndpoint(RemoteStorage, "EnumerateUserSubscribedFiles", 1, Post, Partner, Sent, "",
    Text("steamid"), Int("appid"), Int("listtype"));
// CountOf names the list it measures, so callers pass the list alone: two ids give collectioncount
// 2.
inline constexpr auto GetCollectionDetails = QuillonWebEndpoint(RemoteStorage, "GetCollectionDetails", 1, Post, Public, NotSent, "",
    CountOf("collectioncount", "publishedfileids"), TextList("publishedfileids"));
// itemcount is a plain Int supplied by the caller, not a CountOf, since an empty id must count as
// 0 while its one list entry is kept.
inline constexpr auto GetPublishedFileDetails = QuillonWebEndpoint(RemoteStorage, "GetPublishedFileDetails", 1, Post, Public, NotSent, "",
    Int("itemcount"), TextList("publishedfileids"));
// The one Get in this group, and the one Public row that sends a key.
inline constexpr auto GetUGCFileDetails = QuillonWebEndpoint(RemoteStorage, "GetUGCFileDetails", 1, Get, Public, Sent, "",
    Text("steamid"), Text("ugcid"), Int("appid"));
inline constexpr auto SetUGCUsedByGC = QuillonWebEndpoint(RemoteStorage, "SetUGCUsedByGC", 1, Post, Partner, Sent, "",
    Text("steamid"), Text("ugcid"), Int("appid"), Bool("used"));
inline constexpr auto SubscribePublishedFile = QuillonWebEndpoint(RemoteStorage, "SubscribePublishedFile", 1, Post, Partner, Sent, "",
    Text("steamid"), Int("appid"), Text("publishedfileid"));
inline constexpr auto UnsubscribePublishedFile = QuillonWebEndpoint(RemoteStorage, "UnsubscribePublishedFile", 1, Post, Partner, Sent, "",
    Text("steamid"), Int("appid"), Text("publishedfileid"));
// clang-format on
}
