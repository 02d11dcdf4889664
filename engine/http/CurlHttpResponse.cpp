/*
 * Finds a header by scanning the stored lines in order.
 */
#include "http/CurlHttpResponse.h"
#include "core/StringUtil.h"

FString FCurlHttpResponse::GetHeader(const FString& Name) const
{
    for (const FString& Line : Headers)
    {
        // Splits at the first colon, so a value keeps its own.
        const size_t Colon = Line.find(':');
        if (Colon != FString::npos && FStringUtil::EqualsIgnoreCase(std::string_view(Line).substr(0, Colon), Name))
            return FStringUtil::Trim(std::string_view(Line).substr(Colon + 1));
    }
    return FString();
}
