// The ini parser and merge. A rejected text changes nothing; an accepted one leaves every
// section consistent: each key listed once whatever its case, found under any spelling of its
// name, holding at least one value.
#include "FuzzSupport.h"
#include "core/Config.h"
#include "core/StringUtil.h"
#include <set>

namespace
{
using FDump = std::vector<std::pair<FString, std::vector<FString>>>;

// Every key of the given sections with its values, in order.
FDump Dump(const FConfigFile& File, const std::set<FString>& Sections)
{
    FDump Out;
    for (const FString& Section : Sections)
        for (const FString& Key : File.GetKeys(Section))
            if (const std::vector<FString>* Values = File.Find(Section, Key))
                Out.emplace_back(Section + "/" + Key, *Values);
    return Out;
}

// The names a text's section lines could give, so a dump covers whatever it may have touched.
std::set<FString> SectionNames(const FString& Text)
{
    std::set<FString> Names = {"Base"};
    for (const FString& Raw : FStringUtil::Split(Text, "\n"))
    {
        const FString Line = FStringUtil::Trim(Raw);
        const size_t Close = Line.find(']');
        if (!Line.empty() && Line.front() == '[' && Close != FString::npos)
            Names.insert(FStringUtil::ToLower(FStringUtil::Trim(std::string_view(Line).substr(1, Close - 1))));
    }
    return Names;
}

void CheckSection(const FConfigFile& File, const FString& Section)
{
    std::set<FString> Seen;
    for (const FString& Key : File.GetKeys(Section))
    {
        FUZZ_CHECK(Seen.insert(FStringUtil::ToLower(Key)).second);
        const std::vector<FString>* Values = File.Find(Section, Key);
        FUZZ_CHECK(Values != nullptr && !Values->empty());
        FUZZ_CHECK(File.Find(FStringUtil::ToUpper(Section), FStringUtil::ToLower(Key)) == Values);
        FUZZ_CHECK(File.Find(Section, FStringUtil::ToUpper(Key)) == Values);
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FString Text(reinterpret_cast<const char*>(Data), Size);
    FConfigFile File;
    FUZZ_CHECK(File.Combine("[Base]\nKey=1\n+List=a\n+List=b\n"));
    const std::set<FString> Sections = SectionNames(Text);
    const FDump Before = Dump(File, Sections);
    if (!File.Combine(Text))
    {
        FUZZ_CHECK(Dump(File, Sections) == Before);
        return 0;
    }
    for (const FString& Section : Sections)
        CheckSection(File, Section);
    return 0;
}
