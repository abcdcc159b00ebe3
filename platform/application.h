#pragma once
// Process-wide facts: the game's folders, the device identifier, the target frame rate,
// reachability and the quit request.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Where the game keeps its files.
struct AppFolders {
    std::filesystem::path data;    // the saves: the player and task records, the device id
    std::filesystem::path config;  // the preferences, prefs.json
    std::filesystem::path state;   // the log and the services' records (analytics, notifications)
};

class Application {
public:
    // Sets the folders, creates them and opens log.txt. A given folder holds every file; an empty
    // path picks the XDG folders (see DefaultFolders) and first moves there, once, what an older
    // version kept in the data folder. False, with `error` saying why, when a folder cannot be
    // used (none can be found, it cannot be made, it is not a folder, it cannot be written to).
    static bool Init(const std::filesystem::path& dataDir = {}, std::string* error = nullptr);
    static const std::filesystem::path& persistentDataPath();
    static const std::filesystem::path& configPath();
    static const std::filesystem::path& statePath();
    static std::string deviceUniqueIdentifier();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability r);
    static bool isHeadless();
    static void SetHeadless(bool headless);

    // Asks the frame loop to stop after the current frame.
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();

    // The XDG folders for an environment: $XDG_DATA_HOME/solitaire, $XDG_CONFIG_HOME/solitaire and
    // $XDG_STATE_HOME/solitaire, each by default under the home folder (.local/share, .config,
    // .local/state); a relative path in a variable is ignored, as the XDG rules ask. Without HOME
    // the account's home (`accountHome`, from the password database) stands in and `note` says
    // so; with neither, nothing is returned and `error` says what to set. Never a shared folder.
    static std::optional<AppFolders> DefaultFolders(const std::function<const char*(const char*)>& env,
                                                    const std::string& accountHome, std::string& note,
                                                    std::string& error);
    // Moves what an older version kept in `folders.data` (prefs.json, the log, the services'
    // records and their kept-aside copies) to its folder, unless a file of that name is already
    // there: then both stay and a line says so. One line per file moved or kept.
    static std::vector<std::string> MoveOldFiles(const AppFolders& folders);
};
