#pragma once
// Key-value preferences: integers, floats and strings by key, kept in memory and written as one
// JSON file (prefs.json in the data folder) by Save(), at the end of every frame that changed a
// value, and on quit.
//
// Every value is kept as it was written: an integer too big for GetInt, or a value of another JSON
// type (written by another version or by hand), stays in the file untouched and is read as the
// default. A prefs.json that is there but cannot be read is left alone for the whole run: the game
// starts from defaults and Save() refuses to write over it. One that is not a JSON object at all, or
// is over kMaxFileBytes, is kept aside as prefs.json.corrupt. In one that is an object, a key whose
// value cannot be read (not JSON, not UTF-8, nested or sized past the bounds of jsonrec::CheckShape,
// or a key found twice) is written aside alone, to prefs.json.corrupt as it stood; the other keys
// are read as they are.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

class PlayerPrefs {
public:
    // Far above any real file: the largest keys, the game in progress, are a few kilobytes.
    static constexpr size_t kMaxFileBytes = size_t(16) << 20;

    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // The string under `key`; none when the key is missing or holds another type.
    static std::optional<std::string> FindString(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    // An infinite or NaN value is refused (logged); the stored value stays as it was.
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Moves the value of `key`, whatever its type, to "<key>.corrupt" (or "<key>.2.corrupt" and on
    // while earlier copies are kept) and returns that key; empty when `key` is missing.
    static std::string KeepAside(const std::string& key);
    // Hands the file to the record writer if anything changed (the frame does not wait for the
    // disk; a failed write is logged and made again by the writer); false (and a log line) when
    // the file could not be read at start and is not written this run.
    static bool Save();

    static std::filesystem::path FilePath();
    // Forgets the in-memory values; the next access reads the file of the current data folder.
    static void Reload();
};
