#pragma once
// What a server sent back. A response never changes once its request has completed.
#include "core/CoreTypes.h"
#include <memory>
#include <vector>

class IHttpResponse
{
public:
    virtual ~IHttpResponse() = default;

    virtual int32 GetResponseCode() const = 0;
    // The value of the first header of that name (compared ignoring ASCII case), or empty text.
    virtual FString GetHeader(const FString& Name) const = 0;
    // Every header as "Name: Value", in the order received.
    virtual std::vector<FString> GetAllHeaders() const = 0;
    virtual FString GetContentAsString() const = 0;
    virtual const std::vector<uint8>& GetContent() const = 0;
};

using FHttpResponsePtr = std::shared_ptr<IHttpResponse>;
