#include "platform/file_util.h"
#include "platform/frame_probe.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace fs = std::filesystem;

namespace files {

std::optional<std::string> ReadAll(const fs::path& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string out;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    // fread returns 0 both at the end and on an error; ferror tells them apart, so a partly read
    // file gives nullopt while an empty one gives an empty string.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return out;
}

std::optional<std::string> ReadAll(const fs::path& path, size_t maxBytes, bool* tooBig) {
    if (tooBig) *tooBig = false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string out;
    char buf[65536];
    size_t n;
    bool over = false;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        if (out.size() + n > maxBytes) {
            over = true;
            break;
        }
        out.append(buf, n);
    }
    bool failed = !over && std::ferror(f) != 0;
    std::fclose(f);
    if (over && tooBig) *tooBig = true;
    if (over || failed) return std::nullopt;
    return out;
}

FileCalls FileCalls::System() {
    FileCalls c;
    c.open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); };
    c.write = [](int fd, const void* data, size_t size) { return ::write(fd, data, size); };
    c.fsync = [](int fd) { return ::fsync(fd); };
    c.close = [](int fd) { return ::close(fd); };
    c.rename = [](const char* from, const char* to) { return std::rename(from, to); };
    c.unlink = [](const char* path) { return ::unlink(path); };
    return c;
}

FileCalls& Calls() {
    static FileCalls calls = FileCalls::System();
    return calls;
}

ScopedFileCalls::ScopedFileCalls(FileCalls calls) : previous_(std::move(Calls())) {
    Calls() = std::move(calls);
}

// Each object puts back what it found, so nested ones must end in the reverse order of their
// creation.
ScopedFileCalls::~ScopedFileCalls() {
    Calls() = std::move(previous_);
}

namespace {
// Makes the folder's entry for a renamed file durable. Filesystems that cannot sync a folder
// (EINVAL) keep their entries by other means and are not counted as failures.
bool SyncFolder(const fs::path& folder, std::string* why) {
    FileCalls& c = Calls();
    fs::path dir = folder.empty() ? fs::path(".") : folder;
    int fd = c.open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        *why = "cannot open folder " + dir.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok = false;
    {
        frame_probe::Scope probe("folder flush");
        ok = c.fsync(fd) == 0 || errno == EINVAL;
    }
    if (!ok) *why = "cannot flush folder " + dir.string() + ": " + std::strerror(errno);
    c.close(fd);
    return ok;
}
}  // namespace

namespace {
enum class Order { kFlushThenRename, kFlushThenRenameNoFolder, kRenameThenFlush };

bool Write(const fs::path& path, std::string_view data, std::string* error, Order order) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    frame_probe::Scope probe("file write", path.filename().string());
    FileCalls& c = Calls();
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".tmp";
    // Exclusive and not through a link, so nothing but our own new file is ever written. A name
    // already there is a temporary file a crash left, or one planted: unlinking removes that name
    // alone (never what a link points at), and the second try must then find the name free.
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = c.open(tmp.c_str(), flags, 0600);
    if (fd < 0 && errno == EEXIST && c.unlink(tmp.c_str()) == 0) fd = c.open(tmp.c_str(), flags, 0600);
    if (fd < 0) return fail(std::string("cannot open ") + tmp.string() + ": " + std::strerror(errno));
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t w = c.write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            std::string why = std::string("cannot write ") + tmp.string() + ": " + std::strerror(errno);
            c.close(fd);
            c.unlink(tmp.c_str());
            return fail(why);
        }
        p += w;
        left -= size_t(w);
    }
    if (order == Order::kRenameThenFlush && c.rename(tmp.c_str(), path.c_str()) != 0) {
        std::string why = std::string("cannot replace ") + path.string() + ": " + std::strerror(errno);
        c.close(fd);
        c.unlink(tmp.c_str());
        return fail(why);
    }
    // Both calls run even when the flush fails, so the descriptor is never left open.
    bool flushed = false;
    int flushErrno = 0;
    {
        frame_probe::Scope fsyncProbe("fsync");
        flushed = c.fsync(fd) == 0;
        flushErrno = errno;
    }
    bool closed = c.close(fd) == 0;
    const fs::path& written = order == Order::kRenameThenFlush ? path : tmp;
    if (!flushed || !closed) {
        std::string why = std::string("cannot flush ") + written.string() + ": " +
                          std::strerror(flushed ? errno : flushErrno);
        if (order != Order::kRenameThenFlush) c.unlink(tmp.c_str());
        return fail(why);
    }
    if (order != Order::kRenameThenFlush && c.rename(tmp.c_str(), path.c_str()) != 0) {
        std::string why = std::string("cannot replace ") + path.string() + ": " + std::strerror(errno);
        c.unlink(tmp.c_str());
        return fail(why);
    }
    std::string why;
    if (order != Order::kFlushThenRenameNoFolder && !SyncFolder(path.parent_path(), &why)) return fail(why);
    return true;
}
}  // namespace

bool WriteAtomic(const fs::path& path, std::string_view data, std::string* error) {
    return Write(path, data, error, Order::kFlushThenRename);
}

bool WriteAtomicUnflushedName(const fs::path& path, std::string_view data, std::string* error) {
    return Write(path, data, error, Order::kFlushThenRenameNoFolder);
}

bool WriteRenamedThenFlushed(const fs::path& path, std::string_view data, std::string* error) {
    return Write(path, data, error, Order::kRenameThenFlush);
}

bool FlushFolder(const fs::path& folder, std::string* error) {
    std::string why;
    if (SyncFolder(folder, &why)) return true;
    if (error) *error = why;
    return false;
}

fs::path MoveAside(const fs::path& path) {
    // name.corrupt, or name.2.corrupt and on while earlier copies are still kept: a copy kept
    // once is never replaced by a later broken file.
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        fs::path target = path;
        target += n == 1 ? ".corrupt" : "." + std::to_string(n) + ".corrupt";
        // exists() follows links and reports a dangling one as missing; is_symlink() catches it,
        // so the rename does not replace it.
        if (fs::exists(target, ec) || fs::is_symlink(target, ec)) continue;
        fs::rename(path, target, ec);
        if (ec) return {};
        return target;
    }
    return {};
}

fs::path KeepAsideCopy(const fs::path& path, std::string_view data) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        fs::path target = path;
        target += n == 1 ? ".corrupt" : "." + std::to_string(n) + ".corrupt";
        if (fs::exists(target, ec) || fs::is_symlink(target, ec)) continue;
        return WriteAtomic(target, data) ? target : fs::path();
    }
    return {};
}

}  // namespace files
