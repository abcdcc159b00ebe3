/*
 * Keeps the process-wide settings in one static record and gives access to them through static
 * methods. The data folder and the device identifier are worked out on first use and then
 * remembered, the identifier also in a file in that folder. Calling Init with another folder drops
 * the remembered identifier, so the next request reads or makes the one that belongs there.
 */
#include "platform/application.h"

#include <cstdlib>
#include <random>

#include "platform/file_util.h"
#include "platform/log.h"
#include "platform/world.h"

namespace fs = std::filesystem;

namespace {
struct AppState {
    fs::path dataDir;
    std::string deviceId;
    int targetFrameRate = 60;
    NetworkReachability reach = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool headless = false;
    bool quit = false;
};
// Built on the first call, so it is ready even for code that runs during static initialization.
AppState& S() {
    static AppState s;
    return s;
}
}  // namespace

fs::path Application::DefaultDataDir() {
    // A variable that is set but empty counts as unset, which avoids a path relative to the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "solitaire";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "solitaire";
    return fs::temp_directory_path() / "solitaire";
}

void Application::Init(const fs::path& dataDir) {
    auto& s = S();
    s.dataDir = dataDir.empty() ? DefaultDataDir() : dataDir;
    s.deviceId.clear();
    std::error_code ec;
    fs::create_directories(s.dataDir, ec);
    // A failure is logged and not thrown; the path stays in use and later writes report their own
    // errors.
    if (ec) Log::Error("cannot create the data folder " + s.dataDir.string() + ": " + ec.message());
    Log::SetFile((s.dataDir / "log.txt").string());
}

const fs::path& Application::persistentDataPath() {
    auto& s = S();
    if (s.dataDir.empty()) Init();
    return s.dataDir;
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
