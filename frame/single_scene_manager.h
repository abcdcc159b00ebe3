#pragma once
// Scene loading: a plain replacing load for start-up, and an asynchronous one that reports its
// progress through the hooks.
#include <memory>
#include <string>

#include "frame/singleton.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/signal.h"

class SingleSceneManager : public Singleton<SingleSceneManager> {
public:
    void ResetDataM();
    // Replaces the current scene, waits one frame and ends; calls none of the hooks.
    Routine LoadScene(std::string sceneName);
    // Starts LoadSceneAsync on the main component.
    void LoadMap(const std::string& sceneName);
    Routine LoadSceneAsync(std::string sceneName);

    void SetSceneName(std::string name) { _screenName = std::move(name); }
    const std::string& GetSceneName() const { return _screenName; }

    Signal<float, std::string, std::string> UpdateLoadingFunc;
    Signal<> LoadingStartFunc;
    Signal<std::string> LoadingEndFunc;
    std::shared_ptr<AsyncOperation> m_loadProcess;
    bool m_isLoadCompleted = false;

private:
    std::string _screenName;
};
