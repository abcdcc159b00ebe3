#pragma once
// Start-up initialiser of the settings: run once by the portrait game mode while it loads.
#include <functional>

class GameProgress {
public:
    void InitPlayerPref();
    void InitNamePref();
    void InitCalendarPref();

    // Starts (true) or stops (false) the background music; set by the sound service.
    static std::function<void(bool)>& BackgroundMusic();
};
