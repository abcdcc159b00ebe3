#include "drivers/autoplay.h"
#include "drivers/autoplay_rewards.h"

#include <algorithm>
#include <charconv>

#include "drivers/autoplay_keys.h"
#include "drivers/settings_tour.h"
#include "drivers/table_report.h"
#include "drivers/undo_walker.h"
#include "engine/solitaire.h"
#include "frame/gui_manager.h"
#include "hud/hud_controller.h"
#include "hud/result_window_screen.h"
#include "platform/ads/ad_service.h"
#include "platform/application.h"
#include "platform/input_queue.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/world.h"
#include "table/continue_match_link.h"
#include "table/continue_mode_game.h"
#include "table/daily_challenges.h"
#include "table/game_settings.h"
#include "table/stage_manager.h"
#include "table/stage_screens.h"
#include "view/card_item.h"
#include "view/stage_view_helper.h"

namespace {

CardItem* cardObject(int id) {
    auto* helper = SolitaireStageViewHelperClass::Instance();
    return helper ? helper->FindCard(id) : nullptr;
}

// The card's rectangle in world units, or an empty one at its position.
Rect worldRect(const CardItem* card) {
    if (auto* rt = dynamic_cast<RectTransform*>(card->transform())) return rt->WorldRect();
    Vector3 p = card->transform()->position();
    return {p.x, p.y, 0, 0};
}

}  // namespace

namespace {
// What a mode asks for.
struct ModeParts {
    enum class Kind { Settings, Undo, Keys, Rewards, Play } kind = Kind::Play;
    int games = 1;       // won deals to play; 0 opens a screen instead
    int stopAfter = -1;  // "solution:K": gestures before the table is left as it is
};

// False for a mode the game does not know.
bool parseMode(const std::string& mode, ModeParts& out) {
    out = {};
    if (mode == "settings") {
        out.kind = ModeParts::Kind::Settings;
        return true;
    }
    if (mode == "undo") {
        out.kind = ModeParts::Kind::Undo;
        return true;
    }
    if (mode == "rewards") {
        out.kind = ModeParts::Kind::Rewards;
        return true;
    }
    if (mode.rfind("keys:", 0) == 0) {
        std::vector<KeyAutoplayer::Press> keys;
        out.kind = ModeParts::Kind::Keys;
        return KeyAutoplayer::Parse(mode.substr(5), keys);
    }
    const std::string partial = "solution:";
    if (mode.rfind(partial, 0) == 0) {
        const char* first = mode.data() + partial.size();
        const char* last = mode.data() + mode.size();
        auto r = std::from_chars(first, last, out.stopAfter);
        return first != last && r.ec == std::errc() && r.ptr == last && out.stopAfter >= 0;
    }
    if (mode.rfind("games:", 0) == 0) {
        const std::string count = mode.substr(6);
        int games = 0;
        for (char c : count) {
            if (c < '0' || c > '9' || games > 100000) return false;
            games = games * 10 + (c - '0');
        }
        out.games = games;
        return games > 0;
    }
    if (mode == "stats" || mode == "packages" || mode == "leaderboard" || mode == "skins") {
        out.games = 0;  // no game: a screen is opened with its key once the table is up
        return true;
    }
    return mode == "solution" || mode == "daily";
}
}  // namespace

const char* const Autoplayer::kModesHelp =
    "Play by itself, one of:\n"
    "  solution      play the deal's stored solution and stop after the win\n"
    "  daily         deal today's daily challenge and play its solution\n"
    "  solution:K    play the first K gestures of the solution, then leave the table as it is\n"
    "  games:N       win N deals in a row, each through the win and result windows\n"
    "  undo          take a resumed game back to its deal, one undo at a time\n"
    "  rewards       take each reward window as it comes (no videos) and leave the table alone\n"
    "  keys:K1,K2    press these keys (left, right, up, down, enter, space, esc, tab,\n"
    "                shift+tab, f1 to f12, a letter or a digit) once the table is up\n"
    "  settings      tour the settings screen and the skin shop\n"
    "  stats         open the statistics screen with its key\n"
    "  packages      open the package screen with its tab's key\n"
    "  leaderboard   open the leaderboard through the package screen";

