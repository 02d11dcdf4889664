/*
 * A library of helper nodes for Blueprint: converting Steam IDs and handles to and from text,
 * comparing and checking them, handling bytes and files, reading session settings and asking about
 * the state of Steam. Small templates in the unnamed namespace do the work shared by the handle
 * and settings functions, and the public methods choose the type. Most helpers are stateless and
 * answer missing input with a plain default such as 0, false or empty text. Exceptions to watch
 * are the public IP lookup, which answers later, and the objects that are held in the root set.
 */
#include "SteamUtilities.h"
#include "QuillonText.h"
#include "QuillonVoice.h"
#include "ServerFilter.h"
#include "SteamApi.h"
#include "core/Config.h"
#include "core/Md5.h"
#include "object/CoreStructs.h"
#include "core/StringUtil.h"
#include "framework/EngineLoop.h"
#include "framework/PlayerState.h"
#include "http/HttpModule.h"
#include "online/OnlineSubsystem.h"
#include "serialization/FileHelper.h"
#include <filesystem>

VCLASS_REFLECT(USteamUtilities, "/Script/Quillon")
{
    // Pure nodes have no execution pins and run whenever a graph needs their value, so the flag
    // belongs on functions without side effects. File access, web requests and object creation are
    // registered without it.
    const auto Pure = FUNC_BlueprintCallable | FUNC_BlueprintPure;
    B.Function("MakeSteamID", &USteamUtilities::MakeSteamID, Pure, {"Value"});
    B.Function("MakeSteamGameID", &USteamUtilities::MakeSteamGameID, Pure, {"Value"});
    B.Function("MakePublishedFileID", &USteamUtilities::MakePublishedFileID, Pure, {"Value"});
    B.Function("MakeUGCHandle", &USteamUtilities::MakeUGCHandle, Pure, {"Value"});
    B.Function("MakeInventoryUpdateHandle", &USteamUtilities::MakeInventoryUpdateHandle, Pure, {"Value"});
    B.Function("MakeTicketHandle", &USteamUtilities::MakeTicketHandle, Pure, {"Value"});
    B.Function("BreakSteamID", &USteamUtilities::BreakSteamID, Pure, {"SteamID"});
    B.Function("BreakSteamGameID", &USteamUtilities::BreakSteamGameID, Pure, {"SteamID"});
    B.Function("BreakPublishedFileID", &USteamUtilities::BreakPublishedFileID, Pure, {"FileID"});
    B.Function("BreakUGCHandle", &USteamUtilities::BreakUGCHandle, Pure, {"Handle"});
    B.Function("BreakInventoryUpdateHandle", &USteamUtilities::BreakInventoryUpdateHandle, Pure, {"Handle"});
    B.Function("BreakTicketHandle", &USteamUtilities::BreakTicketHandle, Pure, {"Handle"});

    B.Function("Equal", &USteamUtilities::Equal, Pure, {"A", "B"});
    B.Function("NotEqual", &USteamUtilities::NotEqual, Pure, {"A", "B"});
    B.Function("PublishedFileID_Equals", &USteamUtilities::PublishedFileID_Equals, Pure, {"A", "B"});
    B.Function("PublishedFileID_NotEquals", &USteamUtilities::PublishedFileID_NotEquals, Pure, {"A", "B"});
    B.Function("SteamItemInstanceID_Equals", &USteamUtilities::SteamItemInstanceID_Equals, Pure, {"A", "B"});
    // The _Exec versions answer with an enum instead of a bool and are not pure. The lower-case b
    // repeats the spelling in the Equal_Exec signature.
    B.Function("Equal_Exec", &USteamUtilities::Equal_Exec, {"A", "b"});
    B.Function("PublishedFileID_Equals_Exec", &USteamUtilities::PublishedFileID_Equals_Exec, {"A", "B"});
    B.Function("SteamItemInstanceID_Equals_Exec", &USteamUtilities::SteamItemInstanceID_Equals_Exec, {"A", "B"});

    B.Function("IsValid", &USteamUtilities::IsValid, Pure, {"SteamID"});
    B.Function("IsSteamIDValid_Exec", &USteamUtilities::IsSteamIDValid_Exec, {"SteamID"});
    B.Function("IsGameIDValid", &USteamUtilities::IsGameIDValid, Pure, {"GameID"});
    B.Function("IsGameIDValid_Exec", &USteamUtilities::IsGameIDValid_Exec, {"GameID"});
    B.Function("IsPublishedFileIDValid", &USteamUtilities::IsPublishedFileIDValid, Pure, {"PublishedFileId"});
    B.Function("IsPublishedFileIDValid_Exec", &USteamUtilities::IsPublishedFileIDValid_Exec, {"Handle"});
    B.Function("IsSteamTicketHandleValid", &USteamUtilities::IsSteamTicketHandleValid, Pure, {"Handle"});
    B.Function("IsSteamTicketHandleValid_Exec", &USteamUtilities::IsSteamTicketHandleValid_Exec, {"Handle"});
    B.Function("IsUGCHandleValid", &USteamUtilities::IsUGCHandleValid, Pure, {"Handle"});
    B.Function("IsUGCHandleValid_Exec", &USteamUtilities::IsUGCHandleValid_Exec, {"Handle"});
    B.Function("IsSteamInventoryUpdateHandleValid", &USteamUtilities::IsSteamInventoryUpdateHandleValid, Pure,
               {"Handle"});
    B.Function("IsSteamInventoryUpdateHandleValid_Exec", &USteamUtilities::IsSteamInventoryUpdateHandleValid_Exec,
               {"Handle"});
    B.Function("IsLobby", &USteamUtilities::IsLobby, Pure, {"SteamID"});
    B.Function("GetAccountType", &USteamUtilities::GetAccountType, Pure, {"SteamID"});

    B.Function("FromUnixTimestamp", &USteamUtilities::FromUnixTimestamp, Pure, {"Timestamp"});
    B.Function("GetSteamIdFromPlayerState", &USteamUtilities::GetSteamIdFromPlayerState, Pure, {"PlayerState"});
    B.Function("BP_BytesToString", &USteamUtilities::BP_BytesToString, Pure, {"Array"});
    B.Function("BP_StringToBytes", &USteamUtilities::BP_StringToBytes, Pure, {"String"});
    B.Function("K2_HexToString", &USteamUtilities::K2_HexToString, Pure, {"Array"});
    B.Function("K2_HexToBytes", &USteamUtilities::K2_HexToBytes, Pure, {"String"});
    B.Function("EncryptString", &USteamUtilities::EncryptString, Pure, {"String"});
    B.Function("ReadFileToBytes", &USteamUtilities::ReadFileToBytes, {"AbsoluteFilePath"});
    B.Function("WriteBytesToFile", &USteamUtilities::WriteBytesToFile,
               {"bOverwriteIfExists", "AbsoluteFilePath", "DataBuffer"});

    B.Function("GetPublicIp", &USteamUtilities::GetPublicIp, {"Callback"});
    B.Function("ListenForSteamMessages", &USteamUtilities::ListenForSteamMessages, {"Callback"});
    B.Function("IsSteamAvailable", &USteamUtilities::IsSteamAvailable);
    B.Function("IsSteamServerInitialized", &USteamUtilities::IsSteamServerInitialized);
    B.Function("GetGameEngineInitialized", &USteamUtilities::GetGameEngineInitialized, Pure);
    B.Function("GetHostPingData", &USteamUtilities::GetHostPingData);
    B.Function("GetPingFromHostData", &USteamUtilities::GetPingFromHostData, {"Data"});
    B.Function("IsRecalculatingPing", &USteamUtilities::IsRecalculatingPing);
    B.Function("IsUsingP2PRelays", &USteamUtilities::IsUsingP2PRelays);
    B.Function("K2_IsPlayerInSession", &USteamUtilities::K2_IsPlayerInSession, {"LocalUserNum"});
    B.Function("MakeString", &USteamUtilities::MakeString, Pure, {"Value"});
    B.Function("MakeInteger", &USteamUtilities::MakeInteger, Pure, {"Value"});
    B.Function("MakeSearchString", &USteamUtilities::MakeSearchString, Pure, {"Value"});
    B.Function("MakeSearchInteger", &USteamUtilities::MakeSearchInteger, Pure, {"ComparisonOperator", "Value"});
    B.Function("GetType", &USteamUtilities::GetType, Pure, {"Settings"});
    B.Function("GetString", &USteamUtilities::GetString, Pure, {"Settings", "Key", "OutValue"});
    B.Function("GetInteger", &USteamUtilities::GetInteger, Pure, {"Settings", "Key", "OutValue"});
    B.Function("ConstructServerFilter", &USteamUtilities::ConstructServerFilter, {"WorldContextObject"});
    B.Function("ConstructQuillonVoice", &USteamUtilities::ConstructQuillonVoice, {"AudioSampleRate"});
    B.Function("DestroyQuillonVoice", &USteamUtilities::DestroyQuillonVoice, {"OBJ"});
}

