/*
 * Turns ini text into sections of multi-valued keys and answers typed reads from them. Text first
 * becomes a list of parsed lines, which are then merged in order into the named config, so a later
 * load overrides or extends an earlier one. Reads look up file, section and key, copy the first
 * value or the whole list, and parse the copy into the asked type. One mutex guards the map of
 * configs; the file and section classes beneath it take no lock themselves.
 */
#include "core/Config.h"
#include "core/Log.h"
#include "core/StringUtil.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace
{
FLogCategory LogConfig("LogConfig");

enum class EIniLineKind
{
    Section,
    Set,     // Key=Value: the key holds this value only
    Add,     // +Key=Value: appended unless the key already holds it, so merging a file twice adds nothing
    Remove,  // -Key=Value: every equal value goes
    Clear,   // !Key: the key goes
};

struct FIniLine
{
    EIniLineKind Kind;
    FString Name;  // section or key
    FString Value;
};

// Only whole lines are comments: values may hold ';' or '#' (colours, URLs).
bool IsCommentStart(char C)
{
    return C == ';' || C == '#';
}

// "a \"b\"" -> a "b"; anything not wholly quoted stays as written.
FString Unquote(const FString& Value)
{
    // The size check keeps a lone quote, which is both front and back, from counting as a quoted
    // value.
    if (Value.size() < 2 || Value.front() != '"' || Value.back() != '"')
        return Value;
    FString Out;
    for (size_t I = 1; I + 1 < Value.size(); ++I)
    {
        // An escape must end before the closing quote: in "a\" the backslash stands right before
        // that quote, so it is kept and the result is a\.
        if (Value[I] == '\\' && I + 2 < Value.size() && (Value[I + 1] == '"' || Value[I + 1] == '\\'))
            ++I;
        Out += Value[I];
    }
    return Out;
}

bool ParseSectionLine(std::string_view Line, FIniLine& Out)
{
    const size_t Close = Line.find(']');
    if (Close == std::string_view::npos)
        return false;
    const FString Rest = FStringUtil::Trim(Line.substr(Close + 1));
    Out = {EIniLineKind::Section, FStringUtil::Trim(Line.substr(1, Close - 1)), {}};
    // Only a comment may follow the bracket: "[Core] ; note" passes, "[Core] x" and "[]" do not.
    return !Out.Name.empty() && (Rest.empty() || IsCommentStart(Rest.front()));
}

bool ParseKeyLine(std::string_view Line, FIniLine& Out)
{
    EIniLineKind Kind = EIniLineKind::Set;
    switch (Line.front())
    {
    case '+': Kind = EIniLineKind::Add; break;
    case '-': Kind = EIniLineKind::Remove; break;
    case '!': Kind = EIniLineKind::Clear; break;
    default: break;
    }
    if (Kind != EIniLineKind::Set)
        Line.remove_prefix(1);
    // Splits at the first '=', so "Url=a=b" gives the value a=b. Clear needs no '=': substr up to
    // npos then takes the whole line as the key.
    const size_t Equals = Line.find('=');
    if (Equals == std::string_view::npos && Kind != EIniLineKind::Clear)
        return false;
    Out = {Kind, FStringUtil::Trim(Line.substr(0, Equals)), {}};
    if (Equals != std::string_view::npos && Kind != EIniLineKind::Clear)
        Out.Value = Unquote(FStringUtil::Trim(Line.substr(Equals + 1)));
    return !Out.Name.empty();
}

// Parses all of Text before anything is merged, so malformed text changes nothing.
bool ParseIni(const FString& Text, std::vector<FIniLine>& Out)
{
    std::string_view Body(Text);
    // A UTF-8 byte order mark would otherwise stick to the first line and hide its '[' or comment
    // sign.
    if (Body.starts_with("\xEF\xBB\xBF"))
        Body.remove_prefix(3);
    bool bInSection = false;
    int32 LineNumber = 0;
    for (const FString& Raw : FStringUtil::Split(Body, "\n"))
    {
        ++LineNumber;
        const FString Line = FStringUtil::Trim(Raw);
        if (Line.empty() || IsCommentStart(Line.front()))
            continue;
        FIniLine Parsed{};
        const bool bSection = Line.front() == '[';
        // A key before the first section header is malformed; Combine relies on this when it
        // dereferences its current section.
        const bool bValid = bSection ? ParseSectionLine(Line, Parsed) : (bInSection && ParseKeyLine(Line, Parsed));
        if (!bValid)
        {
            VLOG(LogConfig, Warning, "Malformed ini line %d: %s", LineNumber, Line.c_str());
            return false;
        }
        bInSection = bInSection || bSection;
        Out.push_back(std::move(Parsed));
    }
    return true;
}

// A template only so that it can take the file's private section type.
template <typename TSection>
void ApplyKeyLine(TSection& Section, const FIniLine& Line)
{
    // After K=a, +K=b and +K=a the key holds a, b; -K=a then leaves b, and K=c would replace the
    // list with c alone.
    if (Line.Kind == EIniLineKind::Set)
        Section.FindOrAdd(Line.Name) = {Line.Value};
    else if (Line.Kind == EIniLineKind::Add)
    {
        std::vector<FString>& Values = Section.FindOrAdd(Line.Name);
        if (std::find(Values.begin(), Values.end(), Line.Value) == Values.end())
            Values.push_back(Line.Value);
    }
    else
    {
        std::vector<FString>* Values = Section.Find(Line.Name);
        if (!Values)
            return;
        if (Line.Kind == EIniLineKind::Remove)
            std::erase(*Values, Line.Value);
        // Dropping a key with its last value means a merge leaves no empty lists behind; a key
        // added again later goes to the end of the order.
        if (Line.Kind == EIniLineKind::Clear || Values->empty())
            Section.Remove(Line.Name);
    }
}

// Accepts the spellings the engine's ini files use for flags.
bool ParseBool(const FString& Text, bool& Out)
{
    const FString Word = FStringUtil::ToLower(Text);
    const bool bTrue = Word == "true" || Word == "yes" || Word == "on" || Word == "1";
    const bool bFalse = Word == "false" || Word == "no" || Word == "off" || Word == "0";
    if (bTrue || bFalse)
        Out = bTrue;
    return bTrue || bFalse;
}

// The caller must hold the cache's lock for as long as it uses the result, which points into
// Files. Filename is matched exactly, while section and key ignore case.
const std::vector<FString>* FindValues(const std::map<FString, FConfigFile>& Files, const FString& Filename,
    const FString& Section, const FString& Key)
{
    const auto File = Files.find(Filename);
    return File == Files.end() ? nullptr : File->second.Find(Section, Key);
}

// GetString takes and releases the lock itself, so this must not be called with the lock held. Of
// several values only the first is parsed.
template <typename T, typename TParse>
bool GetParsed(const FConfigCacheIni& Config, const FString& Section, const FString& Key, T& Out, const FString& Filename, TParse Parse)
{
    FString Text;
    return Config.GetString(Section, Key, Text, Filename) && Parse(Text, Out);
}
}

