#pragma once
// The rules the card table applies around the cards: per-game flags, move, score and coin
// counting, the three scoring modes and their recycle allowance, the six game types of the
// statistics, the statistics updates at a game's start and end, the idle-hint timer, the undo and
// magic-wand stocks, and the wallet operations of the reward, shop and slot screens.
// Owned by the stage manager; it keeps no data of its own (the player record, the statistics and
// the settings do).
#include <cstdint>

#include "frame/timer.h"

class PlayerData;

class ManagerLogic {
public:
    static constexpr float HINT_TIME = 10.0f;  // idle seconds before the automatic hint
    static constexpr int DECK_TURN_LIMIT = 2;  // recycles allowed with Vegas scoring
    static constexpr int DECK_TURN_LIMIT_VEGAS_CUMULATIVE = 0;
    static constexpr int64_t mGetMaxGoldFromCurDay = 10000;  // daily coin cap for coin cards and gifts

    Timer hintTimer{HINT_TIME};
    bool isGameWin = false;
    bool isAllowBlinkHint = true;
    bool isAllowAutoComplete = true;
    bool isAllowFinish = true;

    // ---- Game type: 0/1 standard, 2/3 Vegas, 4/5 cumulative Vegas (draw one / draw three).
    int GetSolitaireType() const;
    int GetGameTypeIndex() const { return GetSolitaireType(); }

    // ---- The table.
    // Every new deal and restart: carried score in cumulative Vegas, flags re-armed, timer cleared.
    void InitScoring();
    // Every player action: restarts the idle timer; the first one counts the game as played.
    void StartCountGame();
    // A game in progress restored from the last run: started, without counting it again.
    void ResumeCountGame();
    void AddScore(int value);
    void AddMoves();
    // Recycles left outside standard scoring.
    bool HasDeckTurn() const;
    // At the end of a game (win, give-up, next deal).
    void SetStopStatsAndSetting();
    void SetVegas(int score);
    // At a win: the streaks of the current game type.
    void SetStatsStreak();
    // At a win: won, best score, shortest time, fewest moves, undo and wand records.
    void SetStatsData(const PlayerData& data);
    void ShowAddScoreAni(int whereID, int value);

    // A started game that ends without a win (a new deal, giving up, restarting a started deal):
    // losing streak + 1 and winning streak 0 for its game type. Counts each game once; does nothing
    // for a game that has not started or has been won. Call before InitScoring of the next deal.
    void SetStatsLoss();

    // The win's time bonus: truncate(10000 / seconds), 0 for a time of 0 (or anything not positive).
    static int TimeBonus(float seconds);
    // Adds the time bonus of the player's game time to the score only (no coins, no task) and shows
    // the score; returns the bonus.
    int AddTimeBonus();

    // The game's time in whole seconds, truncated; 0 for no time, and defined for every float.
    static int wholeSeconds(float seconds);
    // At a win, before the records are updated: the game set the first time record of its type,
    // or beat the record (an equal time is no new record).
    bool isBestTime() const;

    // A recycle of the empty stock is allowed now: always with standard scoring, else HasDeckTurn.
    bool canRecycle() const;
    // Coins gained today are still below the daily cap (coin cards may be marked, the gift flies).
    bool canEarnMoreGoldToday() const;

    // ---- Tool stocks.
    bool CheckUnDoTime() const;
    void CostUnDo();
    bool CheckMagicBanTime() const;
    void CostMagicBan();

    // ---- Wallet.
    void AddGold(int64_t value, bool refreshUI);
    void AddCash(float value, bool refreshUI);
    void AddPhonePiece(int value, bool refreshUI);
    void AddUnDo(int value, bool refreshUI);
    void AddMagicBan(int value, bool refreshUI);
    void CostGold(int64_t value);
    void CostCash(float value);
    bool CheckGold(double value) const;
    bool CheckCash(float value) const;
    void BuyDeskBG(int id);
    void BuyCardBack(int id);
    void BuyCardFront(int id);
    bool CheckHaveDeskBG(int id) const;
    bool CheckHaveCardBackBG(int id) const;
    bool CheckHaveCardFront(int id) const;
    void AddDailyBox(int index);
    void AddDialyProgram();
    // What a win earns towards the day: the daily-box progress and the win task, counted at the
    // win itself so that leaving the win screens early loses neither. The box it may open is
    // offered later, by ShowDialyProgress, once the win screens are done.
    void CountWinForTheDay();
    void ShowDialyProgress();

private:
    // The log line of a payment: what was paid and the wallet after it.
    void logPaid(const std::string& what) const;
    bool resultCounted_ = false;  // this game's win or loss is in the streaks
    // The game type the game was started in: a settings change before its end (the new deal of
    // a scoring or draw-mode switch) must not file its win or loss under the new type.
    int startedType_ = -1;
    int resultType() const { return startedType_ >= 0 ? startedType_ : GetSolitaireType(); }
};