namespace
{
// Text is read as a 64-bit number and then narrowed to the handle's own ValueType. With a 32-bit
// ValueType only the low half would remain, so 4294967297 would become 1.
template <typename THandle>
THandle MakeHandle(const FString& Value)
{
    return THandle(static_cast<typename THandle::ValueType>(QuillonText::ToUInt64(Value)));
}

// The way back from MakeHandle. A narrower Value is widened to 64 bits first, so one text
// conversion serves handles of different sizes.
template <typename THandle>
FString BreakHandle(const THandle& Handle)
{
    return QuillonText::FromUInt64(Handle.Value);
}

EQuillonIdentical ToIdentical(bool bEqual) { return bEqual ? EQuillonIdentical::Identical : EQuillonIdentical::NotIdentical; }
EQuillonValid ToValid(bool bValid) { return bValid ? EQuillonValid::Valid : EQuillonValid::NotValid; }

// For handles whose invalid mark is all bits set, which means 0 counts as valid. Building the mark
// from ValueType gives it the handle's own width: for 64 bits it is 18446744073709551615.
template <typename THandle>
bool IsNotAllBits(const THandle& Handle)
{
    return Handle.Value != ~typename THandle::ValueType(0);
}

// Each range is shifted to its digit value: 'f' gives 102 - 97 + 10 = 15. A character that is no
// hex digit counts as 0, so K2_HexToBytes keeps its output length whatever the text holds.
int32 HexDigitValue(char16_t Character)
{
    if (Character >= u'0' && Character <= u'9')
        return Character - u'0';
    if (Character >= u'a' && Character <= u'f')
        return Character - u'a' + 10;
    if (Character >= u'A' && Character <= u'F')
        return Character - u'A' + 10;
    return 0;
}

// Key is emptied first; the key and the value come out only when the value has type T.
template <typename T>
bool ReadSettingValue(const FSteamSessionSetting& Setting, FString& Key, T& OutValue)
{
    Key.clear();
    // std::get_if gives null for another type, where std::get would throw. On that path OutValue
    // is left as it was, so callers must look at the returned bool.
    const T* Value = std::get_if<T>(&Setting.Value);
    if (!Value)
        return false;
    Key = Setting.Key;
    OutValue = *Value;
    return true;
}

// Null means either no online subsystem or one without a ping interface. The four ping functions
// below treat both alike and fall back to empty text, 0 or false, so a ping of 0 can also mean
// that there was nothing to ask.
IOnlinePingPtr PingFacility()
{
    IOnlineSubsystem* Online = IOnlineSubsystem::Get();
    return Online ? Online->GetPingInterface() : nullptr;
}
}  // namespace

