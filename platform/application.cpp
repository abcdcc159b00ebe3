#include "platform/application.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "platform/file_util.h"
#include "platform/log.h"
#include "platform/world.h"

namespace fs = std::filesystem;

namespace {
struct AppState {
    AppFolders folders;
    std::string deviceId;
    int targetFrameRate = 60;
    NetworkReachability reach = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool headless = false;
    bool quit = false;
};
AppState& S() {
    static AppState s;
    return s;
}

// The home folder of the account the game runs as, or "".
std::string accountHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return found->pw_dir;
}

// The files an older version kept in the data folder, by the folder they belong in now.
struct OldFile {
    const char* name;
    fs::path AppFolders::*folder;
};
constexpr OldFile kOldFiles[] = {{"prefs.json", &AppFolders::config},
                                 {"log.txt", &AppFolders::state},
                                 {"log.1.txt", &AppFolders::state},
                                 {"analytics.jsonl", &AppFolders::state},
                                 {"notifications.json", &AppFolders::state}};

// A rename, or across file systems a copy put in place by a rename and then the original removed,
// so a crash half-way leaves the original whole.
bool moveFile(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    fs::path tmp = to;
    tmp += ".moving";
    std::error_code copyEc;
    fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, copyEc);
    if (!copyEc) fs::rename(tmp, to, copyEc);
    if (copyEc) {
        fs::remove(tmp, ec);
        error = copyEc.message();
        return false;
    }
    fs::remove(from, ec);
    return true;
}

// Made if missing (readable by its owner only), then checked to be a folder the game can write in.
bool usableFolder(const fs::path& dir, const char* what, std::string& error) {
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
        error = std::string("the ") + what + " folder " + dir.string() + " is not a folder";
        return false;
    }
    const bool made = fs::create_directories(dir, ec);
    if (ec) {
        error = std::string("cannot make the ") + what + " folder " + dir.string() + ": " + ec.message();
        return false;
    }
    // A folder the game makes is the player's alone, as the XDG rules ask.
    if (made) fs::permissions(dir, fs::perms::owner_all, ec);
    if (!fs::is_directory(dir, ec)) {
        error = std::string("the ") + what + " folder " + dir.string() + " is not a folder";
        return false;
    }
    if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        error = std::string("cannot write in the ") + what + " folder " + dir.string();
        return false;
    }
    return true;
}
}  // namespace

std::optional<AppFolders> Application::DefaultFolders(const std::function<const char*(const char*)>& env,
                                                      const std::string& accountHome, std::string& note,
                                                      std::string& error) {
    note.clear();
    error.clear();
    auto absolute = [&env](const char* name) -> fs::path {
        const char* value = env(name);
        if (!value || !*value || fs::path(value).is_relative()) return {};
        return value;
    };
    fs::path home = absolute("HOME");
    auto under = [&](const char* variable, const fs::path& below) -> fs::path {
        if (fs::path base = absolute(variable); !base.empty()) return base / "solitaire";
        if (home.empty() && !accountHome.empty() && fs::path(accountHome).is_absolute()) {
            home = accountHome;
            note =
                "HOME is not set: the game keeps its files under the account's home folder " + home.string();
        }
        if (home.empty()) return {};
        return home / below / "solitaire";
    };
    AppFolders f;
    f.data = under("XDG_DATA_HOME", fs::path(".local") / "share");
    f.config = under("XDG_CONFIG_HOME", ".config");
    f.state = under("XDG_STATE_HOME", fs::path(".local") / "state");
    if (f.data.empty() || f.config.empty() || f.state.empty()) {
        error =
            "no home folder: HOME is not set and the account has none; set HOME (or XDG_DATA_HOME, "
            "XDG_CONFIG_HOME and XDG_STATE_HOME), or give --data-dir";
        return std::nullopt;
    }
    return f;
}

