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

    // Opens (appends to) the log file; an empty path closes it.
    static void SetFile(const std::string& path);
    static void SetEcho(bool toStderr);
    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};
