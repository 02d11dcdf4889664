/*
 * Collects the parameters of one web request as URL text and, on demand, as a JSON object. Plain
 * values are appended to QueryText at once, while JSON fields gather in JsonObject until GetQuery
 * writes them as one input_json pair. Entries without a name are dropped, and so are single
 * strings without a value.
 */
#include "QuillonWebQuery.h"
#include "core/StringUtil.h"
#include "http/GenericPlatformHttp.h"
#include "json/JsonSerializer.h"
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace
{
FString ElementName(const FString& Name, size_t Index)
{
    return Printf("%s[%i]", Name.c_str(), static_cast<int32>(Index));
}

FString CommaText(const std::vector<FString>& Values)
{
    FString Text;
    for (const FString& Value : Values)
        Text += "," + Value;
    return Text;
}
}

FQuillonWebQuery::FQuillonWebQuery(const FString& InKey)
{
    // Without a key QueryText stays empty, and the first pair added then opens the query with "?"
    // instead of "&".
    if (InKey.empty())
        return;
    Key = InKey;
    QueryText = "?key=" + FGenericPlatformHttp::UrlEncode(Key);
}

// Both parts are written as they are, so the caller has to encode the value, and the name must
// already be fit for a URL.
void FQuillonWebQuery::AddPair(const FString& Name, const FString& EncodedValue)
{
    QueryText += QueryText.empty() ? "?" : "&";
    QueryText += Name;
    QueryText += "=";
    QueryText += EncodedValue;
}

void FQuillonWebQuery::AddString(const FString& Name, const FString& Value)
{
    if (Name.empty() || Value.empty())
        return;
    AddPair(Name, FGenericPlatformHttp::UrlEncode(Value));
}

void FQuillonWebQuery::AddInt(const FString& Name, int32 Value)
{
    if (!Name.empty())
        AddPair(Name, std::to_string(Value));
}

void FQuillonWebQuery::AddBool(const FString& Name, bool Value)
{
    if (!Name.empty())
        AddPair(Name, Value ? "true" : "false");
}

void FQuillonWebQuery::AddIntList(const FString& Name, const std::vector<int32>& Values)
{
    if (Name.empty())
        return;
    for (size_t Index = 0; Index < Values.size(); ++Index)
        AddPair(ElementName(Name, Index), std::to_string(Values[Index]));
}

void FQuillonWebQuery::AddStringList(const FString& Name, const std::vector<FString>& Values)
{
    if (Name.empty())
        return;
    // Empty elements are kept, unlike in AddString, so the indexes have no gaps: "a" and "" under
    // the name n give n[0]=a&n[1]=.
    for (size_t Index = 0; Index < Values.size(); ++Index)
        AddPair(ElementName(Name, Index), FGenericPlatformHttp::UrlEncode(Values[Index]));
}

void FQuillonWebQuery::AddCommaList(const FString& Name, const std::vector<FString>& Values)
{
    // The joined text is encoded as one value, commas included. An empty list gives empty text,
    // which AddString drops.
    AddString(Name, CommaText(Values));
}

void FQuillonWebQuery::AddCommaList(const FString& Name, const std::vector<int32>& Values)
{
    std::vector<FString> Texts;
    Texts.reserve(Values.size());
    for (const int32 Value : Values)
        Texts.push_back(std::to_string(Value));
    AddCommaList(Name, Texts);
}

void FQuillonWebQuery::AddBytes(const FString& Name, const std::vector<uint8>& Bytes)
{
    // The values are binary (score details, session keys): each byte travels as itself, zero
    // bytes and bytes above 127 included, so the service receives exactly what was given.
    AddString(Name, FString(Bytes.begin(), Bytes.end()));
}

FJsonObject& FQuillonWebQuery::Json()
{
    // Created on first use, so a query without JSON fields gets no input_json at all.
    if (!JsonObject)
        JsonObject = std::make_shared<FJsonObject>();
    return *JsonObject;
}

void FQuillonWebQuery::AddJsonNumber(const FString& Name, FJsonNumber Value)
{
    if (!Name.empty())
        Json().SetNumberField(Name, Value);
}

void FQuillonWebQuery::AddJsonBool(const FString& Name, bool Value)
{
    if (!Name.empty())
        Json().SetBoolField(Name, Value);
}

void FQuillonWebQuery::AddJsonString(const FString& Name, const FString& Value)
{
    if (!Name.empty() && !Value.empty())
        Json().SetStringField(Name, Value);
}

void FQuillonWebQuery::AddJsonStringList(const FString& Name, const std::vector<FString>& Values)
{
    if (Name.empty())
        return;
    std::vector<FJsonValuePtr> Elements;
    Elements.reserve(Values.size());
    for (const FString& Value : Values)
        Elements.push_back(FJsonValue::MakeString(Value));
    // An empty list is still written, as an empty array, whereas AddJsonString leaves an empty
    // string out.
    Json().SetArrayField(Name, Elements);
}

void FQuillonWebQuery::AddJsonValue(const FString& Name, const FJsonValuePtr& Value)
{
    if (!Name.empty())
        Json().SetField(Name, Value);
}

// Text without leading digits gives 0. 9223372036854775807 is returned by the first test,
// 9223372036854775808 goes on to the unsigned read and keeps its digits, and 20000000000000000000
// exceeds uint64 too, so it ends as the int64 maximum.
FJsonNumber FQuillonWebQuery::ParseJsonId(const FString& Text)
{
    // strtoll reads exactly this form and saturates out-of-range values at the nearest limit.
    errno = 0;
    const int64 Signed = std::strtoll(Text.c_str(), nullptr, 10);
    // Both conditions are needed: the maximum itself is a valid id and leaves errno at 0, while
    // ERANGE alone may also mean a value below the minimum.
    if (Signed != std::numeric_limits<int64>::max() || errno != ERANGE)
        return Signed;
    // Past the top of int64, so no minus sign: asset, listing and trade-offer ids reach 2^63 and
    // more, and are sent with all their digits when they fit uint64.
    errno = 0;
    const uint64 Unsigned = std::strtoull(Text.c_str(), nullptr, 10);
    if (errno == ERANGE)
        return Signed;
    return Unsigned;
}

// The JSON object is appended once, so repeated calls do not duplicate it. JSON fields must
// therefore all be added before the first call, as later ones would not appear in the text.
FString FQuillonWebQuery::GetQuery()
{
    if (JsonObject && !bJsonAppended)
    {
        AddString("input_json", FJsonSerializer::Serialize(*JsonObject));
        bJsonAppended = true;
    }
    return QueryText;
}
