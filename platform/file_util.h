#pragma once
// File helpers shared by every store: whole-file reads and crash-safe writes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace files {

std::optional<std::string> ReadAll(const std::filesystem::path& path);

// Writes to a temporary file beside the target and renames it over the target, so a crash
// mid-write leaves either the old file or the new one, never half of one. Creates the folder.
// On failure the old file is untouched, `error` says why, and false is returned.
bool WriteAtomic(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);

// Moves an unreadable file aside to "<name>.corrupt" (or "<name>.2.corrupt" and on when earlier
// copies are still there) so nothing overwrites it unseen.
// Returns the new path, or empty when the file could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace files