bool Autoplayer::KnownMode(const std::string& mode) {
    ModeParts parts;
    return parseMode(mode, parts);
}

void Autoplayer::Install(World& world, const std::string& mode, bool headless) {
    if (mode.empty()) return;
    ModeParts parts;
    if (!parseMode(mode, parts)) {
        Log::Warn("unknown autoplay mode: " + mode);
        return;
    }
    if (parts.kind == ModeParts::Kind::Settings) {
        SettingsTour::Install(world, headless);
        return;
    }
    if (parts.kind == ModeParts::Kind::Undo) {
        GameObject* go = GameObject::Create("UndoWalker");
        go->DontDestroyOnLoad();
        go->AddComponent<UndoWalker>(headless);
        Log::Info("autoplay: undo");
        return;
    }
    if (parts.kind == ModeParts::Kind::Rewards) {
        GameObject* go = GameObject::Create("RewardTaker");
        go->DontDestroyOnLoad();
        go->AddComponent<RewardTaker>(headless);
        Log::Info("autoplay: rewards");
        return;
    }
    if (parts.kind == ModeParts::Kind::Keys) {
        KeyAutoplayer::Install(world, mode.substr(5));
        return;
    }
    const int games = parts.games;
    const int stopAfter = parts.stopAfter;
    (void)world;
    GameObject* go = GameObject::Create("Autoplayer");
    go->DontDestroyOnLoad();
    auto* player = go->AddComponent<Autoplayer>(headless, games, stopAfter);
    player->screenMode = games == 0 ? mode : "";
    player->dailyToStart = mode == "daily";
    Log::Info("autoplay: " + mode);
}

