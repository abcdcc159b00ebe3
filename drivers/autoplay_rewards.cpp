#include "drivers/autoplay_rewards.h"

#include "frame/gui_manager.h"
#include "platform/input_queue.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/world.h"
#include "screens/reward/random_mult_screen.h"
#include "screens/reward/show_reward_screen.h"
#include "screens/wheel/luck_trun_panel.h"

namespace {
void push(InputEvent::Type type, Vector2 world) {
    InputEvent e;
    e.type = type;
    e.position = Screen::WorldToScreen(world);
    World::Current()->Service<InputQueue>().Push(e);
}

bool shown(const Button* b) {
    return b && b->gameObject()->activeInHierarchy();
}
}  // namespace

Button* RewardScreensPresser::nextButton() const {
    auto& gui = GUIManager::Instance();
    // The reward screen lies on the top layer (the multiplier's payout) or on the stack.
    ShowRewardScreen* reward = gui.GetTheTopUI<ShowRewardScreen>();
    if (!reward) reward = gui.GetTopUI<ShowRewardScreen>();
    if (reward && reward->gameObject()->activeInHierarchy()) {
        // Take what can be taken; an offer that needs a video or a price is declined.
        return shown(reward->_getBtn) ? reward->_getBtn : reward->_closeBtn;
    }
    if (auto* mult = gui.GetTopUI<RandomMultScreen>()) {
        // No video: the prize is taken as it is.
        if (mult->_isRuning || mult->_getedItem) return nullptr;
        return mult->_closeBtn;
    }
    return nullptr;
}

bool RewardScreensPresser::Update() {
    if (!GUIManager::Exists()) return false;
    if (pressing_) {
        push(InputEvent::Type::PointerUp, at_);
        pressing_ = false;
        shownSince_ = -1;
        return true;
    }
    auto& gui = GUIManager::Instance();
    // The wheel stays on the stack, hidden, once its prize has been handed over.
    const auto* wheelScreen = gui.GetTopUI<LuckTrunPanel>();
    const bool wheel = wheelScreen && wheelScreen->gameObject()->activeInHierarchy();
    Button* next = nextButton();
    if (!next) {
        shownSince_ = -1;
        return wheel || gui.GetTheTopUI<ShowRewardScreen>() || gui.GetTopUI<RandomMultScreen>();
    }
    if (shownSince_ < 0) shownSince_ = Time::time();
    if (Time::time() - shownSince_ < (headless_ ? kHeadlessPause : kWindowPause)) return true;
    press(next);
    return true;
}

void RewardScreensPresser::press(Button* button) {
    auto* rt = EnsureRectTransform(button->gameObject());
    at_ = rt->TransformPoint(rt->rect().center());
    Log::Info("autoplay: presses " + button->gameObject()->name());
    push(InputEvent::Type::PointerDown, at_);
    pressing_ = true;
}
