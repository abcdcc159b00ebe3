#include "platform/player_prefs.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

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
    // Save() writes to this path, so values go back to the file they belong to.
    fs::path loadedFrom;
    bool dirty = false;
    // The file was there but could not be read: it may hold the player's settings, so it is
    // never written over in this run.
    bool locked = false;
    bool lockReported = false;
    Json values = Json::object();  // in the file's order; new keys go to the end
};
// Built on first use, so static initialisers elsewhere can call in. No mutex guards the state:
// calls must not overlap across threads.
PrefsState& S() {
    static PrefsState s;
    return s;
}

std::string Describe(const Json& v) {
    std::string text = v.dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.size() > 80 ? text.substr(0, 80) + "..." : text;
}

// The members of the top-level object as they stand in the text, for a file whose whole cannot be
// read: each member is then read on its own, so one bad value costs only its own key.
struct RawMember {
    std::string_view name;   // with its quotes
    std::string_view value;  // the value's text, surrounding blanks left out
};

size_t SkipBlanks(std::string_view t, size_t i) {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    return i;
}

// The end of the string that starts at `i` (after its closing quote); npos when it never closes.
size_t StringEnd(std::string_view t, size_t i) {
    for (++i; i < t.size(); ++i) {
        if (t[i] == '\\')
            ++i;
        else if (t[i] == '"')
            return i + 1;
    }
    return std::string_view::npos;
}

// Splits `{ "name": value, ... }`; none when the text is not shaped as one object (cut short, say).
std::optional<std::vector<RawMember>> SplitMembers(std::string_view t) {
    std::vector<RawMember> out;
    size_t i = SkipBlanks(t, 0);
    if (i >= t.size() || t[i] != '{') return std::nullopt;
    i = SkipBlanks(t, i + 1);
    if (i < t.size() && t[i] == '}')
        return SkipBlanks(t, i + 1) == t.size() ? std::optional(out) : std::nullopt;
    while (true) {
        if (i >= t.size() || t[i] != '"') return std::nullopt;
        size_t nameEnd = StringEnd(t, i);
        if (nameEnd == std::string_view::npos) return std::nullopt;
        RawMember m;
        m.name = t.substr(i, nameEnd - i);
        i = SkipBlanks(t, nameEnd);
        if (i >= t.size() || t[i] != ':') return std::nullopt;
        i = SkipBlanks(t, i + 1);
        size_t from = i;
        long depth = 0;
        while (i < t.size()) {
            char c = t[i];
            if (c == '"') {
                i = StringEnd(t, i);
                if (i == std::string_view::npos) return std::nullopt;
                continue;
            }
            if (c == '[' || c == '{') ++depth;
            if (c == ']' || c == '}') {
                if (depth == 0) break;
                --depth;
            }
            if (c == ',' && depth == 0) break;
            ++i;
        }
        if (i >= t.size()) return std::nullopt;
        size_t to = i;
        while (to > from && (t[to - 1] == ' ' || t[to - 1] == '\t' || t[to - 1] == '\n' || t[to - 1] == '\r'))
            --to;
        if (to == from) return std::nullopt;
        m.value = t.substr(from, to - from);
        out.push_back(m);
        if (out.size() > jsonrec::kMaxEntries) return std::nullopt;
        if (t[i] == '}') return SkipBlanks(t, i + 1) == t.size() ? std::optional(out) : std::nullopt;
        i = SkipBlanks(t, i + 1);
    }
}