FString FQuillonPublicIpService::GetUrl()
{
    // Starting from DefaultUrl means that a lookup which writes nothing still yields a usable
    // address. The GConfig check covers calls made while no configuration is loaded.
    FString Url = DefaultUrl;
    if (GConfig)
        GConfig->GetString(Section, Key, Url, GEngineIni);
    return Url;
}

// The Make functions take text because a Steam ID is an unsigned 64-bit number, which Blueprint
// cannot hold as such. They only convert; use the matching validity check below before relying on
// a handle made from typed text.
FSteamID USteamUtilities::MakeSteamID(const FString& Value) { return MakeHandle<FSteamID>(Value); }
FSteamGameID USteamUtilities::MakeSteamGameID(const FString& Value) { return MakeHandle<FSteamGameID>(Value); }
FPublishedFileID USteamUtilities::MakePublishedFileID(const FString& Value) { return MakeHandle<FPublishedFileID>(Value); }
FSteamUGCHandle USteamUtilities::MakeUGCHandle(const FString& Value) { return MakeHandle<FSteamUGCHandle>(Value); }
FSteamInventoryUpdateHandle USteamUtilities::MakeInventoryUpdateHandle(const FString& Value)
{
    return MakeHandle<FSteamInventoryUpdateHandle>(Value);
}
FSteamTicketHandle USteamUtilities::MakeTicketHandle(const FString& Value) { return MakeHandle<FSteamTicketHandle>(Value); }