void Autoplayer::Update() {
    if (done) return;
    StageManager* sm = StageManager::Instance();
    if (!sm || !sm->GetSolitaire()) return;
    // A reward screen over the table (a special card's reward, the win's wheel and multiplier)
    // takes the pointer: it is dealt with first, between gestures.
    if (phase == Phase::Wait && rewards.Update()) return;

    if (sm->GetManagerLogic().isGameWin) {
        if (wonAt < 0) {
            wonAt = Time::time();
            ++wins;
            resultSince = -1;
            pressedNext = false;
            Log::Info("autoplay: won after " + std::to_string(stepIndex) + " gestures");
        }
        playWindows();
        if (Time::time() - wonAt >= kWindowsTimeout) {
            Log::Error("autoplay: the win sequence did not reach the result window; stopping");
            done = true;
            if (headless) Application::Quit();
        }
        return;
    }

    // The guide of the first entries covers the table: close it as a player would.
    if (closeGuide()) return;

    if (gamesToPlay == 0) {
        openStats();
        return;
    }

    // Today's daily challenge in place of the first deal, once the table is at rest.
    if (dailyToStart) {
        if (!tableAtRest()) return;
        dailyToStart = false;
        if (!DailyChallenges::Start(DailyChallenges::Today()))
            Log::Error("autoplay: no daily challenge today");
        return;
    }

    // A new deal (the first one, one made meanwhile, or a restart): plan its solution from the start, or on
    // a resumed game from where its saved steps left it.
    if (sm->GetSolitaire() != planned || sm->DealSerial() != plannedDeal) {
        // A saved game is still being laid out again: its steps are not on the table yet.
        if (!ContinueMatchLink::LoadSuccess() || ContinueMatchLink::IsLoadingContinueMatchData()) return;
        if (wonAt >= 0) {
            // The next deal after a win: the run ends once enough games were won.
            wonAt = -1;
            if (wins >= gamesToPlay) {
                Log::Info("autoplay: " + std::to_string(wins) + " games won");
                done = true;
                if (headless) Application::Quit();
                return;
            }
        }
        planned = sm->GetSolitaire();
        plannedDeal = sm->DealSerial();
        plan = BuildAutoplayPlan(planned->GetSolution(), GameSettings::Instance().isOneCardSet);
        stepIndex = 0;
        attempts = 0;
        phase = Phase::Wait;
        stillFrames = 0;
        restSince = Time::time();
        if (ContinueMatchLink::HasDataInMatch() && ContinueModeGame::instance) {
            const int played =
                PlayedGestures(plan, ContinueModeGame::instance->dataUserClickCard.dataCardResumes);
            if (played < 0) {
                // Steps of someone else's: the solution no longer fits this table, so the deal is
                // dealt again and played from its start.
                Log::Info("autoplay: the resumed game left the solution; restarting the deal");
                sm->OnRestartPressed();
                plan.clear();  // no gesture until the deal is on the table again
                return;
            }
            stepIndex = played;
            // The table as it was when the saved game was left, before any gesture of this run.
            reportedDeal = true;
            Log::Info("autoplay: resumed after " + std::to_string(played) + " gestures");
        }
    }
    if (stepIndex >= int(plan.size())) return;  // the table finishes the win by itself
    if (stopAfter >= 0 && stepIndex >= stopAfter) {
        // Played as far as asked: the table is left as it is for whoever ends the run.
        if (phase == Phase::Wait && tableAtRest()) {
            if (!reportedDeal) {
                reportedDeal = true;
                Log::Info("autoplay: dealt " + TableReport::Digest(*sm->GetSolitaire()));
            }
            Log::Info("autoplay: paused after " + std::to_string(stepIndex) +
                      " gestures: " + TableReport::Describe(*sm));
            // The table is left to be looked at: the flying gift, a timed ornament, stays away.
            if (HUDController::Exists()) HUDController::instance()->HideFlyGift();
            done = true;
        }
        return;
    }

    const AutoplayStep& step = plan[size_t(stepIndex)];
    switch (phase) {
        case Phase::Wait: {
            if (!tableAtRest()) {
                restSince = Time::time();
                return;
            }
            if (paused || (!headless && Time::time() - restSince < kWindowStepPause)) return;
            begin(step);
            return;
        }
        case Phase::Pressing: {
            // Leave the press point at once: past the drag threshold, the press becomes a drag.
            frame = 1;
            phase = Phase::Dragging;
            [[fallthrough]];
        }
        case Phase::Dragging: {
            const int frames = headless ? kHeadlessDragFrames : kWindowDragFrames;
            const float t = float(frame) / float(frames);
            push(int(InputEvent::Type::PointerMove), from + (to - from) * t);
            if (++frame > frames) phase = Phase::Releasing;
            return;
        }
        case Phase::Releasing: {
            push(int(InputEvent::Type::PointerUp), step.kind == AutoplayStep::Kind::Drag ? to : from);
            phase = Phase::Check;
            return;
        }
        case Phase::Check: {
            if (stepTookEffect()) {
                ++stepIndex;
                attempts = 0;
            } else if (++attempts >= kRetries) {
                Log::Error("autoplay: the table refused " + step.ToString() + "; stopping");
                done = true;
                return;
            }
            phase = Phase::Wait;
            stillFrames = 0;
            restSince = Time::time();
            return;
        }
    }
}

