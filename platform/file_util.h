#pragma once
// File helpers shared by every store: whole-file reads and crash-safe writes.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace files {

std::optional<std::string> ReadAll(const std::filesystem::path& path);

// The same, for a file that must not be larger than `maxBytes`: a larger one is not read at all
// (none, and `tooBig` is set), so a file grown out of all measure costs no memory.
std::optional<std::string> ReadAll(const std::filesystem::path& path, size_t maxBytes, bool* tooBig);

// The system calls an atomic write makes. They can be swapped for wrappers that note each call
// before passing it on, so a test can see the order in which a save reaches the disk.
struct FileCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, const void* data, size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* path)> unlink;

    static FileCalls System();
};

// The calls in use; System() unless replaced.
FileCalls& Calls();

// Puts `calls` in use for the life of the object and restores the previous ones after.
class ScopedFileCalls {
public:
    explicit ScopedFileCalls(FileCalls calls);
    ~ScopedFileCalls();
    ScopedFileCalls(const ScopedFileCalls&) = delete;
    ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

private:
    FileCalls previous_;
};

// Writes to a temporary file beside the target, flushes it, renames it over the target and then
// flushes the folder, so a crash or a power cut leaves either the old file or the new one, never
// half of one, and a write that returned true is on the disk. Creates the folder.
// The temporary file is made afresh, readable by its owner only, and never through a link: a
// name already there (left by a crash, or planted) is removed first, not written through.
// On failure the old file is untouched, `error` says why, and false is returned.
bool WriteAtomic(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);

// The same without the folder's flush: the file's data is on the disk, but its new name only once
// FlushFolder has run on its folder. For a writer that renames several files into one folder and
// flushes the folder once after them.
bool WriteAtomicUnflushedName(const std::filesystem::path& path, std::string_view data,
                              std::string* error = nullptr);

// The same order turned round for a file that carries its own checks (a length and a checksum):
// the new file takes its name as soon as it is written, so a kill a moment later already finds
// it whole, and is flushed, with its folder, after. A power cut before the flush can leave it
// torn, which its checks must catch; a write that returned true is on the disk.
bool WriteRenamedThenFlushed(const std::filesystem::path& path, std::string_view data,
                             std::string* error = nullptr);

// Makes the entries of `folder` (renames, removals) durable. Filesystems that cannot flush a folder
// keep their entries by other means and are not counted as failures.
bool FlushFolder(const std::filesystem::path& folder, std::string* error = nullptr);

// Moves an unreadable file aside to "<name>.corrupt" (or "<name>.2.corrupt" and on when earlier
// copies are still there) so nothing overwrites it unseen.
// Returns the new path, or empty when the file could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& path);

// Writes `data` to the first free name MoveAside would use for `path`, for a part of a file that
// is kept aside while the rest stays in use. Returns the new path, or empty when it was not written.
std::filesystem::path KeepAsideCopy(const std::filesystem::path& path, std::string_view data);

}  // namespace files
