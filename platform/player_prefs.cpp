#include "platform/player_prefs.h"

#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/application.h"
#include "platform/file_util.h"
#include "platform/log.h"

namespace fs = std::filesystem;

namespace {
using Value = std::variant<int, std::string>;
struct PrefsState {
    bool loaded = false;
    fs::path loadedFrom;
    bool dirty = false;
    std::map<std::string, Value> values;
};
PrefsState& S() {
    static PrefsState s;
    return s;
}

PrefsState& Loaded() {
    auto& s = S();
    fs::path path = PlayerPrefs::FilePath();
    if (s.loaded && s.loadedFrom == path) return s;
    s.values.clear();
    s.loaded = true;
    s.loadedFrom = path;
    s.dirty = false;
    auto text = files::ReadAll(path);
    if (!text) return s;
    auto j = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        fs::path aside = files::MoveAside(path);
        Log::Error("preferences file unreadable; kept as " +
                   (aside.empty() ? std::string("(could not move)") : aside.string()) +
                   ", starting from defaults");
        return s;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it->is_number_integer())
            s.values[it.key()] = int(it->get<int64_t>());
        else if (it->is_string())
            s.values[it.key()] = it->get<std::string>();
    }
    return s;
}
}  // namespace

fs::path PlayerPrefs::FilePath() {
    return Application::persistentDataPath() / "prefs.json";
}

void PlayerPrefs::Reload() {
    S().loaded = false;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    auto& s = Loaded();
    s.values[key] = value;
    s.dirty = true;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (auto* str = std::get_if<std::string>(&it->second)) return *str;
    return defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    auto& s = Loaded();
    s.values[key] = value;
    s.dirty = true;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Loaded().values.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& s = Loaded();
    if (s.values.erase(key)) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    auto& s = Loaded();
    s.values.clear();
    s.dirty = true;
}

bool PlayerPrefs::Save() {
    auto& s = Loaded();
    if (!s.dirty) return true;
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // clang 14 cannot capture a structured binding in a lambda, so the key is named plainly.
    for (auto& entry : s.values) {
        const std::string& key = entry.first;
        std::visit([&](auto& x) { j[key] = x; }, entry.second);
    }
    std::string error;
    if (!files::WriteAtomic(s.loadedFrom, j.dump(1), &error)) {
        Log::Error("preferences not saved: " + error);
        return false;
    }
    s.dirty = false;
    return true;
}
