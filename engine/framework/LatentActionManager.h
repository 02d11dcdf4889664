#pragma once
// The latent actions of a world, by object and UUID, updated once a frame by the engine loop.
#include "framework/LatentActions.h"
#include <memory>

class FLatentActionManager
{
public:
    FLatentActionManager() = default;
    ~FLatentActionManager();
    FLatentActionManager(const FLatentActionManager&) = delete;
    FLatentActionManager& operator=(const FLatentActionManager&) = delete;

    // Takes ownership of NewAction.
    void AddNewAction(UObject* ActionObject, int32 UUID, FPendingLatentAction* NewAction);
    FPendingLatentAction* FindExistingAction(UObject* ActionObject, int32 UUID) const;
    template <typename T>
    T* FindExistingAction(UObject* ActionObject, int32 UUID) const { return static_cast<T*>(FindExistingAction(ActionObject, UUID)); }
    // Aborts and deletes the object's actions.
    void RemoveActionsForObject(const FWeakObjectPtr& ActionObject);
    // Aborts and deletes every action (the world is going away).
    void RemoveAllActions();
    int32 GetNumActionsForObject(const FWeakObjectPtr& ActionObject) const;
    int32 GetNumActions() const;

    // Updates every action once; finished ones are deleted and their links run. Actions of
    // objects that are gone are told so and deleted. Actions added meanwhile wait for the next call.
    void ProcessLatentActions(float DeltaTime);

private:
    struct FEntry
    {
        int32 UUID;
        std::unique_ptr<FPendingLatentAction> Action;
    };
    struct FObjectActions
    {
        FWeakObjectPtr Object;
        std::vector<FEntry> Actions;
    };
    FObjectActions* FindObject(const FWeakObjectPtr& ActionObject);
    const FObjectActions* FindObject(const FWeakObjectPtr& ActionObject) const;
    void UpdateObjectActions(FObjectActions& Entry, float DeltaTime);
    // By object, in the order their first action was added.
    std::vector<FObjectActions> Objects;
};
