#pragma once
// The app list: the one Web call whose reply the module reads itself, into app entries that
// it hands on with delegates and a node of their own types.
#include "OnlineAsyncTaskQuillonWeb.h"
#include "framework/BlueprintAsyncActionBase.h"
#include <vector>

struct FWebAppsGetAppList
{
    VSTRUCT(FWebAppsGetAppList)

    FString AppId;  // the app ID as text
    FString Name;

    bool operator==(const FWebAppsGetAppList&) const = default;
};

DECLARE_DYNAMIC_DELEGATE_TwoParams(FOnQuillonWebAppListCallback, const std::vector<FWebAppsGetAppList>&, Data, bool,
                                   bWasSuccessful);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuillonWebAppListAsyncCallback, const std::vector<FWebAppsGetAppList>&,
                                             data, bool, bWasSuccessful);

class FOnlineAsyncTaskQuillonWebAppsGetAppList : public FOnlineAsyncTaskQuillonWeb
{
public:
    // An empty key sends no key.
    FOnlineAsyncTaskQuillonWebAppsGetAppList(UQuillonWebSubsystem* InOwner, const FOnQuillonWebAppListCallback& InCallback,
                                             const FString& InKey);

    // Game thread: the apps of every array inside the reply's "applist" object; no apps and
    // false without a reply, no apps and the transport's flag for a reply it cannot read.
    void Finalize() override;

    // The entries of a reply's body, in the reply's order.
    static std::vector<FWebAppsGetAppList> ReadAppList(const FString& Body);

private:
    FOnQuillonWebAppListCallback AppListCallback;
};

class UQuillonAppsAsyncActionGetAppList : public UBlueprintAsyncActionBase
{
    VCLASS(UQuillonAppsAsyncActionGetAppList, UBlueprintAsyncActionBase)
public:
    // The node's request carries no key.
    static UQuillonAppsAsyncActionGetAppList* GetAppListAsync(UObject* WorldContextObject);

    void PostInitProperties() override;
    void Activate() override {}
    virtual void HandleCallback(const std::vector<FWebAppsGetAppList>& Data, bool bWasSuccessful);
    const FOnQuillonWebAppListCallback& GetCallback() const { return Callback; }

    FOnQuillonWebAppListAsyncCallback OnCallback;

private:
    FOnQuillonWebAppListCallback Callback;
};
