/*
 * Switches scenes from coroutines, either plainly or with progress reported through hooks. LoadMap
 * clears the shared load state and starts LoadSceneAsync on the application's main component,
 * which polls the operation until it is done.
 */
#include "frame/single_scene_manager.h"

#include "frame/game_app.h"
#include "platform/log.h"

void SingleSceneManager::ResetDataM() {
    m_loadProcess.reset();
    m_isLoadCompleted = false;
}

Routine SingleSceneManager::LoadScene(std::string sceneName) {
    SceneManager::LoadScene(sceneName);  // the switch happens at the end of this frame
    co_await NextFrame();
}

void SingleSceneManager::LoadMap(const std::string& sceneName) {
    // Both fields are reset before the coroutine starts; a completed flag left from an earlier
    // load would make its loop end at once.
    m_loadProcess.reset();
    m_isLoadCompleted = false;
    GameApp::Instance().MainComponent()->StartCoroutine(LoadSceneAsync(sceneName));
}

// The name is taken by value because the coroutine outlives the call that started it.
Routine SingleSceneManager::LoadSceneAsync(std::string sceneName) {
    if (!LoadingStartFunc.empty()) {
        if (!UpdateLoadingFunc.empty()) UpdateLoadingFunc.Invoke(0.f, "正在进入", "");
        LoadingStartFunc.Invoke();
    }
    int polls = 0;
    while (!m_isLoadCompleted) {
        if (!m_loadProcess) {
            Log::Info("开始异步加载场景！");
            m_loadProcess = SceneManager::LoadSceneAsync(sceneName);
            continue;
        }
        bool doneNow = false;
        try {
            // Every second poll waits a frame: poll 1 runs at once, poll 2 after a frame, poll 3
            // in that same frame.
            if (++polls % 2 == 0) co_await NextFrame();
            float progress = m_loadProcess->progress;
            if (!UpdateLoadingFunc.empty()) UpdateLoadingFunc.Invoke(progress, "加载场景不消耗流量！", "");
            Log::Info(std::to_string(progress));
            doneNow = m_loadProcess->isDone || progress == 1.f;
        } catch (const std::exception&) {
            Log::Error("catch!!!!!!!!!!!!!!!!!!!");
            co_return;
        }
        if (doneNow) {
            m_isLoadCompleted = true;
            if (!LoadingEndFunc.empty()) LoadingEndFunc.Invoke(sceneName);
            Log::Info("LoadSceneAsync Done0");
            co_return;
        }
    }
}
