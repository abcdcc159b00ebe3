#include "hud/hud_status_bars.h"

#include <cstdio>
#include <cstdlib>

#include "economy/game_data_manager.h"
#include "hud/status_bar.h"
#include "platform/log.h"
#include "platform/ui/text.h"
#include "table/game_settings.h"

namespace {
PlayerData* player() {
    return GameDataManager::Instance().mPlayerData.get();
}

void setActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void HudStatusBars::ResetStatusBars() {
    for (StatusBar* bar : statusBars) bar->reset();
    // The counters belong to the game on the table: zero for a new deal, and a resumed game's own.
    if (PlayerData* p = player()) {
        SetMove(p->mMoves);
        SetTime(int(p->mTimer));
        SetScore(p->mScore);
    }
    UpdateBarValue(ResourceType::None);
}

void HudStatusBars::SetMove(int moves) {
    for (StatusBar* bar : statusBars) bar->move(moves);
}

void HudStatusBars::SetTime(int seconds) {
    for (StatusBar* bar : statusBars) bar->time(seconds);
}

void HudStatusBars::SetScore(int score) {
    for (StatusBar* bar : statusBars) bar->score(score);
}

void HudStatusBars::SetGold(double value) {
    for (StatusBar* bar : statusBars) bar->mGold(value);
}

void HudStatusBars::SetCash(float value) {
    // Shown as the wallet stores it, to three decimals: 1.2345 reads "$1.235", not "$1.2345".
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", double(value));
    const float rounded = std::strtof(buf, nullptr);
    for (StatusBar* bar : statusBars) bar->mCash(rounded);
}

void HudStatusBars::SetPhonePiece(int value) {
    for (StatusBar* bar : statusBars) bar->mIphonePiece(value);
}

void HudStatusBars::SetUnDoTime(float value) {
    const std::string text = value > 0 ? StatusBar::NumberText(value) : "+";
    for (Text* t : _unDoTimeText)
        if (t) t->SetText(text);
}

void HudStatusBars::SetMagicBanTime(float value) {
    const std::string text = value > 0 ? StatusBar::NumberText(value) : "+";
    for (Text* t : _unMagicBanText) {
        if (!t) {
            Log::Error("SetMagicBanTime----isNull");
            continue;
        }
        t->SetText(text);
    }
}

void HudStatusBars::UpdateBarValue(ResourceType type) {
    PlayerData* p = player();
    if (!p) return;
    switch (type) {
        case ResourceType::GOLD:
            SetGold(double(p->mGold));
            break;
        case ResourceType::MONEY:
            SetCash(p->mCash);
            break;
        case ResourceType::iphonePiece:
            SetPhonePiece(p->mPhonePiece);
            break;
        case ResourceType::Undo:
            SetUnDoTime(float(p->mUnDoTime));
            break;
        case ResourceType::Tips:
            SetMagicBanTime(float(p->mMagicBanTime));
            break;
        default:
            SetCash(p->mCash);
            SetGold(double(p->mGold));
            SetUnDoTime(float(p->mUnDoTime));
            SetMagicBanTime(float(p->mMagicBanTime));
            SetPhonePiece(p->mPhonePiece);
            break;
    }
}

void HudStatusBars::SetBarsVisibility(bool moves, bool time, bool score) {
    for (StatusBar* bar : statusBars) {
        setActive(bar->moveContainer, moves);
        setActive(bar->timeContainer, time);
        setActive(bar->scoreContainer, score);
        bar->SetVisibility(moves, time, score);
    }
}

void HudStatusBars::SetStateBarEnable(bool on) {
    for (StatusBar* bar : statusBars) bar->gameObject()->SetActive(on);
}

void HudStatusBars::ShowMoney(bool isCash) {
    for (GameObject* go : _CashTra) setActive(go, isCash);
}

void HudStatusBars::ShowTableBar(bool shown) {
    if (statusBars.size() > 1) statusBars[1]->gameObject()->SetActive(shown);
}

void HudStatusBars::UpdateGameMode() {
    const auto& s = GameSettings::Instance();
    const char* mode = s.isCalendarGame ? "DAILY" : s.randomDeal ? "RANDOM" : "WINNING";
    for (Text* t : playModes)
        if (t) t->SetText(mode);
}
