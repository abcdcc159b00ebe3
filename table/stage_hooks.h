#pragma once
// The stage manager's calls to the sound cues and the advertisements, until those services are
// called directly. An empty slot is skipped (an advertisement then counts as failed at once).
#include <functional>
#include <string>

class StageHooks {
public:
    static StageHooks& Instance();

    // ---- Sound cues ("MissCard", "TouchCard", "Up", "Down", "Win", "Claps"); only called while
    // sound is on.
    std::function<void(const std::string&)> playCue;

    // ---- Advertisements: the placement, then what to run when it finished or failed.
    std::function<void(const std::string&, std::function<void()>, std::function<void()>)> playInterstitial;
    std::function<void(const std::string&, std::function<void()>, std::function<void()>)> playRewardedVideo;

    template <class F, class... A>
    static void Call(const F& slot, A&&... args) {
        if (slot) slot(std::forward<A>(args)...);
    }

    // Back to all-empty slots.
    void Clear() { *this = StageHooks(); }
};