const std::vector<FString>* FConfigFile::FSection::Find(std::string_view Key) const
{
    const auto Found = Index.find(FStringUtil::ToLower(Key));
    return Found == Index.end() ? nullptr : &Found->second->second;
}

std::vector<FString>* FConfigFile::FSection::Find(std::string_view Key)
{
    // as_const picks the const overload; without it this function would call itself.
    return const_cast<std::vector<FString>*>(std::as_const(*this).Find(Key));
}

std::vector<FString>& FConfigFile::FSection::FindOrAdd(const FString& Key)
{
    // try_emplace leaves a blank iterator for a new key, so it must be set before it is followed.
    // Adding Speed and then SPEED reaches one entry, still named Speed.
    const auto [Found, bNew] = Index.try_emplace(FStringUtil::ToLower(Key));
    if (bNew)
        Found->second = Keys.emplace(Keys.end(), Key, std::vector<FString>{});
    return Found->second->second;
}

void FConfigFile::FSection::Remove(std::string_view Key)
{
    const auto Found = Index.find(FStringUtil::ToLower(Key));
    if (Found == Index.end())
        return;
    // The list node goes first, because the index entry erased next holds the iterator to it.
    Keys.erase(Found->second);
    Index.erase(Found);
}

bool FConfigFile::Combine(const FString& Text)
{
    std::vector<FIniLine> Lines;
    if (!ParseIni(Text, Lines))
        return false;
    // Set by the first line, which ParseIni guarantees is a section header. The pointer survives
    // later insertions since std::map does not move its elements.
    FSection* Current = nullptr;
    for (const FIniLine& Line : Lines)
    {
        // A repeated header continues the same section, and a header without keys still creates
        // it.
        if (Line.Kind == EIniLineKind::Section)
            Current = &Sections[FStringUtil::ToLower(Line.Name)];
        else
            ApplyKeyLine(*Current, Line);
    }
    return true;
}

