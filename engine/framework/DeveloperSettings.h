#pragma once
// Developer settings: classes whose default object takes its reflected properties from a
// section of the engine config. The section is the class's ConfigSection (B.Config(...)), or
// "/Script/<Module>.<Class>" from its package and reflected name. Only config classes load
// (CLASS_Config, which B.Config(...) sets); others fill themselves. Keys that are absent keep
// the constructor's defaults; a value that does not parse is skipped the same way.
#include "object/Class.h"

class UDeveloperSettings : public UObject
{
    VCLASS(UDeveloperSettings, UObject)
public:
    // The default object loads its config when made.
    void PostInitProperties() override;
    // Reads this object's properties from its section of the named config.
    void LoadConfig(const FString& Filename = FString());
    FString GetConfigSectionName() const;
    bool IsConfigClass() const;
    FName GetContainerName() const { return FName("Project"); }
    FName GetCategoryName() const { return FName("Game"); }
    FName GetSectionName() const { return GetClass()->GetFName(); }

    // Reloads the default object of every settings class that has one (after the config changed).
    static void ReloadAllDefaults();
};

template <typename T>
const T* GetDefault()
{
    return T::StaticClass()->template GetDefaultObject<T>();
}

template <typename T>
T* GetMutableDefault()
{
    return T::StaticClass()->template GetDefaultObject<T>();
}
