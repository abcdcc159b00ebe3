#include "services/persistent_master.h"

#include <sys/stat.h>

#include <map>
#include <optional>
#include <utility>

#include "platform/application.h"
#include "platform/file_util.h"
#include "platform/record_writer.h"

namespace fs = std::filesystem;

namespace {
// Record files that were there but could not be read: the player's data may still be in them, so
// they are neither moved nor written over while the game runs. Kept by the file's identity, so
// only that very file is spared, not whatever later takes its name.
using FileId = std::pair<dev_t, ino_t>;
std::map<fs::path, FileId>& Untouchable() {
    static std::map<fs::path, FileId> files;
    return files;
}

// Gives nothing when stat fails, for example because the file is gone.
std::optional<FileId> IdOf(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

// Both path and identity must match. If the listed file is deleted, IdOf gives nothing, the
// comparison fails and the name can be written again.
bool IsUntouchable(const fs::path& path) {
    auto it = Untouchable().find(path);
    return it != Untouchable().end() && IdOf(path) == it->second;
}
}  // namespace

fs::path PersistentMaster::persistentPath() {
    return Application::persistentDataPath();
}

fs::path PersistentMaster::TextPath(const std::string& headName) {
    return persistentPath() / (headName + ".dat");
}

bool PersistentMaster::WriteText(const std::string& headName, const std::string& text, bool debug,
                                 std::string* error) {
    fs::path path = TextPath(headName);
    if (IsUntouchable(path)) {
        if (error) *error = path.string() + " could not be read and is left as it is";
        return false;
    }
    records::Hand(path, text, "保存-" + headName + "-数据失败！：");
    if (debug) Log::Info("write data ,path:" + path.string());
    return true;
}

bool PersistentMaster::Save(const std::string& headName, const std::string& data, bool debug) {
    std::string error;
    if (WriteText(headName, data, debug, &error)) return true;
    Log::Error("保存-" + headName + "-数据失败！：" + error);
    return false;
}

bool PersistentMaster::Save(const std::string& headName, const std::vector<uint8_t>& data, bool debug) {
    fs::path path = persistentPath() / (headName + ".bdat");
    records::Hand(path, std::string(reinterpret_cast<const char*>(data.data()), data.size()),
                  "保存-" + headName + "-数据失败！：");
    if (debug) Log::Info("write data ,path:" + path.string());
    return true;
}

std::string PersistentMaster::GetData(const std::string& headName) {
    records::Settle(TextPath(headName));
    auto text = files::ReadAll(TextPath(headName));
    return text ? *text : std::string();
}

std::optional<std::vector<uint8_t>> PersistentMaster::GetByteData(const std::string& headName) {
    records::Settle(persistentPath() / (headName + ".bdat"));
    auto bytes = files::ReadAll(persistentPath() / (headName + ".bdat"));
    if (!bytes) return std::nullopt;
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

bool PersistentMaster::ReadRecordText(const std::string& headName, std::string* text, std::string* error,
                                      bool* found) {
    fs::path path = TextPath(headName);
    records::Settle(path);
    bool tooBig = false;
    text->clear();
    *found = true;
    if (auto read = files::ReadAll(path, kMaxRecordBytes, &tooBig)) {
        if (read->empty()) {
            *error = "empty file " + path.string();
            return false;
        }
        *text = std::move(*read);
        return true;
    }
    if (tooBig) {
        *error = path.string() + " is over " + std::to_string(kMaxRecordBytes) + " bytes";
        return false;
    }
    std::error_code ec;
    if (!fs::exists(path, ec) && !fs::is_symlink(path, ec)) {
        *found = false;  // no record yet
        return true;
    }
    *error = "cannot read " + path.string();
    if (auto id = IdOf(path)) Untouchable()[path] = *id;
    return false;
}

void PersistentMaster::Delete(const std::string& headName) {
    records::Remove(TextPath(headName));
}

void PersistentMaster::ClearAllData() {
    // A reset, not a frame's work: what the writer still holds goes out first, then every file.
    records::Drain();
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(persistentPath(), ec)) {
        if (!entry.is_regular_file()) continue;
        auto ext = entry.path().extension();
        if (ext == ".dat" || ext == ".bdat") fs::remove(entry.path(), ec);
    }
}

// Handles two cases: a file that could not be read stays in place, while one that was read but not
// parsed is moved aside, which frees its name for a new record.
void PersistentMaster::KeepUnreadable(const std::string& headName) {
    if (IsUntouchable(TextPath(headName))) {
        Log::Warn("unreadable record " + headName + " left where it is; it is not written this run");
        return;
    }
    fs::path aside = files::MoveAside(TextPath(headName));
    if (aside.empty())
        Log::Error("unreadable record " + headName + " could not be kept aside");
    else
        Log::Warn("unreadable record " + headName + " kept as " + aside.string());
}
