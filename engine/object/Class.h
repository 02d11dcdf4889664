#pragma once
// Reflected types: structs, script structs, functions, classes and enums.
#include "object/Object.h"
#include "object/Property.h"
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class FScriptParams;

// A script function's body: a C++ callable reading its parameters by name or position.
using FScriptBody = std::function<void(UObject* Self, FScriptParams& Params)>;

// A type with properties laid out in memory: the base of script structs, functions and classes.
class UStruct : public UObject
{
    VCLASS(UStruct, UObject)
public:
    UStruct() = default;
    ~UStruct() override;

    UStruct* GetSuperStruct() const { return SuperStruct; }
    void SetSuperStruct(UStruct* InSuper);
    bool IsChildOf(const UStruct* Base) const;

    // This struct's own properties, in declaration order.
    const std::vector<FProperty*>& GetOwnProperties() const { return Properties; }
    // Field iteration order: own properties in declaration order, then the parent's, and so on.
    template <typename F>
    void ForEachProperty(F&& Visit) const
    {
        for (const UStruct* S = this; S; S = S->SuperStruct)
            for (FProperty* P : S->Properties)
                Visit(P);
    }
    FProperty* FindPropertyByName(FName Name) const;

    // Adds a property at its own offset (native members) ...
    FProperty* AddProperty(FProperty* Property);
    // ... or after everything laid out so far (script members, function parameters).
    FProperty* AppendProperty(FProperty* Property);
    void RemoveAllProperties();

    // Every own property is zero-filled (see FProperty::IsZeroFilled).
    bool HasZeroFilledProperties() const { return bZeroFilledProperties; }
    int32 GetPropertiesSize() const { return PropertiesSize; }
    int32 GetMinAlignment() const { return MinAlignment; }
    void SetPropertiesSize(int32 Size, int32 Align) { PropertiesSize = Size; MinAlignment = Align; }

    // Constructs, copies and destroys the properties that this struct and its parents own.
    void InitializeStruct(void* Dest) const;
    void DestroyStruct(void* Dest) const;
    void CopyScriptStruct(void* Dest, const void* Src) const;
    // Serializes every property in field order.
    void SerializeBin(FArchive& Ar, void* Data) const;
    // Hands every object reference that Data (laid out as this struct) holds to Collector.
    void CollectReferences(void* Data, FReferenceCollector& Collector) const;

protected:
    UStruct* SuperStruct = nullptr;
    std::vector<FProperty*> Properties;
    bool bZeroFilledProperties = true;
    int32 PropertiesSize = 0;
    int32 MinAlignment = 1;
};

class UScriptStruct : public UStruct
{
    VCLASS(UScriptStruct, UStruct)
public:
    // Value operations of the C++ type (native structs), or null for a struct made at run time.
    const FPropertyValueOps* CppOps = nullptr;
    void InitializeStruct(void* Dest) const;
    void DestroyStruct(void* Dest) const;
    void CopyStruct(void* Dest, const void* Src) const;
    bool CompareStruct(const void* A, const void* B) const;
};

// A function: its parameters are its properties (in order, return value last).
class UFunction : public UStruct
{
    VCLASS(UFunction, UStruct)
public:
    using FBody = std::function<void(UObject* Context, void* Parms)>;

    uint32 FunctionFlags = FUNC_None;
    FBody Body;  // a native thunk
    // A script function's body, called straight from Invoke: script functions run every frame
    // (rules, exposed inputs), so they take no extra hop through Body.
    FScriptBody ScriptBody;
    // An override's parameters are those of the function it overrides.
    const UFunction* ParamSource = nullptr;

    bool HasAnyFunctionFlags(uint32 Flags) const { return (FunctionFlags & Flags) != 0; }
    bool IsNative() const { return HasAnyFunctionFlags(FUNC_Native); }
    const std::vector<FProperty*>& GetParams() const { return ParamSource ? ParamSource->GetParams() : Properties; }
    int32 GetParmsSize() const { return ParamSource ? ParamSource->GetParmsSize() : PropertiesSize; }
    // A zero-filled block holds every parameter constructed.
    bool HasZeroFilledParams() const { return ParamSource ? ParamSource->HasZeroFilledParams() : bZeroFilledProperties; }
    int32 NumParms() const { return static_cast<int32>(GetParams().size()); }
    FProperty* GetReturnProperty() const;
    // The first output in parameter order (an out parameter or the return value); null without one.
    FProperty* GetFirstOutput() const;
    // The class that declares this function (its outer), or null for a delegate signature.
    UClass* GetOwnerClass() const;
    void Invoke(UObject* Context, void* Parms) const;
};