// The Break functions return the number inside a handle as text, fit for saving or display, which
// the matching Make function reads back.
FString USteamUtilities::BreakSteamID(FSteamID SteamID) { return BreakHandle(SteamID); }
FString USteamUtilities::BreakSteamGameID(FSteamGameID SteamID) { return BreakHandle(SteamID); }
FString USteamUtilities::BreakPublishedFileID(FPublishedFileID FileID) { return BreakHandle(FileID); }
FString USteamUtilities::BreakUGCHandle(FSteamUGCHandle Handle) { return BreakHandle(Handle); }
FString USteamUtilities::BreakInventoryUpdateHandle(FSteamInventoryUpdateHandle Handle) { return BreakHandle(Handle); }
FString USteamUtilities::BreakTicketHandle(FSteamTicketHandle Handle) { return BreakHandle(Handle); }

bool USteamUtilities::Equal(FSteamID A, FSteamID B) { return A == B; }
bool USteamUtilities::NotEqual(FSteamID A, FSteamID B) { return !(A == B); }
bool USteamUtilities::PublishedFileID_Equals(FPublishedFileID A, FPublishedFileID B) { return A == B; }
bool USteamUtilities::PublishedFileID_NotEquals(FPublishedFileID A, FPublishedFileID B) { return !(A == B); }
bool USteamUtilities::SteamItemInstanceID_Equals(FSteamItemInstanceID A, FSteamItemInstanceID B) { return A == B; }
// Runs the same comparison as Equal and only changes the form of the answer. The other two _Exec
// comparisons do likewise for their own types.
EQuillonIdentical USteamUtilities::Equal_Exec(FSteamID A, FSteamID b) { return ToIdentical(A == b); }
EQuillonIdentical USteamUtilities::PublishedFileID_Equals_Exec(FPublishedFileID A, FPublishedFileID B)
{
    return ToIdentical(A == B);
}
EQuillonIdentical USteamUtilities::SteamItemInstanceID_Equals_Exec(FSteamItemInstanceID A, FSteamItemInstanceID B)
{
    return ToIdentical(A == B);
}

// What counts as valid depends on the type: Steam and game IDs check their own parts, published
// files and tickets must not be 0, and UGC and inventory update handles must not be all ones. Pick
// the check made for the handle at hand.
bool USteamUtilities::IsValid(FSteamID SteamID) { return SteamID.IsValid(); }
// Calls the bool version instead of repeating its test, so the two nodes cannot disagree. The
// other _Exec checks do the same.
EQuillonValid USteamUtilities::IsSteamIDValid_Exec(FSteamID SteamID) { return ToValid(IsValid(SteamID)); }
bool USteamUtilities::IsGameIDValid(FSteamGameID GameID) { return GameID.IsValid(); }
EQuillonValid USteamUtilities::IsGameIDValid_Exec(FSteamGameID GameID) { return ToValid(IsGameIDValid(GameID)); }
bool USteamUtilities::IsPublishedFileIDValid(FPublishedFileID PublishedFileId) { return PublishedFileId.Value != 0; }
EQuillonValid USteamUtilities::IsPublishedFileIDValid_Exec(FPublishedFileID Handle)
{
    return ToValid(IsPublishedFileIDValid(Handle));
}
bool USteamUtilities::IsSteamTicketHandleValid(FSteamTicketHandle Handle) { return Handle.Value != 0; }
EQuillonValid USteamUtilities::IsSteamTicketHandleValid_Exec(FSteamTicketHandle Handle)
{
    return ToValid(IsSteamTicketHandleValid(Handle));
}
// Zero passes this test, so a handle that is merely zeroed is reported as valid; Steam marks a
// missing UGC handle with all bits set.
bool USteamUtilities::IsUGCHandleValid(FSteamUGCHandle Handle) { return IsNotAllBits(Handle); }
EQuillonValid USteamUtilities::IsUGCHandleValid_Exec(FSteamUGCHandle Handle) { return ToValid(IsUGCHandleValid(Handle)); }
bool USteamUtilities::IsSteamInventoryUpdateHandleValid(FSteamInventoryUpdateHandle Handle)
{
    return IsNotAllBits(Handle);
}
EQuillonValid USteamUtilities::IsSteamInventoryUpdateHandleValid_Exec(FSteamInventoryUpdateHandle Handle)
{
    return ToValid(IsSteamInventoryUpdateHandleValid(Handle));
}

