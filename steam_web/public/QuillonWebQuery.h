#pragma once
// The query of one Web API request: the pairs of its query string, and the fields of the JSON
// object that travels as the pair "input_json" once the query is taken.
//
// Values are percent-encoded, so no value can add a pair or change another; parameter names
// are fixed by the endpoints and written as they are. Every operation does nothing when its
// parameter name is empty.
#include "core/CoreTypes.h"
#include "json/JsonObject.h"
#include <vector>

class FQuillonWebQuery
{
public:
    FQuillonWebQuery() = default;
    // A non-empty key starts the query as "?key=...".
    explicit FQuillonWebQuery(const FString& InKey);
    virtual ~FQuillonWebQuery() = default;

    // Query pairs. Text forms leave out an empty value.
    void AddString(const FString& Name, const FString& Value);
    void AddInt(const FString& Name, int32 Value);
    void AddBool(const FString& Name, bool Value);
    // One pair per element, named Name[0], Name[1], ...; an empty text element gives an empty value.
    void AddIntList(const FString& Name, const std::vector<int32>& Values);
    void AddStringList(const FString& Name, const std::vector<FString>& Values);
    // One pair whose value is ",a,b,...", left out for an empty array.
    void AddCommaList(const FString& Name, const std::vector<FString>& Values);
    void AddCommaList(const FString& Name, const std::vector<int32>& Values);
    // One pair holding the bytes as they are: unreserved ASCII bytes written as themselves,
    // every other byte (zero included) as "%XX"; left out for an empty array.
    void AddBytes(const FString& Name, const std::vector<uint8>& Bytes);

    // Fields of the JSON object, in the order they are set.
    void AddJsonNumber(const FString& Name, FJsonNumber Value);
    void AddJsonBool(const FString& Name, bool Value);
    void AddJsonString(const FString& Name, const FString& Value);  // left out when empty
    void AddJsonStringList(const FString& Name, const std::vector<FString>& Values);
    // A field built elsewhere (an array of objects, say); a null value sets JSON null.
    void AddJsonValue(const FString& Name, const FJsonValuePtr& Value);

    // A JSON id's text as a 64-bit decimal: leading white space and one sign allowed, reading
    // stops at the first non-digit, no digits give 0. A value above int64 without a minus sign is
    // kept unsigned when it fits uint64; anything else out of range gives the nearest int64 limit.
    static FJsonNumber ParseJsonId(const FString& Text);

    // The query text. The first call appends the JSON object, if any, as "input_json".
    FString GetQuery();
    bool HasJsonObject() const { return JsonObject != nullptr; }
    const FString& GetKey() const { return Key; }

private:
    void AddPair(const FString& Name, const FString& EncodedValue);
    FJsonObject& Json();

    FString Key;
    FString QueryText;
    FJsonObjectPtr JsonObject;
    bool bJsonAppended = false;
};
