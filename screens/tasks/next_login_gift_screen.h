#pragma once
// The next-login gift: $10 once, a day after the player's first start, with a countdown until then.
#include <cstdint>
#include <string>

#include "frame/event_dispatcher.h"
#include "frame/ui_base.h"
#include "hud/i_data_screen.h"

class GameObject;
class Text;

class NextLoginGiftScreen : public UIBase, public IDataScreen {
public:
    static constexpr const char* kLayout = "GUI/NextLoginGiftScreen";
    static constexpr int64_t kWaitMs = 24LL * 3600 * 1000;
    static GameObject* BuildLayout(GameObject* parent);

    void InitDataM() override;
    void OnOkBtnTrigger();
    void OnExitBtnTrigger();
    // The countdown; hidden once the gift is claimed or due.
    void UpdateTime();
    void OnRemoveListener() override;
    void OnDestroy() override;

    // "hh:mm:ss" of a span of seconds (the hours of the day part, as the span's own hours).
    static std::string FormatSpan(int64_t seconds);

    Text* _timeText = nullptr;
    class Button* _okBtn = nullptr;
    int64_t tempTargetSpan = 0;  // seconds left

private:
    bool claimed() const;
    // The button's look: grey "LOCKED" before the gift is due, green "CLAIM", grey "CLAIMED".
    void showButton();
    void listen(bool on);
    eventHandlerObj secondHandler_;
    bool listening_ = false;
};
