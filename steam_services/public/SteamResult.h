#pragma once
// Steam's result codes as scripts see them: value n carries the name of Steam's result n.
// Steam leaves 4 unassigned; its slot keeps the name scripts already know it by.
#include "object/Reflection.h"

// Every value, in order from 0; the numbers follow from the position.
#define QUILLON_STEAM_RESULTS(X) \
    X(None) X(OK) X(Fail) X(NoConnection) X(sultNoConnectionRetry) X(InvalidPassword) \
    X(LoggedInElsewhere) X(InvalidProtocolVer) X(InvalidParam) X(FileNotFound) X(Busy) X(InvalidState) \
    X(InvalidName) X(InvalidEmail) X(DuplicateName) X(AccessDenied) X(Timeout) X(Banned) \
    X(AccountNotFound) X(InvalidSteamID) X(ServiceUnavailable) X(NotLoggedOn) X(Pending) \
    X(EncryptionFailure) X(InsufficientPrivilege) X(LimitExceeded) X(Revoked) X(Expired) \
    X(AlreadyRedeemed) X(DuplicateRequest) X(AlreadyOwned) X(IPNotFound) X(PersistFailed) \
    X(LockingFailed) X(LogonSessionReplaced) X(ConnectFailed) X(HandshakeFailed) X(IOFailure) \
    X(RemoteDisconnect) X(ShoppingCartNotFound) X(Blocked) X(Ignored) X(NoMatch) X(AccountDisabled) \
    X(ServiceReadOnly) X(AccountNotFeatured) X(AdministratorOK) X(ContentVersion) X(TryAnotherCM) \
    X(PasswordRequiredToKickSession) X(AlreadyLoggedInElsewhere) X(Suspended) X(Cancelled) \
    X(DataCorruption) X(DiskFull) X(RemoteCallFailed) X(PasswordUnset) X(ExternalAccountUnlinked) \
    X(PSNTicketInvalid) X(ExternalAccountAlreadyLinked) X(RemoteFileConflict) X(IllegalPassword) \
    X(SameAsPreviousValue) X(AccountLogonDenied) X(CannotUseOldPassword) X(InvalidLoginAuthCode) \
    X(AccountLogonDeniedNoMail) X(HardwareNotCapableOfIPT) X(IPTInitError) X(ParentalControlRestricted) \
    X(FacebookQueryError) X(ExpiredLoginAuthCode) X(IPLoginRestrictionFailed) X(AccountLockedDown) \
    X(AccountLogonDeniedVerifiedEmailRequired) X(NoMatchingURL) X(BadResponse) X(RequirePasswordReEntry) \
    X(ValueOutOfRange) X(UnexpectedError) X(Disabled) X(InvalidCEGSubmission) X(RestrictedDevice) \
    X(RegionLocked) X(RateLimitExceeded) X(AccountLoginDeniedNeedTwoFactor) X(ItemDeleted) \
    X(AccountLoginDeniedThrottle) X(TwoFactorCodeMismatch) X(TwoFactorActivationCodeMismatch) \
    X(AccountAssociatedToMultiplePartners) X(NotModified) X(NoMobileDevice) X(TimeNotSynced) \
    X(SmsCodeFailed) X(AccountLimitExceeded) X(AccountActivityLimitExceeded) \
    X(PhoneActivityLimitExceeded) X(RefundToWallet) X(EmailSendFailure) X(NotSettled) X(NeedCaptcha) \
    X(GSLTDenied) X(GSOwnerDenied) X(InvalidItemType) X(IPBanned) X(GSLTExpired) X(InsufficientFunds) \
    X(TooManyPending) X(NoSiteLicensesFound) X(WGNetworkSendExceeded) X(AccountNotFriends) \
    X(LimitedUserAccount) X(CantRemoveItem)

enum class ESteamResult : uint8
{
#define QUILLON_STEAM_RESULT_VALUE(Name) Name,
    QUILLON_STEAM_RESULTS(QUILLON_STEAM_RESULT_VALUE)
#undef QUILLON_STEAM_RESULT_VALUE
};
VENUM(ESteamResult)

static_assert(static_cast<uint8>(ESteamResult::sultNoConnectionRetry) == 4);
static_assert(static_cast<uint8>(ESteamResult::CantRemoveItem) == 113);

// Steam's code 1 to 113 keeps its number; 0, 4 (which Steam never reports) and every code outside
// the mirror give None.
ESteamResult ToSteamResult(int32 SteamCode);
