#pragma once
// FText: display text with the namespace and key that would find its translation. There are no
// translation tables here, so a text always displays its source.
#include "core/CoreTypes.h"
#include "core/Name.h"
#include <concepts>
#include <string>
#include <utility>
#include <vector>

class FText;

// One argument of FText::Format, already turned into its display form.
class FFormatArgumentValue
{
public:
    FFormatArgumentValue(const FText& Value);
    FFormatArgumentValue(FString Value) : Display(std::move(Value)) {}
    FFormatArgumentValue(const char* Value) : Display(Value ? Value : "") {}
    FFormatArgumentValue(const FName& Value) : Display(Value.ToString()) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FFormatArgumentValue(T Value) : Display(std::to_string(Value))
    {
    }

    const FString& ToString() const { return Display; }

private:
    FString Display;
};

using FFormatOrderedArguments = std::vector<FFormatArgumentValue>;
// Names match case-insensitively.
using FFormatNamedArguments = std::vector<std::pair<FString, FFormatArgumentValue>>;

class FText
{
public:
    FText() = default;

    static FText FromString(FString Source);
    static FText AsLocalizable(FString Namespace, FString Key, FString Source);

    // "{0}", "{1}"... take the ordered arguments, "{Name}" the named ones; a placeholder with no
    // matching argument stays as written. A backtick makes the next brace or backtick literal.
    // The result is plain display text (no namespace or key).
    static FText Format(const FText& Pattern, const FFormatOrderedArguments& Args);
    static FText Format(const FText& Pattern, const FFormatNamedArguments& Args);
    template <typename... TArgs>
        requires(sizeof...(TArgs) > 0 && (std::constructible_from<FFormatArgumentValue, TArgs> && ...))
    static FText Format(const FText& Pattern, TArgs&&... Args)
    {
        return Format(Pattern, FFormatOrderedArguments{FFormatArgumentValue(std::forward<TArgs>(Args))...});
    }

    const FString& ToString() const { return Source; }
    const FString& GetNamespace() const { return Namespace; }
    const FString& GetKey() const { return Key; }
    bool IsEmpty() const { return Source.empty(); }

    // Texts are equal when they display the same.
    bool operator==(const FText& Other) const { return Source == Other.Source; }

private:
    FString Namespace;
    FString Key;
    FString Source;
};

#define NSLOCTEXT(InNamespace, InKey, InSource) FText::AsLocalizable(InNamespace, InKey, InSource)
