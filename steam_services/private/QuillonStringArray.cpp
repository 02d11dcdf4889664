#include "QuillonStringArray.h"
#include <algorithm>
#include <cstring>

FQuillonStringArray::FQuillonStringArray(const std::vector<FString>& Texts, size_t BufferSize)
{
    if (BufferSize == 0)
        return;
    for (const FString& Text : Texts)
    {
        // make_unique value-initialises the array: the buffer starts all zeros.
        std::unique_ptr<char[]> Buffer = std::make_unique<char[]>(BufferSize);
        std::memcpy(Buffer.get(), Text.data(), std::min(Text.size(), BufferSize - 1));
        Pointers.push_back(Buffer.get());
        Buffers.push_back(std::move(Buffer));
    }
    Array = {Pointers.data(), static_cast<int32>(Pointers.size())};
}
