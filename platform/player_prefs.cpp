#include "platform/player_prefs.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/application.h"
#include "platform/file_util.h"
#include "platform/json_record.h"
#include "platform/log.h"
#include "platform/record_writer.h"

namespace fs = std::filesystem;

namespace {
using Json = nlohmann::ordered_json;

struct PrefsState {
    bool loaded = false;
    fs::path loadedFrom;
    bool dirty = false;
    // The file was there but could not be read: it may hold the player's settings, so it is
    // never written over in this run.
    bool locked = false;
    bool lockReported = false;
    Json values = Json::object();  // in the file's order; new keys go to the end
};
PrefsState& S() {
    static PrefsState s;
    return s;
}

std::string Describe(const Json& v) {
    std::string text = v.dump();
    return text.size() > 80 ? text.substr(0, 80) + "..." : text;
}

PrefsState& Loaded() {
    auto& s = S();
    fs::path path = PlayerPrefs::FilePath();
    if (s.loaded && s.loadedFrom == path) return s;
    s.values = Json::object();
    s.loaded = true;
    s.loadedFrom = path;
    s.dirty = false;
    s.locked = false;
    s.lockReported = false;
    records::Settle(path);
    auto text = files::ReadAll(path);
    if (!text) {
        std::error_code ec;
        if (fs::exists(path, ec) || fs::is_symlink(path, ec)) {
            s.locked = true;
            Log::Error("preferences file " + path.string() +
                       " cannot be read; left as it is and not written this run, starting from defaults");
        }
        return s;
    }
    auto j = Json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        fs::path aside = files::MoveAside(path);
        Log::Error("preferences file unreadable; kept as " +
                   (aside.empty() ? std::string("(could not move)") : aside.string()) +
                   ", starting from defaults");
        if (aside.empty()) s.locked = true;
        return s;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const Json& v = it.value();
        if (!v.is_number() && !v.is_string())
            Log::Warn("preferences key " + it.key() + " holds " + Describe(v) + "; kept as it is");
    }
    s.values = std::move(j);
    return s;
}

const Json* Find(const std::string& key) {
    auto& s = Loaded();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : &it.value();
}

void Put(const std::string& key, Json value) {
    auto& s = Loaded();
    // The same value again leaves the file as it is: the game stores its saved table after every
    // card that lands, and a recycled stock lands a handful in one frame, each a flushed write.
    // Same type as well, so an int is never left on disk where a float was asked for.
    auto it = s.values.find(key);
    if (it != s.values.end() && it->type() == value.type() && *it == value) return;
    s.values[key] = std::move(value);
    s.dirty = true;
}
}  // namespace

fs::path PlayerPrefs::FilePath() {
    return Application::persistentDataPath() / "prefs.json";
}

void PlayerPrefs::Reload() {
    S().loaded = false;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

std::optional<std::string> PlayerPrefs::FindString(const std::string& key) {
    const Json* v = Find(key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return FindString(key).value_or(defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Put(key, value);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const Json* v = Find(key);
    if (!v || !v->is_number_integer()) return defaultValue;
    bool fits = v->is_number_unsigned() ? v->get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                        : v->get<int64_t>() >= std::numeric_limits<int>::min() &&
                                              v->get<int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        Log::Warn("preferences key " + key + " holds " + Describe(*v) + ", too big for an int; read as " +
                  std::to_string(defaultValue));
        return defaultValue;
    }
    return int(v->get<int64_t>());
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("preferences key " + key + " not set: the value is not a finite number");
        return;
    }
    Put(key, jsonrec::ShortFloat(value));
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const Json* v = Find(key);
    if (!v || !v->is_number_float()) return defaultValue;
    double d = v->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return defaultValue;
    return float(d);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& s = Loaded();
    if (s.values.erase(key)) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    auto& s = Loaded();
    s.values = Json::object();
    s.dirty = true;
}

std::string PlayerPrefs::KeepAside(const std::string& key) {
    auto& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return {};
    std::string target;
    for (int n = 1;; ++n) {
        target = key + (n == 1 ? ".corrupt" : "." + std::to_string(n) + ".corrupt");
        if (s.values.find(target) == s.values.end()) break;
    }
    Json value = std::move(it.value());
    s.values.erase(key);
    s.values[target] = std::move(value);
    s.dirty = true;
    return target;
}

bool PlayerPrefs::Save() {
    auto& s = Loaded();
    if (s.locked) {
        if (!s.lockReported)
            Log::Error("preferences not saved: " + s.loadedFrom.string() +
                       " could not be read and is left as it is");
        s.lockReported = true;
        return false;
    }
    if (!s.dirty) return true;
    records::Hand(s.loadedFrom, s.values.dump(1), "preferences not saved: ");
    s.dirty = false;
    return true;
}
