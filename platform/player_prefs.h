#pragma once
// Key-value preferences: strings and ints by key, kept in memory and written as one JSON file
// (prefs.json in the data folder) by Save(), on pause and on quit.
#include <filesystem>
#include <string>

class PlayerPrefs {
public:
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file if anything changed; false (and a log line) when the write failed.
    static bool Save();

    static std::filesystem::path FilePath();
    // Forgets the in-memory values; the next access reads the file of the current data folder.
    static void Reload();
};
