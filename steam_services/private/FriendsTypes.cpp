/*
 * Turns Steam's callback and call result records into structs that scripts can use, and registers
 * those structs, their enums and their delegates with the reflection system. Each FromRecord takes
 * a Steam record and builds the matching struct in one braced list, converting IDs, results, flags
 * and text on the way. Those lists are positional, so they depend on the member order of the
 * structs. A new member therefore needs a place in the list as well as a B.Property line. The
 * registrations below hold no logic, but their strings are the names scripts see.
 */
#include "FriendsTypes.h"
#include "QuillonSteamCall.h"
#include "SteamImageTexture.h"
#include "media/Texture2D.h"
#include <algorithm>

using QuillonSteam::FromSteamBuffer;

// Turns the image handle into a texture during conversion, so listeners get something they can
// draw and need not ask Steam again.
FAvatarImageLoaded FAvatarImageLoaded::FromRecord(const AvatarImageLoaded_t& Record)
{
    return {FSteamID(Record.SteamID), QuillonSteam::ImageToTexture(Record.Image)};
}

// The cast is written out because Steam's app ID is unsigned, and a braced list refuses an
// implicit narrowing to int32.
FFriendRichPresenceUpdate FFriendRichPresenceUpdate::FromRecord(const FriendRichPresenceUpdate_t& Record)
{
    return {FSteamID(Record.SteamIDFriend), static_cast<int32>(Record.AppID)};
}

// Room first, then user. Both have the same type, so swapping them would still compile.
FGameConnectedChatJoin FGameConnectedChatJoin::FromRecord(const GameConnectedChatJoin_t& Record)
{
    return {FSteamID(Record.SteamIDClanChat), FSteamID(Record.SteamIDUser)};
}

// Steam's flags become real bools through the comparison with 0. When both are false the user left
// without being kicked or losing the connection.
FGameConnectedChatLeave FGameConnectedChatLeave::FromRecord(const GameConnectedChatLeave_t& Record)
{
    return {FSteamID(Record.SteamIDClanChat), FSteamID(Record.SteamIDUser), Record.bKicked != 0, Record.bDropped != 0};
}

// Here the user comes before the room, the reverse of the join and leave records. The record
// carries no text: room and MessageID are what UFriends::GetClanChatMessage needs to read it.
FGameConnectedClanChatMsg FGameConnectedClanChatMsg::FromRecord(const GameConnectedClanChatMsg_t& Record)
{
    return {FSteamID(Record.SteamIDUser), FSteamID(Record.SteamIDClanChat), Record.MessageID};
}

// Only names the message. The text is fetched by passing this user and MessageID to
// UFriends::GetFriendMessage.
FGameConnectedFriendChatMsg FGameConnectedFriendChatMsg::FromRecord(const GameConnectedFriendChatMsg_t& Record)
{
    return {FSteamID(Record.SteamIDUser), Record.MessageID};
}

// The lobby to enter comes first, then the friend through whom the request came. Both are
// FSteamID, so the order is all that tells them apart.
FGameLobbyJoinRequested FGameLobbyJoinRequested::FromRecord(const GameLobbyJoinRequested_t& Record)
{
    return {FSteamID(Record.SteamIDLobby), FSteamID(Record.SteamIDFriend)};
}

// Nonzero means the overlay has just opened, 0 that it has just closed.
FGameOverlayActivated FGameOverlayActivated::FromRecord(const GameOverlayActivated_t& Record)
{
    return {Record.bActive != 0};
}

// Connect is a fixed char array inside Steam's record, which lasts only for the callback, so it is
// turned into a string of its own here.
FGameRichPresenceJoinRequested FGameRichPresenceJoinRequested::FromRecord(const GameRichPresenceJoinRequested_t& Record)
{
    return {FSteamID(Record.SteamIDFriend), FromSteamBuffer(Record.Connect)};
}