// Reads a file whose whole did not pass: the readable keys go into `values`, the others are written
// aside together, as they stood, and each is logged. False when the text is not one object at all.
// `keptAll` is false when the bad keys could not be written aside.
bool ReadKeyByKey(const fs::path& path, std::string_view text, Json& values, bool& keptAll) {
    auto members = SplitMembers(text);
    if (!members) return false;
    std::map<std::string, int> seen;
    std::vector<std::string> names(members->size());
    std::vector<std::string> why(members->size());
    for (size_t i = 0; i < members->size(); ++i) {
        const RawMember& m = (*members)[i];
        Json name;
        std::string error;
        if (!jsonrec::ParseChecked(m.name, name, &error) || !name.is_string()) {
            why[i] = "its name is unreadable (" + error + ")";
            continue;
        }
        names[i] = name.get<std::string>();
        ++seen[names[i]];
    }
    Json good = Json::object();
    std::string aside;
    std::vector<size_t> bad;
    for (size_t i = 0; i < members->size(); ++i) {
        const RawMember& m = (*members)[i];
        Json value;
        std::string error;
        if (why[i].empty() && seen[names[i]] > 1) why[i] = "the key is there more than once";
        if (why[i].empty() && !jsonrec::ParseChecked(m.value, value, &error)) why[i] = error;
        if (why[i].empty()) {
            good[names[i]] = std::move(value);
            continue;
        }
        aside += (aside.empty() ? "{" : ",\n") + std::string(m.name) + ":" + std::string(m.value);
        bad.push_back(i);
    }
    values = std::move(good);
    if (bad.empty()) return true;
    fs::path kept = files::KeepAsideCopy(path, aside + "}");
    keptAll = !kept.empty();
    for (size_t i : bad) {
        std::string name = names[i].empty() ? std::string((*members)[i].name.substr(0, 40)) : names[i];
        Log::Error("preferences key " + name + " unreadable (" + why[i] + "); " +
                   (kept.empty() ? std::string("could not be kept aside") : "kept in " + kept.string()) +
                   ", the other keys are read as they are");
    }
    return true;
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
    bool tooBig = false;
    auto text = files::ReadAll(path, PlayerPrefs::kMaxFileBytes, &tooBig);
    auto moveAside = [&](const std::string& why) {
        fs::path aside = files::MoveAside(path);
        Log::Error("preferences file unreadable (" + why + "); kept as " +
                   (aside.empty() ? std::string("(could not move)") : aside.string()) +
                   ", starting from defaults");
        if (aside.empty()) s.locked = true;
    };
    if (tooBig) {
        moveAside("over " + std::to_string(PlayerPrefs::kMaxFileBytes) + " bytes");
        return s;
    }
    if (!text) {
        std::error_code ec;
        if (fs::exists(path, ec) || fs::is_symlink(path, ec)) {
            s.locked = true;
            Log::Error("preferences file " + path.string() +
                       " cannot be read; left as it is and not written this run, starting from defaults");
        }
        return s;
    }
    Json j;
    std::string error;
    if (!jsonrec::ParseChecked(*text, j, &error)) {
        bool keptAll = true;
        if (!ReadKeyByKey(path, *text, j, keptAll)) {
            moveAside(error);
            return s;
        }
        // Kept aside, the bad keys leave the file at the next save; when they could not be kept,
        // the file is the only copy and is not written this run.
        s.dirty = true;
        s.locked = !keptAll;
    } else if (!j.is_object()) {
        moveAside("the root is not an object");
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

// The pointer aims into the shared values: use it before the next change or reload.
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
    return Application::configPath() / "prefs.json";
}

void PlayerPrefs::Reload() {
    S().loaded = false;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

std::optional<std::string> PlayerPrefs::FindString(const std::string& key) {
    const Json* v = Find(key);
    // Checked first because get<std::string>() throws on another type.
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
    // Unsigned values are compared as unsigned: 18446744073709551615 read as int64_t would turn
    // into -1 and seem to fit.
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
    // Integers are not converted: a stored 1 gives the default, a stored 1.0 gives 1.
    if (!v || !v->is_number_float()) return defaultValue;
    double d = v->get<double>();
    // Converting a double beyond the float range, such as 1e39, is undefined behaviour, so it is
    // caught here.
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return defaultValue;
    return float(d);
}

// True for a value of whatever type, so GetInt may still return its default for a key that exists.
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
    // Taken out before the erase and the insert, since both can move the elements and leave the
    // iterator dangling.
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
