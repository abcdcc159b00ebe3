// The top band of "HUD(Vertical)": the wallet bar's coins, money and pieces at the right, the card
// table's score, moves, time and game mode at the left (the daily bar goes under those).
#include <string>

#include "hud/hud_layout.h"
#include "hud/hud_layout_kit.h"
#include "hud/hud_status_bars.h"
#include "hud/status_bar.h"
#include "platform/ui/rect_transform.h"

using namespace hudkit;

namespace {
// A counter of the top band: a small label over its bold number.
Text* labelled(GameObject* parent, const std::string& name, float x, const std::string& label,
               GameObject** group) {
    // The upper part of the band: the daily bar takes the lower one.
    GameObject* go = CreateUIObjectAt(name, parent, {x, 118}, {170, 104});
    AddText(go, "Label", {85, 84}, {170, 32}, 26, false, kLabel, label);
    Text* value = AddText(go, "Value", {85, 36}, {170, 56}, 42, true, Color::White(), "0");
    *group = go;
    return value;
}

// An icon with its count, for the wallet's counters.
Text* wallet(GameObject* parent, const std::string& name, Vector2 centre, const std::string& icon,
             Color color, GameObject** group) {
    GameObject* go = CreateUIObjectAt(name, parent, centre, {250, 64});
    HudPicture(go, "Icon", {30, 32}, {56, 56}, icon);
    Text* t = AddText(go, "Count", {155, 32}, {180, 60}, 40, true, color, "0", TextAnchor::MiddleLeft);
    *group = go;
    return t;
}
}  // namespace

HudTopBand BuildHudStatusBars(HudStatusBars& bars, GameObject* portrait) {
    GameObject* top = Band(portrait, "TopPanel", true, 0, HudLayout::kTopBand, kBand);
    bars.topPanelPortrait = top;
    GameObject* topStrip = Strip(top, HudLayout::kTopBand);
    GameObject* walletBar = CreateUIObjectAt("WalletBar", topStrip, {540, 85}, {1080, 170});
    GameObject* tableBar = CreateUIObjectAt("TableBar", topStrip, {540, 85}, {1080, 170});
    auto* walletStatus = walletBar->AddComponent<StatusBar>();
    auto* tableStatus = tableBar->AddComponent<StatusBar>();
    bars.statusBars = {walletStatus, tableStatus};
    tableStatus->scoreText = labelled(tableBar, "Score", 95, "SCORE", &tableStatus->scoreContainer);
    tableStatus->moveText = labelled(tableBar, "Moves", 265, "MOVES", &tableStatus->moveContainer);
    tableStatus->timeText = labelled(tableBar, "Time", 435, "TIME", &tableStatus->timeContainer);
    GameObject* coins = nullptr;
    GameObject* money = nullptr;
    GameObject* pieces = nullptr;
    walletStatus->goldText = wallet(walletBar, "Gold", {680, 124}, "Sprites/icon_GOLD", kGold, &coins);
    walletStatus->cashText = wallet(walletBar, "Cash", {930, 124}, "Sprites/icon_MONEY", kMoneyGreen, &money);
    walletStatus->pieceText =
        wallet(walletBar, "Pieces", {680, 46}, "Sprites/icon_iphonePiece", Color::White(), &pieces);
    bars._CashTra = {money};
    bars.goldRects = {coins, nullptr};
    bars.cashRects = {money, nullptr};
    bars.pieceRects = {pieces, nullptr};
    bars.playModes = {AddText(tableBar, "PlayMode", {465, 34}, {130, 40}, 26, true, kGold, "WINNING")};
    return {tableBar, walletBar};
}