// Address and password are both plain texts, so only their position keeps them apart.
FGameServerChangeRequested FGameServerChangeRequested::FromRecord(const GameServerChangeRequested_t& Record)
{
    return {FromSteamBuffer(Record.Server), FromSteamBuffer(Record.Password)};
}

// Lists the changes by bit number, where UFriends::GetUserRestrictions lists bit values. Flags of
// 0x41 have bits 0 and 6 set, which are Steam's Name and Avatar, so one record can report several
// changes.
FPersonaStateChange FPersonaStateChange::FromRecord(const PersonaStateChange_t& Record)
{
    // Steam's field is a signed int; the cast gives the bit helper an unsigned word.
    return {FSteamID(Record.SteamID),
            QuillonSteam::SetBitNumbers<ESteamPersonaChange>(static_cast<uint32>(Record.ChangeFlags))};
}

// Two flags are kept because Steam can apply the new name locally while the server update has
// failed. In that case bSuccess is false and bLocalSuccess true.
FSetPersonaNameResponse FSetPersonaNameResponse::FromRecord(const SetPersonaNameResponse_t& Record)
{
    return {ToSteamResult(Record.Result), Record.bSuccess != 0, Record.bLocalSuccess != 0};
}

// There is no success flag: whether the user got in is told by the response alone, where Success
// is one value among several refusals.
FJoinClanChatRoomCompletionResult
FJoinClanChatRoomCompletionResult::FromRecord(const JoinClanChatRoomCompletionResult_t& Record)
{
    return {FSteamID(Record.SteamIDClanChat), QuillonSteam::FromSteam<ESteamChatRoomEnterResponse>(Record.ChatRoomEnterResponse)};
}

// Officers is a number, not the list. It tells how many officers can now be read from Steam by
// index.
FClanOfficerListResponse FClanOfficerListResponse::FromRecord(const ClanOfficerListResponse_t& Record)
{
    return {FSteamID(Record.SteamIDClan), Record.Officers, Record.bSuccess != 0};
}

// Says only whether the download worked. The counts themselves stay with Steam and have to be read
// from there afterwards.
FDownloadClanActivityCountsResult
FDownloadClanActivityCountsResult::FromRecord(const DownloadClanActivityCountsResult_t& Record)
{
    return {Record.bSuccess != 0};
}

// Carries one page of the list. TotalResultCount is the length of the whole list, so with pages of
// 50 and a total of 120 the start indices are 0, 50 and 100.
FFriendsEnumerateFollowingList FFriendsEnumerateFollowingList::FromRecord(const FriendsEnumerateFollowingList_t& Record)
{
    // The record holds a fixed array of k_cEnumerateFollowersMax IDs, and the count must not lead
    // past it. With a maximum of 50, a count of 60 becomes 50 and -1 becomes 0. Without the lower
    // bound, -1 would become a huge size_t in the next statement.
    const int32 Listed = std::clamp(Record.ResultsReturned, 0, k_cEnumerateFollowersMax);
    // The clamped count limits the IDs that are read, while Results keeps the number exactly as
    // Steam gave it.
    return {ToSteamResult(Record.Result), QuillonSteam::FromCSteamIDs({Record.SteamID, static_cast<size_t>(Listed)}),
            Record.ResultsReturned, Record.TotalResultCount};
}

// Result has to be read with the count, since a 0 from a failed call looks like a user without
// followers.
FFriendsGetFollowerCount FFriendsGetFollowerCount::FromRecord(const FriendsGetFollowerCount_t& Record)
{
    return {ToSteamResult(Record.Result), FSteamID(Record.SteamID), Record.Count};
}

// A false bIsFollowing is an answer only if Result reports success; after a failure it says
// nothing about the user.
FFriendsIsFollowing FFriendsIsFollowing::FromRecord(const FriendsIsFollowing_t& Record)
{
    return {ToSteamResult(Record.Result), FSteamID(Record.SteamID), Record.bIsFollowing != 0};
}

