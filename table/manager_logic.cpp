#include "table/manager_logic.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "economy/game_data_manager.h"
#include "economy/task_data_manager.h"
#include "economy/wallet_display.h"
#include "platform/log.h"
#include "table/daily_challenges.h"
#include "table/deal_numbers.h"
#include "table/game_settings.h"
#include "table/i_stage_hud.h"
#include "table/stats_settings.h"

namespace {

PlayerData& player() {
    return GameDataManager::Instance().playerData();
}

void task(eTaskType type, ResourceType res, int amount) {
    TaskDataManager::Instance().AppendTaskInfo(type, res, amount);
}

void refresh(ResourceType res) {
    WalletDisplayLink::Get().UpdateBarValue(res);
}

// A float amount truncated toward zero to an int, defined for every float.
int truncatedInt(float value) {
    if (std::isnan(value)) return 0;
    // INT_MAX has no exact float and rounds up to 2147483648, so >= also stops that value, the
    // first one an int cannot hold.
    if (value >= float(INT_MAX)) return INT_MAX;
    if (value <= float(INT_MIN)) return INT_MIN;
    return int(value);
}

// Money that would become infinite or NaN is refused: the wallet keeps its value and the saved
// record stays readable.
bool finiteCash(float result, const char* operation, float value) {
    if (std::isfinite(result)) return true;
    Log::Error(std::string(operation) + ": " + std::to_string(value) + " would leave the money at " +
               std::to_string(result) + "; the wallet is left as it was");
    return false;
}

int saturatingAdd(int a, int b) {
    long long sum = (long long)a + b;
    return int(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

bool contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void addOnce(std::vector<int>& list, int id) {
    if (!contains(list, id)) list.push_back(id);
}

}  // namespace

// Flags are tested in the order standard, Vegas, cumulative, so the earlier one wins if two are
// set; 0 is the fallback. Draw three with Vegas gives 3. The result indexes the per-type
// statistics, so it must stay within their range.
int ManagerLogic::GetSolitaireType() const {
    const auto& s = GameSettings::Instance();
    if (s.isOneCardSet && s.isStandardSet) return 0;
    if (!s.isOneCardSet && s.isStandardSet) return 1;
    if (s.isOneCardSet && s.isVegasSet) return 2;
    if (!s.isOneCardSet && s.isVegasSet) return 3;
    if (s.isOneCardSet && s.isCumulativeVegasSet) return 4;
    if (!s.isOneCardSet && s.isCumulativeVegasSet) return 5;
    return 0;
}

void ManagerLogic::InitScoring() {
    auto& s = GameSettings::Instance();
    // Only cumulative Vegas loads a score here, from the slot SetVegas fills for the current draw
    // mode; the other modes leave mScore untouched.
    if (s.isCumulativeVegasSet)
        player().mScore = s.isOneCardSet ? s.scoreComulativeVegasOne : s.scoreComulativeVegasThree;
    hintTimer.Clear();
    isAllowBlinkHint = true;
    s.isGameStarted = false;
    isGameWin = false;
    isAllowAutoComplete = true;
    isAllowFinish = true;
    resultCounted_ = false;
    startedType_ = -1;
}

void ManagerLogic::ResumeCountGame() {
    // The restored game was counted as played when it began; it goes on from here.
    auto& s = GameSettings::Instance();
    s.isGameStarted = true;
    startedType_ = GetSolitaireType();
}

void ManagerLogic::StartCountGame() {
    hintTimer.Clear();
    isAllowBlinkHint = true;
    auto& s = GameSettings::Instance();
    // Later actions skip this block, so gamesPlayed rises once per deal and startedType_ keeps the
    // type in force at the first action.
    if (!s.isGameStarted) {
        s.isGameStarted = true;
        startedType_ = GetSolitaireType();
        StatsSettings::Instance().UpdateStats(startedType_, StatsType::gamesPlayed, 1);
    }
}

void ManagerLogic::AddScore(int value) {
    PlayerData& p = player();
    p.mScore = saturatingAdd(p.mScore, value);
    // Only standard scoring has a floor: 3 points and a value of -5 give 0 there, but -2 in either
    // Vegas mode.
    if (GameSettings::Instance().isStandardSet && p.mScore < 0) p.mScore = 0;
    task(eTaskType::get, ResourceType::Score, value);
    StageHudLink::Get().SetScore(p.mScore);
}

void ManagerLogic::AddMoves() {
    PlayerData& p = player();
    p.mMoves += 1;
    StageHudLink::Get().SetMove(p.mMoves);
}

bool ManagerLogic::HasDeckTurn() const {
    const auto& s = GameSettings::Instance();
    // With the limit of 2, counts 0 and 1 still allow a recycle and 2 does not; the cumulative
    // limit of 0 refuses even the first.
    int limit = s.isCumulativeVegasSet ? DECK_TURN_LIMIT_VEGAS_CUMULATIVE : DECK_TURN_LIMIT;
    return s.countDeckTurn < limit;
}

bool ManagerLogic::canRecycle() const {
    return GameSettings::Instance().isStandardSet || HasDeckTurn();
}

// Looks only at coins already gained: at 9999 it is still true, so the next grant may pass the
// cap. AddGold does not check it.
bool ManagerLogic::canEarnMoreGoldToday() const {
    return player().mGetGoldFromCurDay < mGetMaxGoldFromCurDay;
}

void ManagerLogic::SetStopStatsAndSetting() {
    auto& s = GameSettings::Instance();
    s.isGameWon = isGameWin;
    // Saves the final score for the next InitScoring to load, so it has to run before that call
    // replaces mScore.
    if (s.isCumulativeVegasSet) SetVegas(player().mScore);
}

void ManagerLogic::SetVegas(int score) {
    auto& s = GameSettings::Instance();
    if (s.isOneCardSet)
        s.scoreComulativeVegasOne = score;
    else
        s.scoreComulativeVegasThree = score;
}

void ManagerLogic::SetStatsStreak() {
    auto& stats = StatsSettings::Instance();
    int type = resultType();
    stats.UpdateStats(type, StatsType::currentWinningStreak, 1);
    // The losing streak adds what it is given, so it is brought to 0 by its own negative.
    stats.UpdateStats(type, StatsType::currentLosingStreak, -stats.currentLosingStreak[size_t(type)]);
    // Compared after the update above, so this win is included: a streak going from 4 to 5 beats a
    // maximum of 4.
    if (stats.currentWinningStreak[size_t(type)] > stats.maxWinningStreak[size_t(type)])
        stats.UpdateStats(type, StatsType::maxWinningStreak, stats.currentWinningStreak[size_t(type)]);
    resultCounted_ = true;
}

void ManagerLogic::SetStatsLoss() {
    // The last test stops a second count when one game ends twice, such as giving up and then
    // dealing anew.
    if (!GameSettings::Instance().isGameStarted || isGameWin || resultCounted_) return;
    auto& stats = StatsSettings::Instance();
    int type = resultType();
    stats.UpdateStats(type, StatsType::currentLosingStreak, 1);
    stats.UpdateStats(type, StatsType::currentWinningStreak, -stats.currentWinningStreak[size_t(type)]);
    resultCounted_ = true;
}

void ManagerLogic::SetStatsData(const PlayerData& data) {
    auto& stats = StatsSettings::Instance();
    int type = resultType();
    size_t i = size_t(type);
    stats.UpdateStats(type, StatsType::gamesWon, 1);
    if (const int number = DealNumbers::Current(); number > 0)
        stats.AddWonDeal(number, GameSettings::Instance().isOneCardSet);
    if (data.mScore > stats.topScore[i]) stats.UpdateStats(type, StatsType::topScore, data.mScore);
    int seconds = wholeSeconds(data.mTimer);
    if (stats.shortestTime[i] == 0) stats.UpdateStats(type, StatsType::shortestTime, seconds);
    if (seconds < stats.shortestTime[i]) stats.UpdateStats(type, StatsType::shortestTime, seconds);
    if (data.mMoves < stats.moves[i]) stats.UpdateStats(type, StatsType::moves, data.mMoves);
    if (data.mUnDoTime < stats.mUnDoTime[i]) stats.UpdateStats(type, StatsType::unDoTime, data.mUnDoTime);
    if (data.mMagicBanTime < stats.mMagicBan[i])
        stats.UpdateStats(type, StatsType::magicBan, data.mMagicBanTime);
    // A daily challenge keeps its day won and the best medal.
    DailyChallenges::OnWin(seconds);
}

void ManagerLogic::ShowAddScoreAni(int whereID, int value) {
    WalletDisplayLink::Get().ShowAddScoreAni(whereID, value);
}

int ManagerLogic::wholeSeconds(float seconds) {
    if (!(seconds > 0)) return 0;  // NaN and negatives too
    if (seconds >= float(INT_MAX)) return INT_MAX;
    return int(seconds);
}

bool ManagerLogic::isBestTime() const {
    int record = StatsSettings::Instance().shortestTime[size_t(resultType())];
    return record == 0 || wholeSeconds(player().mTimer) < record;
}

int ManagerLogic::TimeBonus(float seconds) {
    // A zero (or broken) time would divide by zero and convert an infinity: no bonus instead.
    if (!(seconds > 0) || std::isinf(seconds)) return 0;
    float bonus = (1.0f / seconds) * 10000.0f;
    // 120 seconds give 83.33, returned as 83. A minute fraction of a second can give a huge or
    // infinite bonus, which is caught here before the conversion.
    if (!(bonus < float(INT_MAX))) return INT_MAX;
    return int(bonus);
}

int ManagerLogic::AddTimeBonus() {
    PlayerData& p = player();
    int bonus = TimeBonus(p.mTimer);
    p.mScore = saturatingAdd(p.mScore, bonus);
    StageHudLink::Get().SetScore(p.mScore);
    return bonus;
}

bool ManagerLogic::CheckUnDoTime() const {
    return player().mUnDoTime > 0;
}

// Takes one without looking at the stock, so ask CheckUnDoTime first or the count goes below zero.
void ManagerLogic::CostUnDo() {
    task(eTaskType::cost, ResourceType::Undo, 1);
    player().mUnDoTime -= 1;
    refresh(ResourceType::Undo);
}

bool ManagerLogic::CheckMagicBanTime() const {
    return player().mMagicBanTime > 0;
}

// The wand's stock is mMagicBanTime, but tasks and the display know it as Tips. Like CostUnDo, it
// relies on a prior check.
void ManagerLogic::CostMagicBan() {
    task(eTaskType::cost, ResourceType::Tips, 1);
    player().mMagicBanTime -= 1;
    refresh(ResourceType::Tips);
}

void ManagerLogic::AddGold(int64_t value, bool refreshUI) {
    PlayerData& p = player();
    p.mGold += value;
    task(eTaskType::get, ResourceType::GOLD, int(std::clamp<int64_t>(value, INT_MIN, INT_MAX)));
    p.mGetGoldFromCurDay += value;
    if (refreshUI) refresh(ResourceType::GOLD);
    logPaid(std::to_string(value) + " coins");
}

void ManagerLogic::AddCash(float value, bool refreshUI) {
    if (!finiteCash(player().mCash + value, "AddCash", value)) return;
    player().mCash += value;
    task(eTaskType::get, ResourceType::MONEY, truncatedInt(value));
    WalletDisplayLink::Get().PlayCashGuild();
    if (refreshUI) refresh(ResourceType::MONEY);
    char amount[32];
    std::snprintf(amount, sizeof amount, "$%.3f", double(value));
    logPaid(amount);
}

void ManagerLogic::logPaid(const std::string& what) const {
    // One line a payment with the wallet after it: the crash runs check the disk against it.
    char buf[160];
    std::snprintf(buf, sizeof buf, "wallet: paid %s; now %lld coins and $%.3f", what.c_str(),
                  static_cast<long long>(player().mGold), double(player().mCash));
    Log::Info(buf);
}

void ManagerLogic::AddPhonePiece(int value, bool refreshUI) {
    player().mPhonePiece += value;
    if (refreshUI) refresh(ResourceType::iphonePiece);
}

void ManagerLogic::AddUnDo(int value, bool refreshUI) {
    player().mUnDoTime += value;
    if (refreshUI) refresh(ResourceType::Undo);
}

void ManagerLogic::AddMagicBan(int value, bool refreshUI) {
    player().mMagicBanTime += value;
    if (refreshUI) refresh(ResourceType::Tips);
}

void ManagerLogic::CostGold(int64_t value) {
    player().mGold -= value;
    refresh(ResourceType::GOLD);
}

void ManagerLogic::CostCash(float value) {
    // Refuses only a result that is not finite; a price above the balance leaves negative money,
    // so ask CheckCash first.
    if (!finiteCash(player().mCash - value, "CostCash", value)) return;
    player().mCash -= value;
    refresh(ResourceType::MONEY);
}

bool ManagerLogic::CheckGold(double value) const {
    return value <= double(player().mGold);
}

bool ManagerLogic::CheckCash(float value) const {
    return value <= player().mCash;
}

// Records ownership only and takes no payment; an id already held leaves the list as it is.
void ManagerLogic::BuyDeskBG(int id) {
    addOnce(player().mDeskBG, id);
}

void ManagerLogic::BuyCardBack(int id) {
    addOnce(player().mCardBack, id);
}

void ManagerLogic::BuyCardFront(int id) {
    addOnce(player().mCardFront, id);
}

bool ManagerLogic::CheckHaveDeskBG(int id) const {
    return contains(player().mDeskBG, id);
}

bool ManagerLogic::CheckHaveCardBackBG(int id) const {
    return contains(player().mCardBack, id);
}

bool ManagerLogic::CheckHaveCardFront(int id) const {
    return contains(player().mCardFront, id);
}

void ManagerLogic::AddDailyBox(int index) {
    addOnce(player().mDialyBox, index);
}

void ManagerLogic::CountWinForTheDay() {
    PlayerData& p = player();
    p.mDialyProgress += 1;
    WalletDisplayLink::Get().UpdateDialyProgress(p.mDialyProgress, false);
    TaskDataManager::Instance().AppendTaskInfo(eTaskType::win, ResourceType::None, 1);
}

void ManagerLogic::ShowDialyProgress() {
    WalletDisplayLink::Get().UpdateDialyProgress(player().mDialyProgress, true);
}

void ManagerLogic::AddDialyProgram() {
    PlayerData& p = player();
    p.mDialyProgress += 1;
    WalletDisplayLink::Get().UpdateDialyProgress(p.mDialyProgress, true);
}