std::vector<std::string> Application::MoveOldFiles(const AppFolders& folders) {
    std::vector<std::string> lines;
    std::error_code ec;
    if (!fs::is_directory(folders.data, ec)) return lines;
    // The files themselves and the copies kept aside from a damaged one (name.corrupt, name.2.corrupt).
    std::vector<std::pair<std::string, fs::path>> moves;
    for (const OldFile& f : kOldFiles) {
        const fs::path& to = folders.*(f.folder);
        if (to == folders.data) continue;
        const std::string name = f.name;
        for (const auto& entry : fs::directory_iterator(folders.data, ec)) {
            const std::string file = entry.path().filename().string();
            const bool keptAside = file.size() >= name.size() + 8 &&
                                   file.compare(0, name.size() + 1, name + ".") == 0 &&
                                   file.ends_with(".corrupt");
            if ((file == name || keptAside) && entry.is_regular_file(ec)) moves.emplace_back(file, to);
        }
    }
    for (const auto& [file, to] : moves) {
        const fs::path from = folders.data / file;
        const fs::path target = to / file;
        if (fs::exists(target, ec)) {
            lines.push_back("kept " + from.string() + ": " + target.string() + " is already there");
            continue;
        }
        std::string error;
        if (moveFile(from, target, error))
            lines.push_back("moved " + from.string() + " to " + target.string());
        else
            lines.push_back("cannot move " + from.string() + " to " + target.string() + ": " + error);
    }
    return lines;
}

bool Application::Init(const fs::path& dataDir, std::string* error) {
    auto& s = S();
    s.deviceId.clear();
    std::string why;
    std::string note;
    std::vector<std::string> moved;
    bool ok = true;
    if (!dataDir.empty()) {
        s.folders = {dataDir, dataDir, dataDir};
    } else if (auto folders = DefaultFolders([](const char* name) { return std::getenv(name); },
                                             accountHome(), note, why)) {
        s.folders = *folders;
    } else {
        // Nowhere private to write: the paths stay empty and nothing is written.
        s.folders = {};
        ok = false;
    }
    if (ok) {
        ok = usableFolder(s.folders.data, "data", why) && usableFolder(s.folders.config, "config", why) &&
             usableFolder(s.folders.state, "state", why);
    }
    if (ok && dataDir.empty()) moved = MoveOldFiles(s.folders);
    Log::SetFile(ok ? (s.folders.state / "log.txt").string() : std::string());
    if (!note.empty()) Log::Warn(note);
    for (const std::string& line : moved) Log::Info("older files: " + line);
    if (!ok) {
        Log::Error(why);
        if (error) *error = why;
    }
    return ok;
}

const fs::path& Application::persistentDataPath() {
    auto& s = S();
    if (s.folders.data.empty()) Init();
    return s.folders.data;
}

const fs::path& Application::configPath() {
    auto& s = S();
    if (s.folders.config.empty()) Init();
    return s.folders.config;
}

const fs::path& Application::statePath() {
    auto& s = S();
    if (s.folders.state.empty()) Init();
    return s.folders.state;
}

std::string Application::deviceUniqueIdentifier() {
    auto& s = S();
    if (!s.deviceId.empty()) return s.deviceId;
    fs::path file = persistentDataPath() / "device_id";
    if (auto text = files::ReadAll(file)) {
        std::string id = *text;
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ')) id.pop_back();
        // Anything shorter than 16 characters after trimming is taken as damaged, and a new
        // identifier replaces it.
        if (id.size() >= 16) {
            s.deviceId = id;
            return id;
        }
    }
    // Made once per data folder and kept, like a phone's install identifier.
    std::random_device rd;
    std::mt19937_64 gen((uint64_t(rd()) << 32) ^ rd());
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id.push_back(hex[gen() & 15]);
    std::string error;
    // If the write fails, the identifier still holds for this run through the cached copy, but the
    // next run will make a different one.
    if (!files::WriteAtomic(file, id + "\n", &error)) Log::Warn("device id not kept: " + error);
    s.deviceId = id;
    return id;
}

int Application::targetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
NetworkReachability Application::internetReachability() {
    return S().reach;
}
void Application::SetInternetReachability(NetworkReachability r) {
    S().reach = r;
}
bool Application::isHeadless() {
    return S().headless;
}
void Application::SetHeadless(bool headless) {
    S().headless = headless;
}

void Application::Quit() {
    S().quit = true;
    // The request is recorded twice: for the process, and on the current world if there is one.
    if (World* w = World::Current()) w->quitRequested = true;
}
bool Application::quitRequested() {
    return S().quit;
}
void Application::ResetQuit() {
    S().quit = false;
}