bool USteamUtilities::IsLobby(FSteamID SteamID) { return SteamID.IsLobby(); }
ESteamAccountType USteamUtilities::GetAccountType(FSteamID SteamID) { return SteamID.GetAccountType(); }

// Timestamp is text holding seconds since the start of 1970, so values beyond 32 bits can be
// passed in. For example, 86400 gives 2 January 1970.
FDateTime USteamUtilities::FromUnixTimestamp(const FString& Timestamp)
{
    return FDateTime::FromUnixTimestamp(QuillonText::ParseSigned(Timestamp));
}

int64 USteamUtilities::GetSteamIdFromPlayerState(APlayerState* PlayerState)
{
    // The player's unique ID is only available as text here and is parsed back into a number.
    // Signed 64 bits are enough for Steam IDs, whose top byte holds the small universe number. A
    // null PlayerState gives 0, which is not a valid Steam ID.
    return PlayerState ? QuillonText::ParseSigned(PlayerState->GetUniqueId().ToString()) : 0;
}

// Stores each byte as the character one above it, so byte 0 becomes U+0001 and no null character
// can cut the string short. Byte 65 turns into 'B' and 255 into U+0100. The result is a carrier
// for BP_StringToBytes, not readable text.
FString USteamUtilities::BP_BytesToString(const std::vector<uint8>& Array)
{
    std::u16string Characters;
    Characters.reserve(Array.size());
    // The sum is computed as int, so 255 + 1 gives 256 and does not wrap to 0; the wider char16_t
    // can hold it.
    for (const uint8 Byte : Array)
        Characters.push_back(static_cast<char16_t>(Byte + 1));
    return FStringUtil::Utf16ToUtf8(Characters);
}

std::vector<uint8> USteamUtilities::BP_StringToBytes(const FString& String)
{
    std::vector<uint8> Bytes;
    // Undoes the shift of BP_BytesToString. U+0100 has 0 in its low eight bits, and 0 - 1 wraps
    // back to 255 in the outer cast. The inner cast comes first because char may be signed.
    for (const char Low : QuillonText::Low8Bits(String))
        Bytes.push_back(static_cast<uint8>(static_cast<uint8>(Low) - 1));
    return Bytes;
}

// Turns bytes into upper-case hex, two digits per byte: 10 and 255 become 0AFF. K2_HexToBytes
// reads this form back.
FString USteamUtilities::K2_HexToString(const std::vector<uint8>& Array)
{
    return FStringUtil::BytesToHex(Array.data(), Array.size(), FStringUtil::EHexCase::Upper);
}

std::vector<uint8> USteamUtilities::K2_HexToBytes(const FString& String)
{
    // Works on UTF-16 so that one accented letter counts as one character; in UTF-8 it would take
    // two or more places and shift the digit pairs after it.
    const std::u16string Characters = FStringUtil::Utf8ToUtf16(String);
    std::vector<uint8> Bytes;
    Bytes.reserve((Characters.size() + 1) / 2);
    size_t At = 0;
    // With an odd number of digits the first one makes a byte by itself, as if a 0 stood before
    // it: ABC becomes 0x0A, 0xBC. Moving At on by one leaves an even count, so At + 1 in the loop
    // below stays inside the text. The reserve above rounds up for the same case: (3 + 1) / 2 = 2.
    if (Characters.size() % 2 != 0)
        Bytes.push_back(static_cast<uint8>(HexDigitValue(Characters[At++])));
    for (; At < Characters.size(); At += 2)
        Bytes.push_back(static_cast<uint8>(HexDigitValue(Characters[At]) << 4 | HexDigitValue(Characters[At + 1])));
    return Bytes;
}

