#pragma once
// The online layer's keyed values: a variant of the value types sessions advertise and search
// on, and a list of values by name that keeps the order names were first added in.
#include "core/Name.h"
#include <utility>
#include <variant>
#include <vector>

enum class EOnlineKeyValuePairDataType : uint8
{
    Empty,
    Int32,
    Int64,
    Float,
    Double,
    String,
    Bool,
};

class FVariantData
{
public:
    FVariantData() = default;
    explicit FVariantData(int32 In) : Value(In) {}
    explicit FVariantData(int64 In) : Value(In) {}
    explicit FVariantData(float In) : Value(In) {}
    explicit FVariantData(double In) : Value(In) {}
    explicit FVariantData(bool In) : Value(In) {}
    explicit FVariantData(const FString& In) : Value(In) {}
    explicit FVariantData(const char* In) : Value(FString(In ? In : "")) {}

    template <typename T>
    void SetValue(const T& In)
    {
        *this = FVariantData(In);
    }

    EOnlineKeyValuePairDataType GetType() const;
    // The value when it has that type; Out stays as it was otherwise. Returns whether it had.
    template <typename T>
    bool GetValue(T& Out) const
    {
        const T* Held = std::get_if<T>(&Value);
        if (Held)
            Out = *Held;
        return Held != nullptr;
    }
    FString ToString() const;

    bool operator==(const FVariantData&) const = default;

private:
    std::variant<std::monostate, int32, int64, float, double, FString, bool> Value;
};

// Values by name: one per name (setting a name again replaces its value in place), walked in the
// order the names were first added.
template <typename T>
class TOnlineKeyedList
{
public:
    using FEntry = std::pair<FName, T>;

    T* Find(FName Key)
    {
        for (FEntry& Entry : Entries)
            if (Entry.first == Key)
                return &Entry.second;
        return nullptr;
    }
    const T* Find(FName Key) const { return const_cast<TOnlineKeyedList*>(this)->Find(Key); }
    T& FindOrAdd(FName Key)
    {
        if (T* Found = Find(Key))
            return *Found;
        return Entries.emplace_back(Key, T()).second;
    }
    void Add(FName Key, T Value) { FindOrAdd(Key) = std::move(Value); }
    bool Remove(FName Key)
    {
        return std::erase_if(Entries, [Key](const FEntry& Entry) { return Entry.first == Key; }) > 0;
    }
    int32 Num() const { return static_cast<int32>(Entries.size()); }

    auto begin() { return Entries.begin(); }
    auto end() { return Entries.end(); }
    auto begin() const { return Entries.begin(); }
    auto end() const { return Entries.end(); }

    bool operator==(const TOnlineKeyedList&) const = default;

private:
    std::vector<FEntry> Entries;
};