const std::vector<FString>* FConfigFile::Find(const FString& Section, const FString& Key) const
{
    const auto FoundSection = Sections.find(FStringUtil::ToLower(Section));
    if (FoundSection == Sections.end())
        return nullptr;
    return FoundSection->second.Find(Key);
}

void FConfigFile::Set(const FString& Section, const FString& Key, const FString& Value)
{
    Sections[FStringUtil::ToLower(Section)].FindOrAdd(Key) = {Value};
}

bool FConfigFile::HasSection(const FString& Section) const
{
    return Sections.contains(FStringUtil::ToLower(Section));
}

std::vector<FString> FConfigFile::GetKeys(const FString& Section) const
{
    std::vector<FString> Names;
    const auto Found = Sections.find(FStringUtil::ToLower(Section));
    if (Found != Sections.end())
        for (const auto& Entry : Found->second.GetKeys())
            Names.push_back(Entry.first);
    return Names;
}

bool FConfigCacheIni::GetBool(const FString& Section, const FString& Key, bool& Out, const FString& Filename) const
{
    return GetParsed(*this, Section, Key, Out, Filename, ParseBool);
}

bool FConfigCacheIni::GetInt(const FString& Section, const FString& Key, int32& Out, const FString& Filename) const
{
    return GetParsed(*this, Section, Key, Out, Filename, FStringUtil::ParseInt32);
}

bool FConfigCacheIni::GetFloat(const FString& Section, const FString& Key, float& Out, const FString& Filename) const
{
    return GetParsed(*this, Section, Key, Out, Filename, FStringUtil::ParseFloat);
}

bool FConfigCacheIni::GetDouble(const FString& Section, const FString& Key, double& Out, const FString& Filename) const
{
    return GetParsed(*this, Section, Key, Out, Filename, FStringUtil::ParseDouble);
}

bool FConfigCacheIni::GetString(const FString& Section, const FString& Key, FString& Out, const FString& Filename) const
{
    std::lock_guard Guard(Lock);
    const std::vector<FString>* Values = FindValues(Files, Filename, Section, Key);
    // An empty value, as from "Key=", still counts as found; only a missing key or an empty list
    // fails.
    if (!Values || Values->empty())
        return false;
    Out = Values->front();
    return true;
}

bool FConfigCacheIni::GetArray(const FString& Section, const FString& Key, std::vector<FString>& Out, const FString& Filename) const
{
    std::lock_guard Guard(Lock);
    const std::vector<FString>* Values = FindValues(Files, Filename, Section, Key);
    if (!Values)
        return false;
    Out = *Values;
    return true;
}

void FConfigCacheIni::SetString(const FString& Section, const FString& Key, const FString& Value, const FString& Filename)
{
    std::lock_guard Guard(Lock);
    Files[Filename].Set(Section, Key, Value);
}

bool FConfigCacheIni::LoadText(const FString& Filename, const FString& Text)
{
    std::lock_guard Guard(Lock);
    return Files[Filename].Combine(Text);
}

bool FConfigCacheIni::LoadFile(const FString& Filename, const FString& Path)
{
    std::error_code Error;
    if (!std::filesystem::is_regular_file(Path, Error))
        return false;
    std::ifstream File(Path, std::ios::binary);
    std::ostringstream Text;
    Text << File.rdbuf();
    // File tests false if the open failed. An empty file still loads: inserting no characters sets
    // the fail bit on Text, not on File. LoadText takes the lock, so the disk read happens outside
    // it.
    return File && LoadText(Filename, Text.str());
}

void FConfigCacheIni::Clear(const FString& Filename)
{
    std::lock_guard Guard(Lock);
    Files.erase(Filename);
}

static FConfigCacheIni GConfigInstance;
FConfigCacheIni* GConfig = &GConfigInstance;
const FString GEngineIni = "Engine";
