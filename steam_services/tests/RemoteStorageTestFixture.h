#pragma once
// The remote-storage subsystem over a simulated cloud that holds one ten-byte save.
#include "QuillonTestFixture.h"
#include "RemoteStorage.h"
#include "framework/GameInstance.h"
#include <string>
#include <vector>

class FRemoteStorageTest : public FQuillonTest
{
protected:
    static constexpr const char* Save = "save.dat";
    static inline const std::vector<uint8> SaveBytes = {'V', 'E', 'L', 'M', 'O', 'R', '-', 's', 'a', 'v'};

    void SetUp() override
    {
        FQuillonTest::SetUp();
        PutFile(Save, SaveBytes);
    }

    URemoteStorage& Storage() const { return *GameInstance->GetSubsystem<URemoteStorage>(); }

    void PutFile(const std::string& Name, const std::vector<uint8>& Bytes)
    {
        Sim.EditState([&](FSteamSimState& State) { State.RemoteStorage.Files[Name].Bytes = Bytes; });
    }

    // The arguments of the one logged call of Steam's Method.
    FString LoggedArguments(const FString& Method) const
    {
        const std::vector<FSteamSimCall> Calls = Sim.GetCalls("ISteamRemoteStorage::" + Method);
        EXPECT_EQ(Calls.size(), 1u) << Method;
        return Calls.empty() ? FString() : Calls.back().Arguments;
    }
};
