#pragma once
// Script helpers of the Steam client services: static functions with no state of their own that
// convert, compare and check Steam's IDs and handles, transform text and bytes, read and write
// files, hash, look up the public address and make the voice object.
#include "SteamGameID.h"
#include "SessionTypes.h"
#include "SteamID.h"
#include "SteamUtilitiesTypes.h"
#include "SteamWarningListeners.h"
#include "core/DateTime.h"
#include "framework/BlueprintFunctionLibrary.h"
#include <vector>

class APlayerState;
class UQuillonVoice;
class UServerFilter;

// Where the public-IP lookup asks: an echo service over plain HTTP whose reply is the caller's
// address as text, [Quillon] PublicIpUrl in the engine config.
struct FQuillonPublicIpService
{
    static constexpr const char* Section = "Quillon";
    static constexpr const char* Key = "PublicIpUrl";
    static constexpr const char* DefaultUrl = "http://api.ipify.org";

    static FString GetUrl();
};

class USteamUtilities : public UBlueprintFunctionLibrary
{
    VCLASS(USteamUtilities, UBlueprintFunctionLibrary)
public:
    // Text read with the C library's automatic base ("0x" hexadecimal, a leading "0" octal, else
    // decimal); no digits give 0, overflow all bits. A ticket handle keeps the low 32 bits.
    static FSteamID MakeSteamID(const FString& Value);
    static FSteamGameID MakeSteamGameID(const FString& Value);
    static FPublishedFileID MakePublishedFileID(const FString& Value);
    static FSteamUGCHandle MakeUGCHandle(const FString& Value);
    static FSteamInventoryUpdateHandle MakeInventoryUpdateHandle(const FString& Value);
    static FSteamTicketHandle MakeTicketHandle(const FString& Value);

    // Unsigned decimal.
    static FString BreakSteamID(FSteamID SteamID);
    static FString BreakSteamGameID(FSteamGameID SteamID);
    static FString BreakPublishedFileID(FPublishedFileID FileID);
    static FString BreakUGCHandle(FSteamUGCHandle Handle);
    static FString BreakInventoryUpdateHandle(FSteamInventoryUpdateHandle Handle);
    static FString BreakTicketHandle(FSteamTicketHandle Handle);

    static bool Equal(FSteamID A, FSteamID B);
    static bool NotEqual(FSteamID A, FSteamID B);
    static bool PublishedFileID_Equals(FPublishedFileID A, FPublishedFileID B);
    static bool PublishedFileID_NotEquals(FPublishedFileID A, FPublishedFileID B);
    static bool SteamItemInstanceID_Equals(FSteamItemInstanceID A, FSteamItemInstanceID B);
    static EQuillonIdentical Equal_Exec(FSteamID A, FSteamID b);
    static EQuillonIdentical PublishedFileID_Equals_Exec(FPublishedFileID A, FPublishedFileID B);
    static EQuillonIdentical SteamItemInstanceID_Equals_Exec(FSteamItemInstanceID A, FSteamItemInstanceID B);

    static bool IsValid(FSteamID SteamID);
    static EQuillonValid IsSteamIDValid_Exec(FSteamID SteamID);
    static bool IsGameIDValid(FSteamGameID GameID);
    static EQuillonValid IsGameIDValid_Exec(FSteamGameID GameID);
    // Published files and tickets are valid when not 0; UGC and inventory-update handles when not
    // all bits set.
    static bool IsPublishedFileIDValid(FPublishedFileID PublishedFileId);
    static EQuillonValid IsPublishedFileIDValid_Exec(FPublishedFileID Handle);
    static bool IsSteamTicketHandleValid(FSteamTicketHandle Handle);
    static EQuillonValid IsSteamTicketHandleValid_Exec(FSteamTicketHandle Handle);
    static bool IsUGCHandleValid(FSteamUGCHandle Handle);
    static EQuillonValid IsUGCHandleValid_Exec(FSteamUGCHandle Handle);
    static bool IsSteamInventoryUpdateHandleValid(FSteamInventoryUpdateHandle Handle);
    static EQuillonValid IsSteamInventoryUpdateHandleValid_Exec(FSteamInventoryUpdateHandle Handle);