class UEnum : public UObject
{
    VCLASS(UEnum, UObject)
public:
    void AddValue(FName Name, int64 Value) { Names.emplace_back(Name, Value); }
    int32 NumEnums() const { return static_cast<int32>(Names.size()); }
    FName GetNameByIndex(int32 Index) const;
    int64 GetValueByIndex(int32 Index) const;
    FName GetNameByValue(int64 Value) const;
    FString GetNameStringByValue(int64 Value) const { return GetNameByValue(Value).ToString(); }
    // INDEX_NONE when absent.
    int64 GetValueByName(FName Name) const;
    int32 GetIndexByValue(int64 Value) const;
    bool IsValidEnumValue(int64 Value) const { return GetIndexByValue(Value) != INDEX_NONE; }

private:
    std::vector<std::pair<FName, int64>> Names;
};

struct FImplementedInterface
{
    UClass* Class = nullptr;
};

class UClass : public UStruct
{
    VCLASS(UClass, UStruct)
public:
    using FConstructor = UObject* (*)(void* Memory);

    UClass() = default;
    ~UClass() override;

    uint32 ClassFlags = CLASS_None;
    // Builds the nearest native class in place (null for abstract classes).
    FConstructor ClassConstructor = nullptr;
    FString ConfigSection;  // developer settings: "/Script/Module.Class"
    std::vector<FImplementedInterface> Interfaces;

    UClass* GetSuperClass() const { return static_cast<UClass*>(SuperStruct); }
    bool IsNative() const { return (ClassFlags & CLASS_Native) != 0; }
    bool HasAnyClassFlags(uint32 Flags) const { return (ClassFlags & Flags) != 0; }
    bool ImplementsInterface(const UClass* Interface) const;
    // The native class this class derives from (itself when native).
    UClass* GetNativeClass();

    // The class default object, made on first use.
    UObject* GetDefaultObject(bool bCreateIfNeeded = true);
    template <typename T>
    T* GetDefaultObject() { return static_cast<T*>(GetDefaultObject()); }
    bool HasDefaultObject() const { return ClassDefaultObject != nullptr; }

    // Functions: own ones by name, inherited included when asked.
    void AddFunction(UFunction* Function);
    UFunction* FindFunctionByName(FName Name, bool bIncludeSuper = true) const;
    const std::vector<UFunction*>& GetOwnFunctions() const { return FunctionList; }
    void RemoveAllFunctions();
    // For native events, which ask for the same few names on every call: the event function of
    // that name when a script class declares it, overriding the native implementation; none when
    // the native implementation runs. The answers are kept until any class's functions or parents
    // change. Game thread only.
    UFunction* FindScriptEventOverride(FName Name) const;

    // Hooks a class type may override. Link runs once the class's properties are laid out;
    // InitializeObject runs for every new object of the class (its default object included),
    // after its properties are initialised; PurgeClass empties the class before it is rebuilt.
    virtual void Link();
    virtual void InitializeObject(UObject* Object) {}
    virtual void PurgeClass();

    // Set by class builders: run on a new default object after the parent's defaults are copied.
    std::function<void(UObject* DefaultObject)> ApplyDefaults;

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    friend class FObjectRuntime;
    UObject* ClassDefaultObject = nullptr;
    std::vector<UFunction*> FunctionList;
    std::unordered_map<FName, UFunction*> FunctionMap;

    struct FEventLookup
    {
        FName Name;
        UFunction* Function;
        bool bScriptOverride;
    };
    mutable std::vector<FEventLookup> EventLookups;
    mutable uint64 EventLookupsGeneration = 0;
    const FEventLookup& LookUpEvent(FName Name) const;
};

template <typename T>
class TSubclassOf
{
public:
    TSubclassOf() = default;
    TSubclassOf(UClass* InClass) : Class(InClass) {}
    UClass* Get() const { return (Class && Class->IsChildOf(T::StaticClass())) ? Class : nullptr; }
    operator UClass*() const { return Get(); }
    UClass* operator->() const { return Get(); }
    UClass* operator*() const { return Get(); }
    bool operator==(const TSubclassOf& O) const { return Class == O.Class; }
    T* GetDefaultObject() const { return Get() ? static_cast<T*>(Get()->GetDefaultObject()) : nullptr; }
    UClass* Class = nullptr;
};