// Max is registered along with the real states because UFriends returns it as the fallback of both
// persona state getters, so scripts need to be able to compare with it.
VENUM_REFLECT(ESteamPersonaState, "/Script/Quillon")
{
    B.Value("Offline", ESteamPersonaState::Offline);
    B.Value("Online", ESteamPersonaState::Online);
    B.Value("Busy", ESteamPersonaState::Busy);
    B.Value("Away", ESteamPersonaState::Away);
    B.Value("Snooze", ESteamPersonaState::Snooze);
    B.Value("LookingToTrade", ESteamPersonaState::LookingToTrade);
    B.Value("LookingToPlay", ESteamPersonaState::LookingToPlay);
    B.Value("Max", ESteamPersonaState::Max);
}

// As with the persona states, Max is no relationship but the fallback of
// UFriends::GetFriendRelationship.
VENUM_REFLECT(ESteamFriendRelationship, "/Script/Quillon")
{
    B.Value("None", ESteamFriendRelationship::None);
    B.Value("Blocked", ESteamFriendRelationship::Blocked);
    B.Value("RequestRecipient", ESteamFriendRelationship::RequestRecipient);
    B.Value("Friend", ESteamFriendRelationship::Friend);
    B.Value("RequestInitiator", ESteamFriendRelationship::RequestInitiator);
    B.Value("Ignored", ESteamFriendRelationship::Ignored);
    B.Value("IgnoredFriend", ESteamFriendRelationship::IgnoredFriend);
    B.Value("Suggested_DEPRECATED", ESteamFriendRelationship::Suggested_DEPRECATED);
    B.Value("Max", ESteamFriendRelationship::Max);
}

// The order matches FriendFlagBits, which FoldFriendFlags indexes with these enumerators. They are
// positions and not Steam's bits: RequestingFriendship is at position 6, yet its bit is 0x80. A
// new flag needs an entry in both places, at the same position.
VENUM_REFLECT(ESteamFriendFlags, "/Script/Quillon")
{
    B.Value("None", ESteamFriendFlags::None);
    B.Value("Blocked", ESteamFriendFlags::Blocked);
    B.Value("FriendshipRequested", ESteamFriendFlags::FriendshipRequested);
    B.Value("Immediate", ESteamFriendFlags::Immediate);
    B.Value("ClanMember", ESteamFriendFlags::ClanMember);
    B.Value("OnGameServer", ESteamFriendFlags::OnGameServer);
    B.Value("RequestingFriendship", ESteamFriendFlags::RequestingFriendship);
    B.Value("RequestingInfo", ESteamFriendFlags::RequestingInfo);
    B.Value("Ignored", ESteamFriendFlags::Ignored);
    B.Value("IgnoredFriend", ESteamFriendFlags::IgnoredFriend);
    B.Value("ChatMember", ESteamFriendFlags::ChatMember);
    B.Value("All", ESteamFriendFlags::All);
}

// The seven entries after None stand for the seven bits counted by RestrictionBits. None is the
// absence of any bit. Another restriction would need that count raised too.
VENUM_REFLECT(ESteamUserRestriction, "/Script/Quillon")
{
    B.Value("None", ESteamUserRestriction::None);
    B.Value("Unknown", ESteamUserRestriction::Unknown);
    B.Value("AnyChat", ESteamUserRestriction::AnyChat);
    B.Value("VoiceChat", ESteamUserRestriction::VoiceChat);
    B.Value("GroupChat", ESteamUserRestriction::GroupChat);
    B.Value("Rating", ESteamUserRestriction::Rating);
    B.Value("GameInvites", ESteamUserRestriction::GameInvites);
    B.Value("Trading", ESteamUserRestriction::Trading);
}

