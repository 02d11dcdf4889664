#include "QuillonStringArray.h"
#include <algorithm>
#include <cstring>

FQuillonStringArray::FQuillonStringArray(const std::vector<FString>& Texts, size_t BufferSize)
{
    // Room for the terminating zero at the least.
    const size_t Size = std::max<size_t>(BufferSize, 1);
    // Steam always receives an array, an empty one included: room for one pointer gives it one.
    Pointers.reserve(std::max<size_t>(Texts.size(), 1));
    for (const FString& Text : Texts)
    {
        // make_unique value-initialises the array: the buffer starts all zeros.
        std::unique_ptr<char[]> Buffer = std::make_unique<char[]>(Size);
        std::memcpy(Buffer.get(), Text.data(), std::min(Text.size(), Size - 1));
        Pointers.push_back(Buffer.get());
        Buffers.push_back(std::move(Buffer));
    }
    Array = {Pointers.data(), static_cast<int32>(Pointers.size())};
}
