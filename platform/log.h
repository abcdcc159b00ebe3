#pragma once
// Logging to stderr and to log.txt in the data folder. Sinks let tests read what was logged.
//
// Every line is cleaned before it goes out (Clean): text from outside (a server's answer, a stored
// value) can neither start a line of its own nor make the file invalid UTF-8, and no line grows past
// kMaxLineBytes. Lines the file does not take (a full disk) are kept, up to kMaxPendingBytes, and
// written before the next line once it does.
#include <sys/types.h>

#include <cstddef>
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
    static constexpr size_t kMaxLineBytes = 4096;
    static constexpr size_t kMaxPendingBytes = 64 * 1024;

    // `text` as one line: control characters as \n, \r, \t or \xNN, the bytes of invalid UTF-8
    // as \xNN, cut after `maxBytes` bytes with the whole size noted.
    static std::string Clean(std::string_view text, size_t maxBytes = kMaxLineBytes);

    // Opens (appends to) the log file; an empty path closes it. A file over kMaxFileBytes is
    // first renamed to its ".1" name ("log.txt" to "log.1.txt"), replacing an older one.
    static void SetFile(const std::string& path);
    static void SetEcho(bool toStderr);
    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // The call that writes to the log file; a test puts a failing one in place to play a full disk.
    using FileWrite = std::function<ssize_t(int fd, const void* data, size_t size)>;
    class ScopedFileWrite {
    public:
        explicit ScopedFileWrite(FileWrite write);
        ~ScopedFileWrite();
        ScopedFileWrite(const ScopedFileWrite&) = delete;
        ScopedFileWrite& operator=(const ScopedFileWrite&) = delete;

    private:
        FileWrite previous_;
    };
};