// Fourteen entries, in the order of Steam's bits 0 to 13, from Name at 0x0001 to SteamLevel at
// 0x2000. There is no None, since a record without changes is simply an empty list.
VENUM_REFLECT(ESteamPersonaChange, "/Script/Quillon")
{
    B.Value("Name", ESteamPersonaChange::Name);
    B.Value("Status", ESteamPersonaChange::Status);
    B.Value("ComeOnline", ESteamPersonaChange::ComeOnline);
    B.Value("GoneOffline", ESteamPersonaChange::GoneOffline);
    B.Value("GamePlayed", ESteamPersonaChange::GamePlayed);
    B.Value("GameServer", ESteamPersonaChange::GameServer);
    B.Value("Avatar", ESteamPersonaChange::Avatar);
    B.Value("JoinedSource", ESteamPersonaChange::JoinedSource);
    B.Value("LeftSource", ESteamPersonaChange::LeftSource);
    B.Value("RelationshipChanged", ESteamPersonaChange::RelationshipChanged);
    B.Value("NameFirstSet", ESteamPersonaChange::NameFirstSet);
    B.Value("FacebookInfo", ESteamPersonaChange::FacebookInfo);
    B.Value("Nickname", ESteamPersonaChange::Nickname);
    B.Value("SteamLevel", ESteamPersonaChange::SteamLevel);
}

// Tells the store overlay what to do with the app: just show its page, add it to the cart, or add
// it and show the cart.
VENUM_REFLECT(ESteamOverlayToStoreFlag, "/Script/Quillon")
{
    B.Value("None", ESteamOverlayToStoreFlag::None);
    B.Value("AddToCart", ESteamOverlayToStoreFlag::AddToCart);
    B.Value("AddToCartAndShow", ESteamOverlayToStoreFlag::AddToCartAndShow);
}

// Default opens the page beside the other overlay windows, while Modal shows it alone.
VENUM_REFLECT(ESteamActivateGameOverlayToWebPageMode, "/Script/Quillon")
{
    B.Value("Default", ESteamActivateGameOverlayToWebPageMode::Default);
    B.Value("Modal", ESteamActivateGameOverlayToWebPageMode::Modal);
}

// Invalid is also what the message readers of UFriends report when Steam sets no type. Steam's own
// numbers have gaps, with Emote at 4 and LeftConversation at 6, so the place in this list is not
// Steam's number.
VENUM_REFLECT(ESteamChatEntryType, "/Script/Quillon")
{
    B.Value("Invalid", ESteamChatEntryType::Invalid);
    B.Value("ChatMsg", ESteamChatEntryType::ChatMsg);
    B.Value("Typing", ESteamChatEntryType::Typing);
    B.Value("InviteGame", ESteamChatEntryType::InviteGame);
    B.Value("Emote", ESteamChatEntryType::Emote);
    B.Value("LeftConversation", ESteamChatEntryType::LeftConversation);
    B.Value("Entered", ESteamChatEntryType::Entered);
    B.Value("WasKicked", ESteamChatEntryType::WasKicked);
    B.Value("WasBanned", ESteamChatEntryType::WasBanned);
    B.Value("Disconnected", ESteamChatEntryType::Disconnected);
    B.Value("HistoricalChat", ESteamChatEntryType::HistoricalChat);
    B.Value("LinkBlocked", ESteamChatEntryType::LinkBlocked);
}

// Steam's own responses begin with Success at 1, so None matches none of them. Anything other than
// Success means that the room was not entered.
VENUM_REFLECT(ESteamChatRoomEnterResponse, "/Script/Quillon")
{
    B.Value("None", ESteamChatRoomEnterResponse::None);
    B.Value("Success", ESteamChatRoomEnterResponse::Success);
    B.Value("DoesntExist", ESteamChatRoomEnterResponse::DoesntExist);
    B.Value("NotAllowed", ESteamChatRoomEnterResponse::NotAllowed);
    B.Value("Full", ESteamChatRoomEnterResponse::Full);
    B.Value("Error", ESteamChatRoomEnterResponse::Error);
    B.Value("Banned", ESteamChatRoomEnterResponse::Banned);
    B.Value("Limited", ESteamChatRoomEnterResponse::Limited);
    B.Value("ClanDisabled", ESteamChatRoomEnterResponse::ClanDisabled);
    B.Value("CommunityBan", ESteamChatRoomEnterResponse::CommunityBan);
    B.Value("MemberBlockedYou", ESteamChatRoomEnterResponse::MemberBlockedYou);
    B.Value("YouBlockedMember", ESteamChatRoomEnterResponse::YouBlockedMember);
    B.Value("RatelimitExceeded", ESteamChatRoomEnterResponse::RatelimitExceeded);
}

