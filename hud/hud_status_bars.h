#pragma once
// The HUD's counters: the status bars (moves, time, score, coins, money, pieces), the undo and
// magic-wand stocks on their buttons, the game-mode label and every element that shows money.
#include <array>
#include <vector>

#include "frame/resource_type.h"

class GameObject;
class StatusBar;
class Text;

class HudStatusBars {
public:
    // Moves, time and score from the game on the table; coins, money, pieces and stocks from the
    // player record.
    void ResetStatusBars();
    void SetMove(int moves);
    void SetTime(int seconds);
    void SetScore(int score);
    void SetGold(double value);
    void SetCash(float value);  // rounded to three decimals first
    void SetPhonePiece(int value);
    void SetUnDoTime(float value);
    void SetMagicBanTime(float value);
    // Redraws one counter from the player record (None: all of them).
    void UpdateBarValue(ResourceType type);
    void SetBarsVisibility(bool moves, bool time, bool score);
    void SetStateBarEnable(bool on);
    void ShowMoney(bool isCash);  // every money element
    void ShowTableBar(bool shown);
    void UpdateGameMode();

    // ---- References set by the layout
    GameObject* topPanelPortrait = nullptr;
    std::vector<StatusBar*> statusBars;  // [1] is the card table's bar
    std::vector<Text*> _unDoTimeText;
    std::vector<Text*> _unMagicBanText;
    std::vector<Text*> playModes;
    std::vector<GameObject*> _CashTra;
    // The counters' rectangles: portrait first, landscape second.
    std::array<GameObject*, 2> goldRects{}, cashRects{}, undoRects{}, pieceRects{}, wandRects{};
};

// What the top band's builder leaves for the other parts.
struct HudTopBand {
    GameObject* tableBar = nullptr;   // the card table's counters
    GameObject* walletBar = nullptr;  // the coins, money and pieces
};
// Builds the top band: the wallet bar (always) and the card table's bar (only at the table).
HudTopBand BuildHudStatusBars(HudStatusBars& bars, GameObject* portrait);
