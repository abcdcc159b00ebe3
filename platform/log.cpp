#include "platform/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>

namespace {
ssize_t SystemWrite(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}

struct LogState {
    std::mutex mutex;
    int fd = -1;
    bool echo = true;
    int nextSink = 1;
    std::map<int, Log::Sink> sinks;
    Log::FileWrite write = SystemWrite;
    // Lines the file did not take (a full disk), oldest first, and how many were dropped.
    std::deque<std::string> pending;
    size_t pendingBytes = 0;
    size_t dropped = 0;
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

// The length of the well-formed UTF-8 sequence at `i`, or 0. Overlong forms, surrogates and code
// points past U+10FFFF are not well formed.
size_t Utf8Length(std::string_view t, size_t i) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(t[k]); };
    unsigned char c = b(i);
    size_t n = c < 0x80                   ? 1
               : (c >= 0xC2 && c <= 0xDF) ? 2
               : (c >= 0xE0 && c <= 0xEF) ? 3
               : (c >= 0xF0 && c <= 0xF4) ? 4
                                          : 0;
    if (n == 0 || i + n > t.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    if (n == 3 && c == 0xE0 && b(i + 1) < 0xA0) return 0;
    if (n == 3 && c == 0xED && b(i + 1) >= 0xA0) return 0;
    if (n == 4 && c == 0xF0 && b(i + 1) < 0x90) return 0;
    if (n == 4 && c == 0xF4 && b(i + 1) >= 0x90) return 0;
    return n;
}

void Hex(std::string& out, unsigned char c) {
    static const char* digits = "0123456789abcdef";
    out += "\\x";
    out += digits[c >> 4];
    out += digits[c & 15];
}

// A write that the file did not take whole: true when it took all of it.
bool WriteWhole(LogState& s, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t w = s.write(s.fd, p, left);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        left -= size_t(w);
    }
    return true;
}

// Writes what waits, then `line`; what the file refuses waits for the next line (or the close).
void ToFile(LogState& s, std::string line) {
    if (s.fd < 0) return;
    if (!line.empty()) {
        s.pendingBytes += line.size();
        s.pending.push_back(std::move(line));
    }
    while (s.pendingBytes > Log::kMaxPendingBytes && s.pending.size() > 1) {
        s.pendingBytes -= s.pending.front().size();
        s.pending.pop_front();
        ++s.dropped;
    }
    if (s.dropped > 0) {
        std::string note = "[warn] " + std::to_string(s.dropped) +
                           " log lines lost while the log file could not be written\n";
        if (!WriteWhole(s, note)) return;
        s.dropped = 0;
    }
    while (!s.pending.empty()) {
        // A line cut short by a full disk is written again whole: a part line is repeated rather
        // than lost, and the next line starts on its own.
        const std::string& next = s.pending.front();
        off_t before = ::lseek(s.fd, 0, SEEK_END);
        if (!WriteWhole(s, next)) {
            if (before >= 0) [[maybe_unused]]
                int cut = ::ftruncate(s.fd, before);
            return;
        }
        s.pendingBytes -= next.size();
        s.pending.pop_front();
    }
}
}  // namespace

std::string Log::Clean(std::string_view text, size_t maxBytes) {
    std::string out;
    out.reserve(std::min(text.size(), maxBytes) + 16);
    size_t i = 0;
    while (i < text.size() && out.size() < maxBytes) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t n = Utf8Length(text, i);
        if (n == 0 || c < 0x20 || c == 0x7F) {
            if (c == '\n') {
                out += "\\n";
            } else if (c == '\r') {
                out += "\\r";
            } else if (c == '\t') {
                out += "\\t";
            } else {
                Hex(out, c);
            }
            ++i;
            continue;
        }
        // C1 controls and the line and paragraph separators end a line for some readers.
        unsigned char c1 = n > 1 ? static_cast<unsigned char>(text[i + 1]) : 0;
        unsigned char c2 = n > 2 ? static_cast<unsigned char>(text[i + 2]) : 0;
        bool breaks = (n == 2 && c == 0xC2 && c1 < 0xA0) ||
                      (n == 3 && c == 0xE2 && c1 == 0x80 && (c2 == 0xA8 || c2 == 0xA9));
        if (breaks) {
            for (size_t k = 0; k < n; ++k) Hex(out, static_cast<unsigned char>(text[i + k]));
        } else {
            out.append(text.substr(i, n));
        }
        i += n;
    }
    if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::string line = Clean(text);
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.echo) std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
        ToFile(s, Prefix(level) + line + "\n");
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, line);
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.fd >= 0) {
        ToFile(s, {});
        ::close(s.fd);
    }
    s.fd = -1;
    s.pending.clear();
    s.pendingBytes = 0;
    s.dropped = 0;
    if (path.empty()) return;
    // A long-lived install must not grow its log without end: a full log is put aside (one kept).
    std::error_code ec;
    const std::filesystem::path p(path);
    const auto size = std::filesystem::file_size(p, ec);
    if (!ec && size > kMaxFileBytes) {
        std::filesystem::path old = p;
        old.replace_extension(".1" + p.extension().string());
        std::filesystem::rename(p, old, ec);
        if (ec) std::filesystem::remove(p, ec);  // never keep appending to a full log
    }
    // Never through a link, and readable by the player alone.
    s.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (s.fd < 0)
        std::fprintf(stderr, "[warn] no log file: cannot open %s: %s\n", Clean(path).c_str(),
                     std::strerror(errno));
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

Log::ScopedFileWrite::ScopedFileWrite(FileWrite write) {
    std::lock_guard lock(State().mutex);
    previous_ = std::move(State().write);
    State().write = std::move(write);
}

Log::ScopedFileWrite::~ScopedFileWrite() {
    std::lock_guard lock(State().mutex);
    State().write = std::move(previous_);
}