    static bool IsLobby(FSteamID SteamID);
    static ESteamAccountType GetAccountType(FSteamID SteamID);

    // The epoch plus the text's signed decimal seconds, held to the date-time's range.
    static FDateTime FromUnixTimestamp(const FString& Timestamp);
    // The player's unique net id read as a signed decimal number; 0 without a player state.
    static int64 GetSteamIdFromPlayerState(APlayerState* PlayerState);

    // Byte b is character b + 1, so a zero byte survives in text; and back, one byte a character.
    static FString BP_BytesToString(const std::vector<uint8>& Array);
    static std::vector<uint8> BP_StringToBytes(const FString& String);
    // Two upper-case digits a byte; back from digits of either case, a non-digit counting as 0 and
    // the first character alone making the first byte of an odd-length text.
    static FString K2_HexToString(const std::vector<uint8>& Array);
    static std::vector<uint8> K2_HexToBytes(const FString& String);
    // The MD5 digest of the text's 8-bit form in lower-case hexadecimal; empty for empty text.
    // A digest, not an encryption.
    static FString EncryptString(const FString& String);

    // The whole file, or nothing when it cannot be read.
    static std::vector<uint8> ReadFileToBytes(const FString& AbsoluteFilePath);
    // An existing file is replaced only when bOverwriteIfExists is set. Whether it was written.
    static bool WriteBytesToFile(bool bOverwriteIfExists, const FString& AbsoluteFilePath,
                                 const std::vector<uint8>& DataBuffer);

    // Asks the public-IP service; Callback gets the reply's body, on the game thread, when a reply
    // comes (whatever its status) and is not called otherwise.
    static void GetPublicIp(const FOnHTTPResponse& Callback);
    // Adds Callback to the Steam warning listeners.
    static void ListenForSteamMessages(const FOnSteamMessage& Callback);

    static bool IsSteamAvailable();
    // This process's game server has Steam's utilities and game-server interfaces and is logged on.
    static bool IsSteamServerInitialized();
    static bool GetGameEngineInitialized();

    // The default online subsystem's ping facility: empty, 0 and false without one.
    static FHostPingData GetHostPingData();
    static int32 GetPingFromHostData(const FHostPingData& Data);
    static bool IsRecalculatingPing();
    static bool IsUsingP2PRelays();
    // Whether local user LocalUserNum is in the engine's game session; false without the online
    // subsystem's identity or session interface.
    static bool K2_IsPlayerInSession(int32 LocalUserNum);

    // Session settings with an empty key, and search settings (comparison 0 is "equals").
    static FSteamSessionSetting MakeString(const FString& Value);
    static FSteamSessionSetting MakeInteger(int32 Value);
    static FSteamSessionSearchSetting MakeSearchString(const FString& Value);
    static FSteamSessionSearchSetting MakeSearchInteger(uint8 ComparisonOperator, int32 Value);
    // A bool value counts as not set.
    static ESteamAttributeType GetType(const FSteamSessionSetting& Settings);
    // Key is emptied first; Key and OutValue are set, and true returned, only for a value of that
    // type (OutValue is left as it was otherwise).
    static bool GetString(const FSteamSessionSetting& Settings, FString& Key, FString& OutValue);
    static bool GetInteger(const FSteamSessionSetting& Settings, FString& Key, int32& OutValue);

    // A server filter inside the world context object, rooted until a server-list request takes
    // it; null without a world context.
    static UServerFilter* ConstructServerFilter(UObject* WorldContextObject);
    // A voice object rooted until DestroyQuillonVoice; null is ignored there.
    static UQuillonVoice* ConstructQuillonVoice(int32 AudioSampleRate);
    static void DestroyQuillonVoice(UQuillonVoice* OBJ);
};
