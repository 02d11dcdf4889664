/*
 * Builds display texts and fills placeholders in patterns. Both Format overloads hand ApplyPattern
 * a lookup that returns a pointer into the caller's arguments, or null when nothing matches, and
 * wrap the result with FromString, which drops the pattern's namespace and key.
 */
#include "core/Text.h"
#include "core/StringUtil.h"
#include <functional>
#include <string_view>

namespace
{
using FArgumentLookup = std::function<const FString*(std::string_view Placeholder)>;

bool IsEscapable(char C)
{
    return C == '{' || C == '}' || C == '`';
}

FString ApplyPattern(std::string_view Pattern, const FArgumentLookup& Lookup)
{
    FString Out;
    size_t I = 0;
    while (I < Pattern.size())
    {
        const char C = Pattern[I];
        // A backtick before any other character, or at the end, is ordinary text.
        if (C == '`' && I + 1 < Pattern.size() && IsEscapable(Pattern[I + 1]))
        {
            Out += Pattern[I + 1];
            I += 2;
            continue;
        }
        if (C == '{')
        {
            const size_t Close = Pattern.find('}', I + 1);
            if (Close != std::string_view::npos)
            {
                if (const FString* Value = Lookup(Pattern.substr(I + 1, Close - I - 1)))
                {
                    // The value is copied without being scanned, so braces inside an argument are
                    // never expanded.
                    Out += *Value;
                    I = Close + 1;
                    continue;
                }
            }
        }
        // An unmatched brace is copied alone and scanning resumes right after it: in "{a{0}}" the
        // name "a{0" fails, yet the inner "{0}" is still filled.
        Out += C;
        ++I;
    }
    return Out;
}

// The argument index a placeholder names, or -1 when it is not a plain decimal index.
int32 PlaceholderIndex(std::string_view Placeholder)
{
    int32 Index = -1;
    // ParseInt32 would accept a sign, so "+1" is ruled out first; an index too large for int32
    // fails the parse instead.
    const bool bAllDigits = !Placeholder.empty() && Placeholder.find_first_not_of("0123456789") == std::string_view::npos;
    if (!bAllDigits || !FStringUtil::ParseInt32(Placeholder, Index))
        return -1;
    return Index;
}
}

FFormatArgumentValue::FFormatArgumentValue(const FText& Value) : Display(Value.ToString())
{
}

FText FText::FromString(FString Source)
{
    FText Text;
    Text.Source = std::move(Source);
    return Text;
}

FText FText::AsLocalizable(FString Namespace, FString Key, FString Source)
{
    FText Text;
    Text.Namespace = std::move(Namespace);
    Text.Key = std::move(Key);
    Text.Source = std::move(Source);
    return Text;
}

FText FText::Format(const FText& Pattern, const FFormatOrderedArguments& Args)
{
    return FromString(ApplyPattern(Pattern.ToString(), [&Args](std::string_view Placeholder) -> const FString* {
        const int32 Index = PlaceholderIndex(Placeholder);
        return Index >= 0 && static_cast<size_t>(Index) < Args.size() ? &Args[Index].ToString() : nullptr;
    }));
}

FText FText::Format(const FText& Pattern, const FFormatNamedArguments& Args)
{
    return FromString(ApplyPattern(Pattern.ToString(), [&Args](std::string_view Placeholder) -> const FString* {
        // With duplicate names, the first match wins.
        for (const auto& [Name, Value] : Args)
            if (FStringUtil::EqualsIgnoreCase(Name, Placeholder))
                return &Value.ToString();
        return nullptr;
    }));
}