// In this and the following blocks the string is the name scripts use and the member pointer is
// where the value lives. Renaming a member leaves scripts alone as long as the string stays.
VSTRUCT_REFLECT(FAvatarImageLoaded, "/Script/Quillon")
{
    B.Property("SteamID", &FAvatarImageLoaded::SteamID);
    B.Property("Image", &FAvatarImageLoaded::Image);
}

VSTRUCT_REFLECT(FFriendRichPresenceUpdate, "/Script/Quillon")
{
    B.Property("SteamIDFriend", &FFriendRichPresenceUpdate::SteamIDFriend);
    B.Property("AppID", &FFriendRichPresenceUpdate::AppID);
}

VSTRUCT_REFLECT(FGameConnectedChatJoin, "/Script/Quillon")
{
    B.Property("SteamIDClanChat", &FGameConnectedChatJoin::SteamIDClanChat);
    B.Property("SteamIDUser", &FGameConnectedChatJoin::SteamIDUser);
}

VSTRUCT_REFLECT(FGameConnectedChatLeave, "/Script/Quillon")
{
    B.Property("SteamIDClanChat", &FGameConnectedChatLeave::SteamIDClanChat);
    B.Property("SteamIDUser", &FGameConnectedChatLeave::SteamIDUser);
    B.Property("bKicked", &FGameConnectedChatLeave::bKicked);
    B.Property("bDropped", &FGameConnectedChatLeave::bDropped);
}

// MessageID has to be exposed together with the room, because a script needs both to fetch the
// text.
VSTRUCT_REFLECT(FGameConnectedClanChatMsg, "/Script/Quillon")
{
    B.Property("SteamIDUser", &FGameConnectedClanChatMsg::SteamIDUser);
    B.Property("SteamIDClanChat", &FGameConnectedClanChatMsg::SteamIDClanChat);
    B.Property("MessageID", &FGameConnectedClanChatMsg::MessageID);
}

VSTRUCT_REFLECT(FGameConnectedFriendChatMsg, "/Script/Quillon")
{
    B.Property("SteamIDUser", &FGameConnectedFriendChatMsg::SteamIDUser);
    B.Property("MessageID", &FGameConnectedFriendChatMsg::MessageID);
}

VSTRUCT_REFLECT(FGameLobbyJoinRequested, "/Script/Quillon")
{
    B.Property("SteamIDLobby", &FGameLobbyJoinRequested::SteamIDLobby);
    B.Property("SteamIDFriend", &FGameLobbyJoinRequested::SteamIDFriend);
}

VSTRUCT_REFLECT(FGameOverlayActivated, "/Script/Quillon") { B.Property("bActive", &FGameOverlayActivated::bActive); }

VSTRUCT_REFLECT(FGameRichPresenceJoinRequested, "/Script/Quillon")
{
    B.Property("SteamIDFriend", &FGameRichPresenceJoinRequested::SteamIDFriend);
    B.Property("Connect", &FGameRichPresenceJoinRequested::Connect);
}

VSTRUCT_REFLECT(FGameServerChangeRequested, "/Script/Quillon")
{
    B.Property("Server", &FGameServerChangeRequested::Server);
    B.Property("Password", &FGameServerChangeRequested::Password);
}

// Flags is the list built by FromRecord, so scripts look for an entry in it and do no bit
// arithmetic.
VSTRUCT_REFLECT(FPersonaStateChange, "/Script/Quillon")
{
    B.Property("SteamID", &FPersonaStateChange::SteamID);
    B.Property("Flags", &FPersonaStateChange::Flags);
}

