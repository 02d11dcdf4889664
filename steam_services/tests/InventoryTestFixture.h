#pragma once
// The inventory subsystem over the simulated Steam's default items: a Wooden Sword (1001) and five
// Crystal Shards that cannot be traded (1002); definitions 100 and 101 for sale, the promotional
// cape 200 and the Daily Chest 300, which drops a sword.
#include "Inventory.h"
#include "QuillonTestFixture.h"
#include "framework/GameInstance.h"

class FInventoryTest : public FQuillonTest
{
public:
    static inline const FSteamItemInstanceID Sword{1001};
    static inline const FSteamItemInstanceID Shards{1002};

protected:
    UInventory& Inventory() const { return *GameInstance->GetSubsystem<UInventory>(); }

    // The arguments of each logged call of Steam's Method, in order.
    std::vector<FString> CallsOf(const FString& Method) const { return ArgumentsOf("ISteamInventory::" + Method); }

    // No call reached Steam's inventory interface.
    void ExpectNoInventoryCall() const
    {
        for (const FSteamSimCall& Call : Sim.GetCalls())
            EXPECT_NE(Call.Interface, "ISteamInventory") << Call.Method;
    }
};