bool Autoplayer::closeGuide() {
    // The guide of the first entries, and the gift screen that follows it once a day.
    struct Cover {
        const char* screen;
        const char* close;
    };
    static constexpr Cover covers[] = {{"GuideScreen", "Close"}, {"OnlineTaskScreen", "CloseBtn"}};
    GameObject* cover = nullptr;
    const char* closeName = nullptr;
    for (const Cover& c : covers) {
        GameObject* go = GameObject::Find(c.screen);
        if (go && go->activeInHierarchy()) {
            cover = go;
            closeName = c.close;
            break;
        }
    }
    if (!cover) {
        guideSince = -1;
        return false;
    }
    const double now = Time::time();
    if (guideSince < 0) guideSince = now;
    if (now - guideSince < kButtonPause) return true;
    GameObject* close = cover->FindDeep(closeName);
    auto* rect = close ? dynamic_cast<RectTransform*>(close->transform()) : nullptr;
    if (!rect) return true;
    const Vector2 at = rect->WorldRect().center();
    push(int(InputEvent::Type::PointerDown), at);
    push(int(InputEvent::Type::PointerUp), at);
    Log::Info(std::string("autoplay: ") + (cover->name() == "GuideScreen" ? "guide" : cover->name()) +
              " closed");
    guideSince = now;  // a missed press is tried again a moment later
    return true;
}

void Autoplayer::openStats() {
    if (wonAt < 0) {
        if (!tableAtRest()) return;
        InputEvent down;
        down.type = InputEvent::Type::KeyDown;
        // The statistics by S, the settings (on the way to the skin shop) by O, the package
        // screen by its tab's key F4.
        down.key = screenMode == "stats" ? int('s') : screenMode == "skins" ? int('o') : Key::F1 + 3;
        InputEvent up = down;
        up.type = InputEvent::Type::KeyUp;
        World::Current()->Service<InputQueue>().Push(down);
        World::Current()->Service<InputQueue>().Push(up);
        Log::Info(screenMode == "stats"   ? "autoplay: S"
                  : screenMode == "skins" ? "autoplay: O"
                                          : "autoplay: F4");
        wonAt = Time::time();
        return;
    }
    // "leaderboard": the package screen's button, pressed once the screen is up; "skins": the
    // settings' button to the skin shop.
    if ((screenMode == "leaderboard" || screenMode == "skins") && !pressedNext &&
        Time::time() - wonAt >= kButtonPause) {
        GameObject* screen = GUIManager::Instance().GetTopUIObj();
        const bool skins = screenMode == "skins";
        const char* owner = skins ? "SettingsScreen" : "PackageScreen";
        GameObject* button = screen && screen->name() == owner
                                 ? screen->FindChild(skins ? "Panel/SkinsBtn" : "Panel/TopBtn")
                                 : nullptr;
        if (button) {
            const Vector2 at = EnsureRectTransform(button)->WorldRect().center();
            push(int(InputEvent::Type::PointerDown), at);
            push(int(InputEvent::Type::PointerUp), at);
            Log::Info(skins ? "autoplay: SKINS" : "autoplay: LEADERBOARD");  // the button pressed
            pressedNext = true;
            wonAt = Time::time();
        }
        return;
    }
    if (headless && Time::time() - wonAt >= kStatsSeconds) {
        done = true;
        Application::Quit();
    }
}

void Autoplayer::playWindows() {
    GameObject* go = GameObject::Find("ResultWindowScreen");
    auto* result = go ? go->GetComponent<ResultWindowScreen>() : nullptr;
    if (!result || !result->built) {
        resultSince = -1;
        return;
    }
    const double now = Time::time();
    // The next deal may come behind a video: a player watches it rather than pressing again.
    if (AdService::Current().IsShowing()) {
        resultSince = now;
        return;
    }
    if (resultSince < 0) resultSince = now;
    // A player reads the result first; a press the window missed is tried again.
    if (pressedNext && now - resultSince < kButtonPause * 4) return;
    if (now - resultSince < kButtonPause) return;
    // The wheel and the multiplier that follow it lie over the result: their own hand plays them.
    for (const char* next : {"LuckTrunPanel", "RandomMultScreen", "ShowRewardScreen"})
        if (GameObject* over = GameObject::Find(next); over && over->activeInHierarchy()) {
            resultSince = now;
            return;
        }
    // A player takes the wheel's spin that the result offers; it leads to the next deal.
    GameObject* button = go->FindDeep("LuckyWheel");
    if (!button || !button->activeInHierarchy()) return;
    auto* rect = dynamic_cast<RectTransform*>(button->transform());
    if (!rect) return;
    const Vector2 at = rect->WorldRect().center();
    push(int(InputEvent::Type::PointerDown), at);
    push(int(InputEvent::Type::PointerUp), at);
    Log::Info("autoplay: Lucky Wheel");
    pressedNext = true;
    resultSince = now;
}

