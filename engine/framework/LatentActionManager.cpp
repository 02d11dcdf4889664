/*
 * Keeps pending actions grouped by the object they belong to and advances them once per call.
 * ProcessLatentActions walks the objects, UpdateObjectActions runs one object's actions, and the
 * links they ask for run after that object's updates. Actions and links can call back into the
 * manager, so lists are detached before notifying and entries are looked up again after outside
 * code has run.
 */
#include "framework/LatentActionManager.h"
#include <algorithm>

FLatentActionManager::~FLatentActionManager() = default;

// The returned pointer is good only until Objects grows or shrinks, so callers must not hold it
// across a call into an action.
FLatentActionManager::FObjectActions* FLatentActionManager::FindObject(const FWeakObjectPtr& ActionObject)
{
    auto Found = std::find_if(Objects.begin(), Objects.end(), [&](const FObjectActions& E) { return E.Object == ActionObject; });
    return Found == Objects.end() ? nullptr : &*Found;
}

const FLatentActionManager::FObjectActions* FLatentActionManager::FindObject(const FWeakObjectPtr& ActionObject) const
{
    return const_cast<FLatentActionManager*>(this)->FindObject(ActionObject);
}

void FLatentActionManager::AddNewAction(UObject* ActionObject, int32 UUID, FPendingLatentAction* NewAction)
{
    // Ownership is taken before the checks, so an action refused for an invalid object is deleted
    // and not leaked.
    std::unique_ptr<FPendingLatentAction> Owned(NewAction);
    if (!Owned || !IsValid(ActionObject))
        return;
    const FWeakObjectPtr Key(ActionObject);
    FObjectActions* Entry = FindObject(Key);
    if (!Entry)
    {
        Objects.push_back({Key, {}});
        Entry = &Objects.back();
    }
    // A repeated UUID is not refused here; FindExistingAction would then return the one added
    // first.
    Entry->Actions.push_back({UUID, std::move(Owned)});
}

FPendingLatentAction* FLatentActionManager::FindExistingAction(UObject* ActionObject, int32 UUID) const
{
    const FObjectActions* Entry = FindObject(FWeakObjectPtr(ActionObject));
    if (!Entry)
        return nullptr;
    for (const FEntry& Action : Entry->Actions)
        if (Action.UUID == UUID && Action.Action)
            return Action.Action.get();
    return nullptr;
}

void FLatentActionManager::RemoveActionsForObject(const FWeakObjectPtr& ActionObject)
{
    FObjectActions* Entry = FindObject(ActionObject);
    if (!Entry)
        return;
    // Detached before notifying, so an action that queries the manager while being aborted finds
    // itself already gone. The empty entry stays until the next ProcessLatentActions drops it. The
    // actions are deleted when Removed goes out of scope.
    std::vector<FEntry> Removed = std::move(Entry->Actions);
    Entry->Actions.clear();
    for (FEntry& Action : Removed)
        if (Action.Action)
            Action.Action->NotifyActionAborted();
}

void FLatentActionManager::RemoveAllActions()
{
    // The same detaching for all objects; an action added by a notification goes into the fresh
    // list and is not aborted here.
    std::vector<FObjectActions> Removed = std::move(Objects);
    Objects.clear();
    for (FObjectActions& Entry : Removed)
        for (FEntry& Action : Entry.Actions)
            if (Action.Action)
                Action.Action->NotifyActionAborted();
}

int32 FLatentActionManager::GetNumActionsForObject(const FWeakObjectPtr& ActionObject) const
{
    const FObjectActions* Entry = FindObject(ActionObject);
    return Entry ? static_cast<int32>(Entry->Actions.size()) : 0;
}

int32 FLatentActionManager::GetNumActions() const
{
    int32 Count = 0;
    for (const FObjectActions& Entry : Objects)
        Count += static_cast<int32>(Entry.Actions.size());
    return Count;
}

void FLatentActionManager::ProcessLatentActions(float DeltaTime)
{
    // Walk by key: an action's links run script, which may add or remove actions anywhere.
    std::vector<FWeakObjectPtr> Keys;
    for (const FObjectActions& Entry : Objects)
        Keys.push_back(Entry.Object);
    for (const FWeakObjectPtr& Key : Keys)
    {
        // Looked up for each key, since an earlier object's actions may have moved or removed the
        // entries.
        FObjectActions* Entry = FindObject(Key);
        if (!Entry)
            continue;
        // The weak key still matches its entry after the object is gone, which is how orphaned
        // actions are found.
        if (!Key.IsValid())
        {
            std::vector<FEntry> Orphans = std::move(Entry->Actions);
            Entry->Actions.clear();
            for (FEntry& Action : Orphans)
                if (Action.Action)
                    Action.Action->NotifyObjectDestroyed();
            continue;
        }
        UpdateObjectActions(*Entry, DeltaTime);
    }
    // Empty entries are dropped only after the walk, in one pass, which includes those left by
    // RemoveActionsForObject.
    std::erase_if(Objects, [](const FObjectActions& E) { return E.Actions.empty(); });
}

void FLatentActionManager::UpdateObjectActions(FObjectActions& Entry, float DeltaTime)
{
    // Copied because Entry refers into Objects; once an update adds an action for a new object,
    // that vector may reallocate and Entry must not be used.
    const FWeakObjectPtr Key = Entry.Object;
    std::vector<FLatentResponse::FLink> Links;
    // Only the actions present now; ones added by the updates wait for the next frame.
    const size_t Count = Entry.Actions.size();
    // The pointers serve to recognise actions later. With A and B present, an A that adds C leaves
    // this list at two, so C is not updated now.
    std::vector<FPendingLatentAction*> Current;
    for (size_t I = 0; I < Count; ++I)
        Current.push_back(Entry.Actions[I].Action.get());
    for (FPendingLatentAction* Action : Current)
    {
        FObjectActions* Live = FindObject(Key);
        if (!Live)
            return;
        // Compares addresses only, so an action removed by an earlier update is skipped without
        // being dereferenced.
        auto Found = std::find_if(Live->Actions.begin(), Live->Actions.end(), [&](const FEntry& E) { return E.Action.get() == Action; });
        if (Found == Live->Actions.end())
            continue;
        FLatentResponse Response(DeltaTime);
        Action->UpdateOperation(Response);
        // Copied out because the response ends with this iteration while the links run later.
        Links.insert(Links.end(), Response.LinksToExecute.begin(), Response.LinksToExecute.end());
        if (Response.bRemoveAction)
        {
            // The update may have changed Objects, so the earlier pointer and iterator cannot be
            // reused.
            Live = FindObject(Key);
            if (!Live)
                continue;
            // Lives outside the loop so the action is destroyed after the erase is complete; its
            // destructor then sees a consistent list.
            std::unique_ptr<FPendingLatentAction> Finished;
            for (auto It = Live->Actions.begin(); It != Live->Actions.end(); ++It)
                if (It->Action.get() == Action)
                {
                    Finished = std::move(It->Action);
                    Live->Actions.erase(It);
                    break;
                }
        }
    }
    // Links run after all updates, so resumed script cannot disturb the walk above. A target that
    // died meanwhile resolves to null and its link is skipped.
    for (const FLatentResponse::FLink& Link : Links)
        ExecuteLatentLink(Link.CallbackTarget.Get(), Link.ExecutionFunction, Link.Linkage);
}
