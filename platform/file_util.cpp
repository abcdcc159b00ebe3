#include "platform/file_util.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace fs = std::filesystem;

namespace files {

std::optional<std::string> ReadAll(const fs::path& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string out;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return out;
}

bool WriteAtomic(const fs::path& path, std::string_view data, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(std::string("cannot open ") + tmp.string() + ": " + std::strerror(errno));
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            std::string why = std::string("cannot write ") + tmp.string() + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail(why);
        }
        p += w;
        left -= size_t(w);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::string why = std::string("cannot flush ") + tmp.string() + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return fail(why);
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string why = std::string("cannot replace ") + path.string() + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return fail(why);
    }
    return true;
}

fs::path MoveAside(const fs::path& path) {
    // name.corrupt, or name.2.corrupt and on while earlier copies are still kept: a copy kept
    // once is never replaced by a later broken file.
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        fs::path target = path;
        target += n == 1 ? ".corrupt" : "." + std::to_string(n) + ".corrupt";
        if (fs::exists(target, ec) || fs::is_symlink(target, ec)) continue;
        fs::rename(path, target, ec);
        if (ec) return {};
        return target;
    }
    return {};
}

}  // namespace files
