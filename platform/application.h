#pragma once
// Process-wide facts: the data folder, the device identifier, the target frame rate,
// reachability and the quit request.
#include <filesystem>
#include <string>

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    // Sets the data folder (created if needed) and opens log.txt in it. An empty path picks
    // $XDG_DATA_HOME/solitaire, or ~/.local/share/solitaire.
    static void Init(const std::filesystem::path& dataDir = {});
    static const std::filesystem::path& persistentDataPath();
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

    static std::filesystem::path DefaultDataDir();
};
