#pragma once
// Scenes are registered builder functions that create their objects by code.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class World;

struct AsyncOperation {
    float progress = 0.f;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    // The registered names, sorted.
    static std::vector<std::string> SceneNames();
    // Replaces the current scene at the end of this frame (objects kept by DontDestroyOnLoad stay).
    static void LoadScene(const std::string& name);
    // Same, reported through the operation: progress 0.9 while waiting, done after the load.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Builds the scene now, without clearing: used for the first scene of the program and tests.
    static bool BuildScene(const std::string& name);
    static const std::string& activeSceneName();
};
