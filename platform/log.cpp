/*
 * Sends each log line to stderr, to an optional open file and to the registered sinks. One
 * process-wide state holds the settings behind one mutex, which Write and the setters all take.
 * Write does its stream output under that lock but calls the sinks after releasing it.
 */
#include "platform/log.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>

namespace {
struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    bool echo = true;
    int nextSink = 1;
    std::map<int, Log::Sink> sinks;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warn:
            return "[warn] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    // The sinks run from a copy: the mutex is not recursive, so a sink that adds or removes sinks
    // would deadlock under the lock. A sink removed meanwhile by another thread may still get this
    // line.
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
        if (s.file) {
            std::fprintf(s.file, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
            std::fflush(s.file);
        }
        sinks = s.sinks;
    }
    std::string line(text);
    for (auto& [id, sink] : sinks) sink(level, line);
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return;
    // A long-lived install must not grow its log without end: a full log is put aside (one kept).
    std::error_code ec;
    const std::filesystem::path p(path);
    const auto size = std::filesystem::file_size(p, ec);
    // A missing file sets ec and skips this; a file of exactly 1048576 bytes is still appended to.
    if (!ec && size > kMaxFileBytes) {
        std::filesystem::path old = p;
        old.replace_extension(".1" + p.extension().string());
        std::filesystem::rename(p, old, ec);
        if (ec) std::filesystem::remove(p, ec);  // never keep appending to a full log
    }
    s.file = std::fopen(path.c_str(), "a");
}

void Log::SetEcho(bool toStderr) {
    std::lock_guard lock(State().mutex);
    State().echo = toStderr;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids are not reused, so removing a stale id erases nothing.
    int id = s.nextSink++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}
