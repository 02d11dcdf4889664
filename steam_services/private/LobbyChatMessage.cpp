/*
 * Converts lobby chat text to and from the archive's string format, giving an empty result when
 * the archive reports an error.
 */
#include "LobbyChatMessage.h"
#include "serialization/ArchiveString.h"
#include "serialization/MemoryArchive.h"
#include <algorithm>

std::vector<uint8> LobbyChatMessage::Encode(const FString& Message)
{
    std::vector<uint8> Bytes;
    FMemoryWriter Writer(Bytes);
    // The archive function serves reading and writing alike and needs a changeable string, so the
    // const Message is copied.
    FString Text = Message;
    SerializeArchiveString(Writer, Text);
    return Writer.IsError() ? std::vector<uint8>() : Bytes;
}

FString LobbyChatMessage::Decode(const std::vector<uint8>& Buffer, int64 Count)
{
    // Keeps the reader inside Buffer: for 1024 bytes, a Count of 1500 gives 1024 and -1 gives 0.
    const int64 Readable = std::clamp<int64>(Count, 0, static_cast<int64>(Buffer.size()));
    FMemoryReader Reader(Buffer.data(), Readable);
    FString Message;
    SerializeArchiveString(Reader, Message);
    return Reader.IsError() ? FString() : Message;
}
