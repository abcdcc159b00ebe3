#pragma once
// The file store: JSON and byte records in the data folder, each named N (N.dat / N.bdat).
// Writes go to the record writer (platform/record_writer.h), which makes them atomic on its own
// thread: Save returns once the text is handed over, and a failed write is logged there and
// made again. An unreadable record is moved aside to N.dat.corrupt before its owner
// starts a new one, so a broken save is never silently overwritten.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/record_fields.h"

class PersistentMaster {
public:
    static std::filesystem::path persistentPath();

    static bool Save(const std::string& headName, const std::string& data, bool debug);
    static bool Save(const std::string& headName, const std::vector<uint8_t>& data, bool debug);
    // The text of the record; empty when there is none.
    static std::string GetData(const std::string& headName);
    static std::optional<std::vector<uint8_t>> GetByteData(const std::string& headName);
    static void Delete(const std::string& headName);
    // Deletes every .dat and .bdat file of the data folder; other files stay.
    static void ClearAllData();

    template <class T>
    static bool SaveJSON(const T& t, const std::string& headName, bool debug) {
        try {
            std::string error;
            if (!WriteText(headName, ToJsonText(t), debug, &error)) throw std::runtime_error(error);
            return true;
        } catch (const std::exception& e) {
            Log::Error("保存-" + headName + "-数据失败！：" + e.what());
            return false;
        }
    }

    // A record file larger than this is not read: ours are a few kilobytes.
    static constexpr size_t kMaxRecordBytes = size_t(4) << 20;

    // The record read back; none when it is missing or unreadable (logged and kept aside). An empty
    // file is unreadable too: a record is never written empty, so the player's data was lost there.
    template <class T>
    static std::optional<T> GetJSONData(const std::string& headName) {
        std::string text, error;
        bool found = false;
        if (!ReadRecordText(headName, &text, &error, &found)) {
            Log::Error("读取失败----" + error + "|" + headName);
            KeepUnreadable(headName);
            return std::nullopt;
        }
        if (!found) return std::nullopt;
        auto rec = FromJsonText<T>(text, &error, true);
        if (!rec) {
            Log::Error("读取失败----" + error + "|" + headName);
            KeepUnreadable(headName);
        }
        return rec;
    }

    static std::filesystem::path TextPath(const std::string& headName);

private:
    static bool WriteText(const std::string& headName, const std::string& text, bool debug,
                          std::string* error);
    static void KeepUnreadable(const std::string& headName);
    // The text of the record into `text`, `found` telling whether there is a file; false when the
    // file is there but cannot be read, is empty or is over kMaxRecordBytes, with the reason in `error`.
    static bool ReadRecordText(const std::string& headName, std::string* text, std::string* error,
                               bool* found);
};
