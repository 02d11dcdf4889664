#pragma once
// The response that a transfer fills on the HTTP thread and hands over, unchanged from then on.
#include "http/HttpResponse.h"

class FCurlHttpResponse final : public IHttpResponse
{
public:
    int32 GetResponseCode() const override { return ResponseCode; }
    FString GetHeader(const FString& Name) const override;
    std::vector<FString> GetAllHeaders() const override { return Headers; }
    FString GetContentAsString() const override { return FString(Content.begin(), Content.end()); }
    const std::vector<uint8>& GetContent() const override { return Content; }

private:
    friend class FHttpTransfer;
    int32 ResponseCode = 0;
    std::vector<FString> Headers;  // lines as received, without their line ending
    std::vector<uint8> Content;
};