VSTRUCT_REFLECT(FSetPersonaNameResponse, "/Script/Quillon")
{
    B.Property("Result", &FSetPersonaNameResponse::Result);
    B.Property("bSuccess", &FSetPersonaNameResponse::bSuccess);
    B.Property("bLocalSuccess", &FSetPersonaNameResponse::bLocalSuccess);
}

VSTRUCT_REFLECT(FJoinClanChatRoomCompletionResult, "/Script/Quillon")
{
    B.Property("SteamIDClanChat", &FJoinClanChatRoomCompletionResult::SteamIDClanChat);
    B.Property("ChatRoomEnterResponse", &FJoinClanChatRoomCompletionResult::ChatRoomEnterResponse);
}

// Officers means something only when bSuccess is true.
VSTRUCT_REFLECT(FClanOfficerListResponse, "/Script/Quillon")
{
    B.Property("SteamIDClan", &FClanOfficerListResponse::SteamIDClan);
    B.Property("Officers", &FClanOfficerListResponse::Officers);
    B.Property("bSuccess", &FClanOfficerListResponse::bSuccess);
}

VSTRUCT_REFLECT(FDownloadClanActivityCountsResult, "/Script/Quillon")
{
    B.Property("bSuccess", &FDownloadClanActivityCountsResult::bSuccess);
}

// Results counts this page and TotalResult the whole list, so a script can add Results to its
// start index and ask again until it reaches the total.
VSTRUCT_REFLECT(FFriendsEnumerateFollowingList, "/Script/Quillon")
{
    B.Property("Result", &FFriendsEnumerateFollowingList::Result);
    B.Property("SteamIDs", &FFriendsEnumerateFollowingList::SteamIDs);
    B.Property("Results", &FFriendsEnumerateFollowingList::Results);
    B.Property("TotalResult", &FFriendsEnumerateFollowingList::TotalResult);
}

VSTRUCT_REFLECT(FFriendsGetFollowerCount, "/Script/Quillon")
{
    B.Property("Result", &FFriendsGetFollowerCount::Result);
    B.Property("SteamID", &FFriendsGetFollowerCount::SteamID);
    B.Property("Count", &FFriendsGetFollowerCount::Count);
}

VSTRUCT_REFLECT(FFriendsIsFollowing, "/Script/Quillon")
{
    B.Property("Result", &FFriendsIsFollowing::Result);
    B.Property("SteamID", &FFriendsIsFollowing::SteamID);
    B.Property("bIsFollowing", &FFriendsIsFollowing::bIsFollowing);
}

// These delegates pass on the structs above, one delegate for each kind of record. The paired
// macro further down takes two names for each call result, one for a plain callback and one for
// the async nodes. Its seven pairs match the seven nodes that use BindQuillonNode. The user
// information delegate stands alone at the end, because its node broadcasts without any record.
IMPLEMENT_DYNAMIC_DELEGATE(FOnAvatarImageLoaded, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnFriendRichPresenceUpdate, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGameConnectedChatJoin, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGameConnectedChatLeave, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGameConnectedClanChatMsg, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGameConnectedFriendChatMsg, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGameLobbyJoinRequested, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGameOverlayActivated, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGameRichPresenceJoinRequested, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGameServerChangeRequested, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnPersonaStateChange, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnSetPersonaNameResponse, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnJoinClanChatRoomCompletionResult, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnClanOfficerListResponse, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnDownloadClanActivityCountsResult, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnSetPersonaNameResponseCallback, FOnSetPersonaNameResponseAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnDownloadClanActivityCountsResultCallback,
                                        FOnDownloadClanActivityCountsResultAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnClanOfficerListResponseCallback, FOnClanOfficerListResponseAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnJoinClanChatRoomCompletionResultCallback,
                                        FOnJoinClanChatRoomCompletionResultAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnFriendsEnumerateFollowingListCallback,
                                        FOnFriendsEnumerateFollowingListAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnFriendsIsFollowingCallback, FOnFriendsIsFollowingAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnFriendsGetFollowerCountCallback, FOnFriendsGetFollowerCountAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnRequestUserInformationCallback, "/Script/Quillon")
