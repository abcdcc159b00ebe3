#pragma once
// Logging to stderr and to log.txt in the data folder. Sinks let tests read what was logged.
#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warn, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warn(std::string_view text) { Write(LogLevel::Warn, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // A log file found larger than this when it is opened is moved aside.
    static constexpr unsigned long long kMaxFileBytes = 1ull << 20;

    // Opens (appends to) the log file; an empty path closes it. A file over kMaxFileBytes is
    // first renamed to its ".1" name ("log.txt" to "log.1.txt"), replacing an older one.
    static void SetFile(const std::string& path);
    static void SetEcho(bool toStderr);
    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};
