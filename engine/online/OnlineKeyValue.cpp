/*
 * Tells which type a variant holds and renders its value as text, both chosen by the alternative
 * currently held.
 */
#include "online/OnlineKeyValue.h"
#include "core/StringUtil.h"

EOnlineKeyValuePairDataType FVariantData::GetType() const
{
    // Must follow the order of Value's alternatives, as the index picks the entry: an int64 sits
    // at index 2, giving Int64.
    static constexpr EOnlineKeyValuePairDataType ByIndex[] = {
        EOnlineKeyValuePairDataType::Empty,  EOnlineKeyValuePairDataType::Int32,  EOnlineKeyValuePairDataType::Int64,
        EOnlineKeyValuePairDataType::Float,  EOnlineKeyValuePairDataType::Double, EOnlineKeyValuePairDataType::String,
        EOnlineKeyValuePairDataType::Bool,
    };
    return ByIndex[Value.index()];
}

FString FVariantData::ToString() const
{
    return std::visit(
        [](const auto& Held) -> FString {
            using T = std::decay_t<decltype(Held)>;
            // Bool needs its own branch before the last, where std::to_string would turn true into
            // "1".
            if constexpr (std::is_same_v<T, std::monostate>)
                return FString();
            else if constexpr (std::is_same_v<T, FString>)
                return Held;
            else if constexpr (std::is_same_v<T, bool>)
                return Held ? "true" : "false";
            else if constexpr (std::is_floating_point_v<T>)
                return Printf("%f", static_cast<double>(Held));
            else
                return std::to_string(Held);
        },
        Value);
}
