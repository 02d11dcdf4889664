#pragma once
// The base of every simulated interface: each method is one row that names itself, gives its
// state-based answer and lists its arguments; logging and scripted answers are handled here once.
#include "SimArgs.h"
#include "SimCore.h"
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

// Writes an out parameter the caller may have left null.
template <class T, class TValue>
void SimWrite(T* Out, const TValue& Value)
{
    if (Out)
        *Out = static_cast<T>(Value);
}

class FSimInterface
{
protected:
    explicit FSimInterface(const char* InName) : Name(InName) {}

    // Logs the call; answers the method's next scripted value if there is one, else
    // Default(Core), run under the simulation's lock.
    template <class T, class FDefault, class... TArgs>
    T Answer(const char* Method, FDefault&& Default, const TArgs&... Args)
    {
        FSteamSimCore& Core = FSteamSimCore::Get();
        std::lock_guard Guard(Core.Lock);
        std::optional<T> Scripted;
        if (std::optional<FSteamSimValue> Value = Core.Scripts.Take(Name, Method))
            Scripted = FromScript<T>(Core, *Value);
        Core.Log.Add(Name, Method, FormatSimArgs(Args...), Scripted.has_value());
        if (Scripted)
            return *Scripted;
        return ToAnswer<T>(Core, Default(Core));
    }

    // Logs the call and runs Effect under the lock; for calls that no script answers.
    template <class FEffect, class... TArgs>
    decltype(auto) Act(const char* Method, FEffect&& Effect, const TArgs&... Args)
    {
        FSteamSimCore& Core = FSteamSimCore::Get();
        std::lock_guard Guard(Core.Lock);
        Core.Log.Add(Name, Method, FormatSimArgs(Args...), false);
        return Effect(Core);
    }

    // Logs a call that changes nothing the simulation models.
    template <class... TArgs>
    void Note(const char* Method, const TArgs&... Args)
    {
        Act(Method, [](FSteamSimCore&) {}, Args...);
    }

private:
    // A scripted value that does not fit the method's answer type is dropped, and the state answers.
    template <class T>
    static std::optional<T> FromScript(FSteamSimCore& Core, const FSteamSimValue& Value)
    {
        if constexpr (std::is_same_v<T, const char*>)
        {
            if (Value.IsNull())
                return std::optional<T>(nullptr);
            if (const std::string* Text = Value.GetText())
                return Core.Intern(*Text);
            return std::nullopt;
        }
        else if constexpr (std::is_class_v<T> && !std::is_same_v<T, CSteamID>)
            return Value.GetStruct<T>();
        else if constexpr (std::is_same_v<T, SteamAPICall_t>)
        {
            // A record answers with the handle of a new call that delivers it.
            if (const FSteamSimBytes* Record = Value.GetRecord())
                return Core.Calls.Start(Record->CallbackId, Record->Bytes.data(), static_cast<int>(Record->Bytes.size()));
            return Value.GetNumber<T>();
        }
        else
            return Value.GetNumber<T>();
    }

    // Texts come back as pointers into the simulation's text pool; an empty optional is null.
    template <class T, class TDefault>
    static T ToAnswer(FSteamSimCore& Core, TDefault&& Value)
    {
        using D = std::decay_t<TDefault>;
        if constexpr (std::is_same_v<T, const char*> && std::is_same_v<D, std::string>)
            return Core.Intern(Value);
        else if constexpr (std::is_same_v<T, const char*> && std::is_same_v<D, std::optional<std::string>>)
            return Value ? Core.Intern(*Value) : nullptr;
        else
            return static_cast<T>(Value);
    }

    const char* Name;
};
