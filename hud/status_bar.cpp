/*
 * Writes the game's counters into the strip's texts. Each setter stores the raw number first and
 * then formats it, so the getters return it even where the layout has no text. Coins, money and
 * pieces come from the player record through SetVisibility, which reset also calls. The two Draw
 * methods open the exchange screens.
 */
#include "hud/status_bar.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "economy/game_data_manager.h"
#include "frame/gui_manager.h"
#include "hud/hud_controller.h"
#include "platform/ui/text.h"

namespace {
void write(Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

template <class F>
std::string shortest(F value) {
    char buf[400];  // room for any double written out in full
    // Fixed notation: the shortest form alone would write 200000 coins as "2e+05".
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    // to_chars writes no terminating zero, so the end pointer gives the length.
    return std::string(buf, res.ptr);
}

PlayerData* player() {
    return GameDataManager::Instance().mPlayerData.get();
}
}  // namespace

std::string StatusBar::NumberText(double value) {
    return shortest(value);
}

// Kept apart from the double overload: 0.1f widened to double would print as 0.10000000149011612
// instead of 0.1.
std::string StatusBar::NumberText(float value) {
    return shortest(value);
}

std::string StatusBar::TimeText(int seconds) {
    // A negative time shows as 00:00, though time() still stores it; 125 gives 02:05 and 6000
    // gives 100:00.
    if (seconds < 0) seconds = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
    return buf;
}

void StatusBar::reset() {
    move(0);
    time(0);
    score(0);
    SetVisibility(true, true, true);
}

void StatusBar::move(int value) {
    _move = value;
    write(moveText, std::to_string(value));
}

void StatusBar::time(int seconds) {
    _time = seconds;
    write(timeText, TimeText(seconds));
}

void StatusBar::score(int value) {
    _score = value;
    write(scoreText, std::to_string(value));
}

void StatusBar::mGold(double value) {
    _gold = value;
    write(goldText, NumberText(value));
}

void StatusBar::mCash(float value) {
    _cash = value;
    write(cashText, "$" + NumberText(value));
}

void StatusBar::mIphonePiece(int value) {
    _iphonePiece = value;
    write(pieceText, std::to_string(value));
}

void StatusBar::SetVisibility(bool, bool, bool) {
    PlayerData* p = player();
    // Without a player record the three counters keep their last values.
    if (!p) return;
    mGold(double(p->mGold));
    mCash(p->mCash);
    mIphonePiece(p->mPhonePiece);
}

void StatusBar::DrawGoldToMoney() {
    GUIManager::Instance().ShowUI<UIBase>("DrawGoldToMoneyScreen", true, true, nullptr);
}

void StatusBar::DrawCashToMoney() {
    // The first-cash guide points here: it has done its work.
    if (HUDController::Exists()) HUDController::instance()->CloseGuild();
    GUIManager::Instance().ShowUI<UIBase>("DrawCashToMoneyScreen", true, true, nullptr);
}
