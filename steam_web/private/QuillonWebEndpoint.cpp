/*
 * Turns typed endpoint parameters into query entries and launches script nodes. The C++ type of a
 * value picks the AddParam overload, and Param.Form then picks between a plain URL pair and a
 * field of the JSON object. A form that an overload does not test for falls through to its plain
 * variant.
 */
#include "QuillonWebEndpoint.h"

namespace QuillonWeb
{
void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, int32 Value)
{
    if (Param.Form == EQuillonWebForm::JsonNumber)
        Query.AddJsonNumber(Param.Name, Value);
    else
        Query.AddInt(Param.Name, Value);
}

// Param.Form is not consulted: a 64-bit value goes into the JSON object whatever the form says.
void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, int64 Value)
{
    Query.AddJsonNumber(Param.Name, Value);
}

void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, bool Value)
{
    if (Param.Form == EQuillonWebForm::JsonBool)
        Query.AddJsonBool(Param.Name, Value);
    else
        Query.AddBool(Param.Name, Value);
}

void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, const FString& Value)
{
    // The id arrives as text but is sent as a JSON number, so "123" is written as 123 without
    // quotes.
    if (Param.Form == EQuillonWebForm::JsonId)
        Query.AddJsonNumber(Param.Name, FQuillonWebQuery::ParseJsonId(Value));
    else if (Param.Form == EQuillonWebForm::JsonText)
        Query.AddJsonString(Param.Name, Value);
    else
        Query.AddString(Param.Name, Value);
}

void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, const std::vector<int32>& Value)
{
    if (Param.Form == EQuillonWebForm::CommaList)
        Query.AddCommaList(Param.Name, Value);
    else
        Query.AddIntList(Param.Name, Value);
}

void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, const std::vector<FString>& Value)
{
    if (Param.Form == EQuillonWebForm::CommaList)
        Query.AddCommaList(Param.Name, Value);
    else if (Param.Form == EQuillonWebForm::JsonTextList)
        Query.AddJsonStringList(Param.Name, Value);
    else
        Query.AddStringList(Param.Name, Value);
}

void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, const std::vector<uint8>& Value)
{
    Query.AddBytes(Param.Name, Value);
}

void AddCount(FQuillonWebQuery& Query, const FQuillonWebParam& Param, size_t Count)
{
    Query.AddInt(Param.Name, static_cast<int32>(Count));
}

void AddJsonField(FQuillonWebQuery& Query, const FQuillonWebParam& Param, const FJsonValuePtr& Value)
{
    Query.AddJsonValue(Param.Name, Value);
}

// The node is registered with the game instance before the task is queued, so that it is kept
// alive until the reply comes. Subsystem and Node must not be null.
void LaunchNode(UBlueprintAsyncActionBase* Node, UQuillonWebSubsystem* Subsystem, FOnlineAsyncTaskQuillonWeb* Task)
{
    Node->RegisterWithGameInstance(Subsystem->GetGameInstance());
    Subsystem->QueueAsyncTask(Task);
    Node->Activate();
}
}