void Autoplayer::begin(const AutoplayStep& step) {
    StageManager* sm = StageManager::Instance();
    if (!reportedDeal) {
        // The table is at rest before the first gesture: the deal as it was dealt.
        reportedDeal = true;
        Log::Info("autoplay: dealt " + TableReport::Digest(*sm->GetSolitaire()));
    }
    const bool tap = step.kind == AutoplayStep::Kind::TapStock;
    const Vector2 a = tap ? stockPoint() : grabPoint(step.card);
    const Vector2 b = tap ? a : dropPoint(step.target);
    // The flying gift would catch the press (a player would catch it too): let it drift past.
    if (giftInTheWay(a) || giftInTheWay(b)) return;
    commandsBefore = sm->Moves().RecordedCommandCount();
    from = a;
    to = b;
    push(int(InputEvent::Type::PointerDown), from);
    phase = tap ? Phase::Releasing : Phase::Pressing;
}

bool Autoplayer::giftInTheWay(Vector2 point) const {
    if (!HUDController::Exists()) return false;
    GameObject* gift = HUDController::instance()->_flyGiftAni;
    if (!gift || !gift->activeInHierarchy()) return false;
    auto* rect = dynamic_cast<RectTransform*>(gift->transform());
    if (!rect) return false;
    Rect r = rect->WorldRect();
    constexpr float kMargin = 60;  // it moves on while the gesture is under way
    r = Rect{r.x - kMargin, r.y - kMargin, r.width + 2 * kMargin, r.height + 2 * kMargin};
    return r.Contains(point);
}

void Autoplayer::push(int type, Vector2 world) {
    InputEvent e;
    e.type = InputEvent::Type(type);
    e.position = Screen::WorldToScreen(world);
    World::Current()->Service<InputQueue>().Push(e);
}

bool Autoplayer::stepTookEffect() const {
    StageManager* sm = StageManager::Instance();
    return sm && sm->Moves().RecordedCommandCount() > commandsBefore;
}

bool Autoplayer::tableAtRest() {
    auto* helper = SolitaireStageViewHelperClass::Instance();
    // A cover or a toast on the top layer would take the gesture: wait until it has gone.
    const bool still =
        helper && !helper->IsDealing() && helper->IsSettled() && !StageScreens::HasTopLayerScreen();
    stillFrames = still ? stillFrames + 1 : 0;
    return stillFrames >= kSettleFrames;
}

Vector2 Autoplayer::grabPoint(int id) const {
    CardItem* card = cardObject(id);
    if (!card) return {};
    Rect r = worldRect(card);
    CardItem* above = card->Child();
    if (!above) return r.center();
    // A card lying on it covers all but a strip at the top: press in the middle of that strip.
    Rect a = worldRect(above);
    return {r.center().x, (r.yMax() + std::min(a.yMax(), r.yMax())) / 2};
}

Vector2 Autoplayer::dropPoint(int id) const {
    CardItem* card = cardObject(id);
    return card ? worldRect(card).center() : Vector2{};
}

Vector2 Autoplayer::stockPoint() const {
    StageManager* sm = StageManager::Instance();
    return dropPoint(sm && sm->GetSolitaire() ? sm->GetSolitaire()->GetStackHolderId().DECK_STACK_HOLDER()
                                              : -100);
}
