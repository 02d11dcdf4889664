/*
 * Sends log messages to stderr and to the installed sinks, and keeps process-wide records of
 * message-log and script messages. FLog::Write is where the paths meet: it drops what the category
 * suppresses, prints the rest, then calls the sinks on the calling thread. FMessageLog and
 * FScriptMessages first store their entry and then echo it through FLog::Write, while FLogCapture
 * is itself a sink that stores what passes. Each shared list has its own mutex, held only while
 * that list is read or changed and not while a sink runs.
 */
#include "core/Log.h"
#include <cstdio>
#include <mutex>
#include <utility>

DEFINE_LOG_CATEGORY(LogScript);
DEFINE_LOG_CATEGORY(LogMessageLog);

namespace
{
// A list that any thread may add to while a test reads or clears it.
template <typename T>
class TRecorded
{
public:
    void Add(T Entry)
    {
        std::lock_guard Guard(Lock);
        Entries.push_back(std::move(Entry));
    }
    // Returns a copy made under the lock, so the caller can walk it while other threads go on
    // adding.
    std::vector<T> Get() const
    {
        std::lock_guard Guard(Lock);
        return Entries;
    }
    void Clear()
    {
        std::lock_guard Guard(Lock);
        Entries.clear();
    }

private:
    mutable std::mutex Lock;
    std::vector<T> Entries;
};

// Sinks are shared so that a writer that took its snapshot before a sink was removed can still
// call it safely.
using FSinkPtr = std::shared_ptr<const FLog::FSink>;

struct FSinkList
{
    std::mutex Lock;
    std::vector<std::pair<FDelegateHandle, FSinkPtr>> Sinks;

    // Copies the pointers under the lock and releases it before any sink runs, so a sink may
    // itself add or remove sinks without deadlocking. In return, a sink can still be called
    // shortly after its removal.
    std::vector<FSinkPtr> Snapshot()
    {
        std::lock_guard Guard(Lock);
        std::vector<FSinkPtr> Out;
        for (const auto& Entry : Sinks)
            Out.push_back(Entry.second);
        return Out;
    }
};

FSinkList& SinkList()
{
    // Built on first use, so a sink can be added during static initialisation whatever order the
    // source files are initialised in.
    static FSinkList List;
    return List;
}

void WriteToStderr(const FLogEntry& Entry)
{
    static std::mutex Lock;  // keeps lines from different threads whole
    std::lock_guard Guard(Lock);
    if (Entry.Verbosity == ELogVerbosity::Log)
        std::fprintf(stderr, "%s: %s\n", Entry.Category.c_str(), Entry.Message.c_str());
    else
        std::fprintf(stderr, "%s: %s: %s\n", Entry.Category.c_str(), LexToString(Entry.Verbosity), Entry.Message.c_str());
}

TRecorded<FMessageLogEntry>& MessageLogEntries()
{
    static TRecorded<FMessageLogEntry> Entries;
    return Entries;
}

TRecorded<FScriptMessage>& ScriptMessageEntries()
{
    static TRecorded<FScriptMessage> Entries;
    return Entries;
}

ELogVerbosity VerbosityOf(EMessageSeverity Severity)
{
    switch (Severity)
    {
    case EMessageSeverity::Error: return ELogVerbosity::Error;
    case EMessageSeverity::Warning: return ELogVerbosity::Warning;
    case EMessageSeverity::Info: break;
    }
    return ELogVerbosity::Log;
}
}

const char* LexToString(ELogVerbosity Verbosity)
{
    switch (Verbosity)
    {
    case ELogVerbosity::NoLogging: return "NoLogging";
    case ELogVerbosity::Error: return "Error";
    case ELogVerbosity::Warning: return "Warning";
    case ELogVerbosity::Display: return "Display";
    case ELogVerbosity::Log: return "Log";
    case ELogVerbosity::Verbose: return "Verbose";
    case ELogVerbosity::VeryVerbose: return "VeryVerbose";
    }
    return "Unknown";
}

FLogCategory::FLogCategory(const char* InName, ELogVerbosity DefaultVerbosity)
    : Name(InName ? InName : ""), Verbosity(DefaultVerbosity)
{
}

void FLog::Write(const FLogCategory& Category, ELogVerbosity Verbosity, const FString& Message)
{
    // Checked here as well as in VLOG because message logs and script messages call Write
    // directly.
    if (Category.IsSuppressed(Verbosity))
        return;
    const FLogEntry Entry{Category.GetName(), Verbosity, Message};
    WriteToStderr(Entry);
    for (const FSinkPtr& Sink : SinkList().Snapshot())
        (*Sink)(Entry);
}

FDelegateHandle FLog::AddSink(FSink Sink)
{
    FSinkList& List = SinkList();
    const FDelegateHandle Handle = FDelegateHandle::New();
    std::lock_guard Guard(List.Lock);
    List.Sinks.emplace_back(Handle, std::make_shared<const FSink>(std::move(Sink)));
    return Handle;
}

void FLog::RemoveSink(FDelegateHandle Handle)
{
    FSinkList& List = SinkList();
    std::lock_guard Guard(List.Lock);
    std::erase_if(List.Sinks, [&Handle](const auto& Entry) { return Entry.first == Handle; });
}

struct FLogCapture::FState
{
    TRecorded<FLogEntry> Entries;
};

FLogCapture::FLogCapture() : State(std::make_shared<FState>())
{
    // The lambda holds State by shared pointer rather than capturing this: a write that took its
    // snapshot before the destructor removed the sink can still add its entry to live memory.
    Handle = FLog::AddSink([State = State](const FLogEntry& Entry) { State->Entries.Add(Entry); });
}

FLogCapture::~FLogCapture()
{
    FLog::RemoveSink(Handle);
}

std::vector<FLogEntry> FLogCapture::GetEntries() const
{
    return State->Entries.Get();
}

bool FLogCapture::Contains(std::string_view Text) const
{
    for (const FLogEntry& Entry : GetEntries())
        if (Entry.Message.find(Text) != FString::npos)
            return true;
    return false;
}

void FMessageLog::Message(EMessageSeverity Severity, const FText& Text) const
{
    // Recorded before the echo, so the entry is kept even when LogMessageLog suppresses its
    // verbosity.
    MessageLogEntries().Add({LogName, Severity, Text});
    FLog::Write(LogMessageLog, VerbosityOf(Severity), LogName.ToString() + ": " + Text.ToString());
}

std::vector<FMessageLogEntry> FMessageLog::GetEntries()
{
    return MessageLogEntries().Get();
}

void FMessageLog::ClearEntries()
{
    MessageLogEntries().Clear();
}

void FScriptMessages::Report(const FString& Message, ELogVerbosity Verbosity)
{
    // At Verbose, for example, the entry is recorded, but LogScript at its default of Log drops
    // the echo.
    ScriptMessageEntries().Add({Message, Verbosity});
    FLog::Write(LogScript, Verbosity, Message);
}

std::vector<FScriptMessage> FScriptMessages::GetEntries()
{
    return ScriptMessageEntries().Get();
}

void FScriptMessages::ClearEntries()
{
    ScriptMessageEntries().Clear();
}
