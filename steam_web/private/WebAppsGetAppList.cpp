/*
 * Fetches the app list and hands it to the caller as entries instead of raw text. The task's
 * Finalize takes the response, ReadAppList turns its body into entries with AppendApps and
 * FieldText, and AppListCallback receives them. The async node is one such caller: it binds its
 * own HandleCallback, starts the task, broadcasts the result and then marks itself ready to be
 * destroyed.
 */
#include "WebAppsGetAppList.h"
#include "WebAppsEndpoints.h"
#include "json/JsonSerializer.h"
#include "object/Reflection.h"

namespace
{
// A string as it is, a number as its decimal text; anything else is empty.
FString FieldText(const FJsonObject& App, const FString& Name)
{
    const FJsonValuePtr Field = App.TryGetField(Name);
    FString Text;
    // A missing field leaves the text empty, so an app without a name still makes an entry.
    if (Field)
        Field->TryGetString(Text);
    return Text;
}

// Expects an array, which the caller has checked. Elements that are not objects are skipped, and
// entries are added after those of earlier arrays.
void AppendApps(const FJsonValue& List, std::vector<FWebAppsGetAppList>& Out)
{
    for (const FJsonValuePtr& Element : List.AsArray())
    {
        FJsonObjectPtr App;
        if (!Element->TryGetObject(App))
            continue;
        FWebAppsGetAppList Entry;
        Entry.AppId = FieldText(*App, "appid");
        Entry.Name = FieldText(*App, "name");
        Out.push_back(std::move(Entry));
    }
}
}

// The base gets an unbound callback because Finalize reports through AppListCallback instead.
FOnlineAsyncTaskQuillonWebAppsGetAppList::FOnlineAsyncTaskQuillonWebAppsGetAppList(
    UQuillonWebSubsystem* InOwner, const FOnQuillonWebAppListCallback& InCallback, const FString& InKey)
    : FOnlineAsyncTaskQuillonWeb(WebAppsEndpoints::GetAppList, InOwner, FOnQuillonWebCallback(), InKey),
      AppListCallback(InCallback)
{
}

std::vector<FWebAppsGetAppList> FOnlineAsyncTaskQuillonWebAppsGetAppList::ReadAppList(const FString& Body)
{
    std::vector<FWebAppsGetAppList> Apps;
    FJsonObjectPtr Reply;
    FJsonObjectPtr AppList;
    if (!FJsonSerializer::Deserialize(Body, Reply) || !Reply->TryGetObjectField("applist", AppList))
        return Apps;
    // Takes every array in applist, whatever its name.
    // {"applist":{"apps":[{"appid":10,"name":"X"}]}} gives one entry with AppId "10" and Name "X".
    for (const auto& [Name, Value] : AppList->Values())
        if (Value->GetType() == EJson::Array)
            AppendApps(*Value, Apps);
    return Apps;
}

void FOnlineAsyncTaskQuillonWebAppsGetAppList::Finalize()
{
    const FHttpResponsePtr& Response = GetResponse();
    if (!Response)
    {
        // The caller hears back even without a response, with an empty list and false.
        AppListCallback.ExecuteIfBound({}, false);
        return;
    }
    // A body of another shape gives an empty list, while the flag comes from WasSuccessful and not
    // from the reading.
    AppListCallback.ExecuteIfBound(ReadAppList(Response->GetContentAsString()), WasSuccessful());
}

UQuillonAppsAsyncActionGetAppList* UQuillonAppsAsyncActionGetAppList::GetAppListAsync(UObject* WorldContextObject)
{
    return LaunchNewNode<UQuillonAppsAsyncActionGetAppList>(
        WorldContextObject, [](UQuillonWebSubsystem* Subsystem, const FOnQuillonWebAppListCallback& Callback) {
            return new FOnlineAsyncTaskQuillonWebAppsGetAppList(Subsystem, Callback, FString());
        });
}

void UQuillonAppsAsyncActionGetAppList::PostInitProperties()
{
    Super::PostInitProperties();
    // A dynamic delegate finds its function by name through reflection, so HandleCallback has to
    // be registered below.
    Callback.BindDynamic(this, &UQuillonAppsAsyncActionGetAppList::HandleCallback);
}

void UQuillonAppsAsyncActionGetAppList::HandleCallback(const std::vector<FWebAppsGetAppList>& Data, bool bWasSuccessful)
{
    OnCallback.Broadcast(Data, bWasSuccessful);
    // Comes last, so the listeners are called before the node is given up.
    SetReadyToDestroy();
}

VSTRUCT_REFLECT(FWebAppsGetAppList, "/Script/QuillonWeb")
{
    B.Property("AppId", &FWebAppsGetAppList::AppId);
    B.Property("Name", &FWebAppsGetAppList::Name);
}

IMPLEMENT_DYNAMIC_DELEGATE(FOnQuillonWebAppListCallback, "/Script/QuillonWeb")
IMPLEMENT_DYNAMIC_DELEGATE(FOnQuillonWebAppListAsyncCallback, "/Script/QuillonWeb")

VCLASS_REFLECT(UQuillonAppsAsyncActionGetAppList, "/Script/QuillonWeb")
{
    B.Property("OnCallback", &UQuillonAppsAsyncActionGetAppList::OnCallback, CPF_BlueprintAssignable);
    B.Function("GetAppListAsync", &UQuillonAppsAsyncActionGetAppList::GetAppListAsync, {"WorldContextObject"});
    B.Function("HandleCallback", &UQuillonAppsAsyncActionGetAppList::HandleCallback, FUNC_None, {"Data", "bWasSuccessful"});
}