// Returns the MD5 digest of the text as hex. This is a one-way hash: there is no key and no way to
// get the text back, so it only serves to compare values. Changing how the bytes are taken would
// change the digests and break comparison with stored ones.
FString USteamUtilities::EncryptString(const FString& String)
{
    // Empty input gives empty output without hashing, so callers can tell that there was no text.
    if (String.empty())
        return FString();
    const std::string Bytes = QuillonText::Low8Bits(String);
    return FMD5::HashBytesToHex(Bytes.data(), Bytes.size());
}

// The error text and the loader's result stay in this function; the caller sees only the array. An
// empty array may therefore mean an empty file or one that could not be read.
std::vector<uint8> USteamUtilities::ReadFileToBytes(const FString& AbsoluteFilePath)
{
    std::vector<uint8> Bytes;
    FString Error;
    FFileHelper::LoadFileToArray(Bytes, AbsoluteFilePath, Error);
    return Bytes;
}

bool USteamUtilities::WriteBytesToFile(bool bOverwriteIfExists, const FString& AbsoluteFilePath,
                                       const std::vector<uint8>& DataBuffer)
{
    std::error_code Error;
    // When overwriting is allowed, the disk is not asked at all. The Error argument selects the
    // form of exists that reports trouble through it instead of throwing; a check that fails
    // counts as no file, and the save below then decides the result.
    if (!bOverwriteIfExists && std::filesystem::exists(AbsoluteFilePath, Error))
        return false;
    FString WriteError;
    return FFileHelper::SaveArrayToFile(DataBuffer, AbsoluteFilePath, WriteError);
}

// Returns at once and delivers the text through Callback when the web service has answered. The
// address of that service comes from FQuillonPublicIpService::GetUrl, so it can be changed in the
// engine configuration.
void USteamUtilities::GetPublicIp(const FOnHTTPResponse& Callback)
{
    const FHttpRequestPtr Request = FHttpModule::Get().CreateRequest();
    // On this path Callback is not called, so a graph should not wait for it without a limit of
    // its own.
    if (!Request)
        return;
    Request->SetVerb("GET");
    Request->SetURL(FQuillonPublicIpService::GetUrl());
    Request->SetHeader("User-Agent", "X-Quillon/1.0");
    Request->SetHeader("Content-Type", "text/html");
    // Callback is captured by value because this function has long returned when the answer comes.
    // Only the presence of a response is tested, not the success flag or status code, so the body
    // is handed on as received; with no response at all, Callback stays silent.
    Request->OnProcessRequestComplete().BindLambda([Callback](FHttpRequestPtr, FHttpResponsePtr Response, bool) {
        if (Response)
            Callback.ExecuteIfBound(Response->GetContentAsString());
    });
    // Comes last, after the address, headers and completion handler are in place, so the answer
    // cannot arrive before there is someone to receive it.
    Request->ProcessRequest();
}

void USteamUtilities::ListenForSteamMessages(const FOnSteamMessage& Callback)
{
    FSteamWarningListeners::Add(Callback);
}

// This is more than a question: SteamAPI_Init starts the client API if it is not yet running.
// Calling it can therefore change state, which is why it is not registered as pure.
bool USteamUtilities::IsSteamAvailable() { return SteamAPI_Init(); }

bool USteamUtilities::IsSteamServerInitialized()
{
    ISteamGameServer* Server = SteamGameServer();
    // Demands more than its name says: the server interfaces must exist and the server must also
    // be logged on. It is thus still false between starting the server API and the end of logon.
    return SteamGameServerUtils() && Server && Server->BLoggedOn();
}

bool USteamUtilities::GetGameEngineInitialized() { return FEngineLoop::Get().IsRunning(); }

FHostPingData USteamUtilities::GetHostPingData()
{
    const IOnlinePingPtr Ping = PingFacility();
    // The braces wrap the text in an FHostPingData, which GetPingFromHostData unwraps again on the
    // machine that wants to estimate its ping to this host.
    return {Ping ? Ping->GetHostPingData() : FString()};
}

int32 USteamUtilities::GetPingFromHostData(const FHostPingData& Data)
{
    const IOnlinePingPtr Ping = PingFacility();
    return Ping ? Ping->GetPingFromHostData(Data.HostString) : 0;
}

