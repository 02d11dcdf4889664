#pragma once
// Reading JSON text into one document. Not part of the area's interface: the serializer calls it.
#include "json/JsonValue.h"

struct FJsonReader
{
    // The whole text must be one JSON value, with nothing but white space after it. An object keeps
    // its fields in the order of the text; a name given twice keeps its first place and its last
    // value. Null, with OutError saying where and why when given, for anything else. Never throws.
    static FJsonNodePtr Read(const FString& Text, FString* OutError);
};
