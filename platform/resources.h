#pragma once
// Resources by path: object layouts are registered builders ("GUI/...", "Prefabs/..."); text
// resources (deal libraries, XML tables) and asset data (JSON under settings/) are files under
// assets/, found beside the installed program or in the source tree.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GameObject;

class Resources {
public:
    // A builder creates the layout's objects under `parent` and returns its root.
    using Builder = std::function<GameObject*(GameObject* parent)>;

    static void Register(const std::string& path, Builder builder);
    static bool Has(const std::string& path);
    // Builds the layout registered under `path`; none when nothing is registered.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);

    // Whether assets/<path> stays inside the assets folder: a relative path without "..", whose
    // links do not lead out either. Paths from settings files are checked with it.
    static bool InsideAssets(const std::string& path);
    // Reads assets/<path>, trying the path as given and then with .txt, .xml and .json. A path
    // that leaves the assets folder is refused with a log line.
    static std::optional<std::string> LoadText(const std::string& path);

    // The assets folder in use; SOLITAIRE_ASSETS in the environment overrides the search.
    static const std::filesystem::path& AssetsDir();
    static void SetAssetsDir(const std::filesystem::path& dir);
};
