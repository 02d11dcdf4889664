#pragma once
// Logs: categories with verbosity, written to stderr and to any installed sinks; the named
// message logs ("PIE", ...) and the script-execution messages, both recorded for tests to read.
// Everything here may be called from any thread.
#include "core/CoreTypes.h"
#include "core/Delegate.h"
#include "core/Name.h"
#include "core/StringUtil.h"
#include "core/Text.h"
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

enum class ELogVerbosity : uint8
{
    NoLogging,
    Error,
    Warning,
    Display,
    Log,
    Verbose,
    VeryVerbose,
};

const char* LexToString(ELogVerbosity Verbosity);

class FLogCategory
{
public:
    // Messages more verbose than DefaultVerbosity are dropped.
    explicit FLogCategory(const char* InName, ELogVerbosity DefaultVerbosity = ELogVerbosity::Log);

    const FString& GetName() const { return Name; }
    ELogVerbosity GetVerbosity() const { return Verbosity.load(); }
    void SetVerbosity(ELogVerbosity NewVerbosity) { Verbosity.store(NewVerbosity); }
    bool IsSuppressed(ELogVerbosity Message) const
    {
        return Message == ELogVerbosity::NoLogging || Message > Verbosity.load();
    }

private:
    FString Name;
    std::atomic<ELogVerbosity> Verbosity;
};

#define DECLARE_LOG_CATEGORY(CategoryName) extern FLogCategory CategoryName
#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory CategoryName(#CategoryName)

// VLOG(LogKestrix, Warning, "Slot %s missing", Name.c_str()): formats only when the category lets it through.
#define VLOG(Category, Verbosity, Format, ...)                                                          \
    do                                                                                                  \
    {                                                                                                   \
        if (!(Category).IsSuppressed(ELogVerbosity::Verbosity))                                         \
            FLog::Write((Category), ELogVerbosity::Verbosity, Printf(Format __VA_OPT__(, ) __VA_ARGS__)); \
    } while (0)

DECLARE_LOG_CATEGORY(LogScript);
DECLARE_LOG_CATEGORY(LogMessageLog);

struct FLogEntry
{
    FString Category;
    ELogVerbosity Verbosity = ELogVerbosity::Log;
    FString Message;
};

class FLog
{
public:
    using FSink = std::function<void(const FLogEntry&)>;

    // Writes "Category: Verbosity: Message" to stderr (no verbosity shown for Log) and hands the
    // entry to every sink, unless the category suppresses it. Sinks run on the writing thread.
    static void Write(const FLogCategory& Category, ELogVerbosity Verbosity, const FString& Message);
    static FDelegateHandle AddSink(FSink Sink);
    static void RemoveSink(FDelegateHandle Handle);
};

// Records every log entry written while it lives (for tests).
class FLogCapture
{
public:
    FLogCapture();
    ~FLogCapture();
    FLogCapture(const FLogCapture&) = delete;
    FLogCapture& operator=(const FLogCapture&) = delete;

    std::vector<FLogEntry> GetEntries() const;
    // True when some entry's message contains Text.
    bool Contains(std::string_view Text) const;

private:
    struct FState;
    std::shared_ptr<FState> State;
    FDelegateHandle Handle;
};

enum class EMessageSeverity : uint8
{
    Error,
    Warning,
    Info,
};

struct FMessageLogEntry
{
    FName LogName;
    EMessageSeverity Severity = EMessageSeverity::Info;
    FText Text;
};

// A named message log: FMessageLog("PIE").Warning(Text). Messages are recorded process-wide
// until cleared, and echoed to the log.
class FMessageLog
{
public:
    explicit FMessageLog(FName InLogName) : LogName(InLogName) {}

    void Message(EMessageSeverity Severity, const FText& Text) const;
    void Error(const FText& Text) const { Message(EMessageSeverity::Error, Text); }
    void Warning(const FText& Text) const { Message(EMessageSeverity::Warning, Text); }
    void Info(const FText& Text) const { Message(EMessageSeverity::Info, Text); }

    // Every log's messages, oldest first.
    static std::vector<FMessageLogEntry> GetEntries();
    static void ClearEntries();

private:
    FName LogName;
};

struct FScriptMessage
{
    FString Message;
    ELogVerbosity Verbosity = ELogVerbosity::Log;
};

// Messages that script execution reports (a latent action telling what it did), recorded
// process-wide until cleared and echoed to LogScript at their verbosity.
struct FScriptMessages
{
    static void Report(const FString& Message, ELogVerbosity Verbosity);
    static std::vector<FScriptMessage> GetEntries();
    static void ClearEntries();
};