bool USteamUtilities::IsRecalculatingPing()
{
    const IOnlinePingPtr Ping = PingFacility();
    return Ping && Ping->IsRecalculatingPing();
}

bool USteamUtilities::IsUsingP2PRelays()
{
    const IOnlinePingPtr Ping = PingFacility();
    return Ping && Ping->IsUsingP2PRelays();
}

bool USteamUtilities::K2_IsPlayerInSession(int32 LocalUserNum)
{
    IOnlineSubsystem* Online = IOnlineSubsystem::Get();
    // Without an online subsystem both pointers become null, so the single check below covers a
    // missing subsystem as well as a missing interface.
    const IOnlineIdentityPtr Identity = Online ? Online->GetIdentityInterface() : nullptr;
    const IOnlineSessionPtr Sessions = Online ? Online->GetSessionInterface() : nullptr;
    if (!Identity || !Sessions)
        return false;
    // LocalUserNum is a local player's index, so it is first exchanged for the unique ID that
    // sessions use. Only the session named NAME_GameSession is searched, not parties or others.
    return Sessions->IsPlayerInSession(NAME_GameSession, Identity->GetUniquePlayerId(LocalUserNum));
}

// The setting built here carries a value of a definite type, which GetType reports and GetString
// or GetInteger later insists on. A number made with MakeString cannot be read with GetInteger.
FSteamSessionSetting USteamUtilities::MakeString(const FString& Value) { return FSteamSessionSetting::MakeString(Value); }
FSteamSessionSetting USteamUtilities::MakeInteger(int32 Value) { return FSteamSessionSetting::MakeInteger(Value); }
FSteamSessionSearchSetting USteamUtilities::MakeSearchString(const FString& Value)
{
    return FSteamSessionSearchSetting::MakeSearchString(Value);
}
FSteamSessionSearchSetting USteamUtilities::MakeSearchInteger(uint8 ComparisonOperator, int32 Value)
{
    // Filled by position, operator before value. The operator is passed on as the raw number the
    // caller gave.
    return {ComparisonOperator, Value};
}

// The type is read from the variant itself, so it cannot drift from the stored value. A setting
// holding neither an int32 nor a string is reported as NOT_SET.
ESteamAttributeType USteamUtilities::GetType(const FSteamSessionSetting& Settings)
{
    if (std::holds_alternative<int32>(Settings.Value))
        return ESteamAttributeType::INTEGER;
    if (std::holds_alternative<FString>(Settings.Value))
        return ESteamAttributeType::STRING;
    return ESteamAttributeType::NOT_SET;
}

// The type of OutValue picks the accepted type, so an integer setting gives false and an empty Key
// here. Nothing is converted: the integer 5 does not come out as text.
bool USteamUtilities::GetString(const FSteamSessionSetting& Settings, FString& Key, FString& OutValue)
{
    return ReadSettingValue(Settings, Key, OutValue);
}

bool USteamUtilities::GetInteger(const FSteamSessionSetting& Settings, FString& Key, int32& OutValue)
{
    return ReadSettingValue(Settings, Key, OutValue);
}

// The new filter has the context object as its outer. A null context gives null, so check the
// result before adding filters to it.
UServerFilter* USteamUtilities::ConstructServerFilter(UObject* WorldContextObject)
{
    if (!WorldContextObject)
        return nullptr;
    UServerFilter* Filter = NewObject<UServerFilter>(WorldContextObject);
    // Rooting keeps the garbage collector from destroying the filter while only a graph or a
    // pending search uses it. It stays alive until RemoveFromRoot is called on it, so whoever
    // asked for it has to see to that.
    Filter->AddToRoot();
    return Filter;
}

UQuillonVoice* USteamUtilities::ConstructQuillonVoice(int32 AudioSampleRate)
{
    return UQuillonVoice::Construct(AudioSampleRate);
}

// Destroys nothing directly. Taking the object out of the root set lets the garbage collector
// remove it once nothing else refers to it, so other references can keep it alive for longer. Null
// is ignored.
void USteamUtilities::DestroyQuillonVoice(UQuillonVoice* OBJ)
{
    if (OBJ)
        OBJ->RemoveFromRoot();
}
