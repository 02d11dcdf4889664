#pragma once
// The call result of the user interface (QuillonCallResult.h). Its node is in UserAsyncActions.h;
// its callback-delegate form is a function of UUser. The task checks Steam's user interface at
// every tick, not only its utilities.
#include "ISteamUser.h"
#include "QuillonSteamCall.h"
#include "UserTypes.h"

namespace UserCalls
{
// The record carries no result code: Steam's polling flags alone say whether it arrived.
inline constexpr auto RequestStoreAuthURL = QuillonCallResult<StoreAuthURLResponse_t>(
    "FOnlineAsyncTaskQuillonUserRequestStoreAuthURL", &SteamUser,
    [](ISteamUser& User, const FString& RedirectURL) { return User.RequestStoreAuthURL(RedirectURL.c_str()); },
    QuillonSuccess::PollingOnly, &FStoreAuthURLResponse::FromRecord, EQuillonInterfaceCheck::UpFront);
}  // namespace UserCalls
