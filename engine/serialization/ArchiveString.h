#pragma once
// The engine's archive string form, shared by every archive (and by peers that send it).
#include "core/CoreTypes.h"

class FArchive;
class FText;

// A signed 32-bit count including the terminator (0 for the empty string), then the characters:
// 8-bit when every character is below 128, otherwise the count is negated and UTF-16 code units
// follow. On load the count is bounded by what is left in the archive; a bad count puts the
// archive in error and leaves Value empty. Loaded 8-bit characters are Latin-1 (other writers
// may use bytes above 127) and ill-formed UTF-16 becomes U+FFFD, so Value is always UTF-8.
void SerializeArchiveString(FArchive& Ar, FString& Value);
// Namespace, key and source text, each in the string form.
void SerializeArchiveText(FArchive& Ar, FText& Value);
