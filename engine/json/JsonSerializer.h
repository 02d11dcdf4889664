#pragma once
// Reading JSON text into values and writing values as condensed text (no white space).
#include "json/JsonObject.h"
#include "json/JsonValue.h"

struct FJsonSerializer
{
    // Reads a whole document whose top level is an object. False, with OutError saying where and
    // why when given, for text that is not valid JSON (including an empty text) or whose top level
    // is not an object; OutObject is then untouched. Never throws.
    static bool Deserialize(const FString& Text, FJsonObjectPtr& OutObject, FString* OutError = nullptr);
    // The same for a document with any top-level value.
    static bool Deserialize(const FString& Text, FJsonValuePtr& OutValue, FString* OutError = nullptr);

    // Condensed UTF-8 text; integers are written as integers. A string that is not valid UTF-8 is
    // written with U+FFFD in place of each bad sequence.
    static FString Serialize(const FJsonObject& Object);
    static FString Serialize(const FJsonValue& Value);
};
