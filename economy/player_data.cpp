/*
 * Implements the record's resource counts, its daily and per-game resets, and the reading of its
 * millisecond stamps as time points.
 */
#include "economy/player_data.h"

#include <algorithm>

#include "economy/culc_tools.h"
#include "platform/json_record.h"

PlayerData::PlayerData() : mTotalBonus(uint32_t(CulcTools::RandomInt(10205, 10505))) {}

// Looks up with find, because operator[] would insert a zero entry that then shows up in the save.
int PlayerData::GetResouce(ResourceType type) const {
    auto it = resDic.find(ResourceTypeName(type));
    return it == resDic.end() ? 0 : it->second;
}

void PlayerData::AddResource(ResourceType type, int value) {
    // Returning on zero keeps empty entries out of the map. A negative value subtracts, with no
    // floor at 0.
    if (value == 0) return;
    resDic[ResourceTypeName(type)] += value;
}

void PlayerData::ResetEveryDay() {
    mDialyProgress = 0;
    mOnlineTimeCurDay = 0;
    mFinishDailyCurDay = false;
    mShowOnlieScreen = false;
    // The bonus grows by 500..799 on top of its old value, unlike the counters around it.
    mTotalBonus += uint32_t(CulcTools::RandomInt(500, 800));
    mLottoTicket = 3;
    mGetDailyRewardCurDay = 0;
    mWinCurDay = 0;
    mUseMagicWandCurDay = 0;
    mUseUndoCurDay = 0;
    mUseLuckTurnCurDay = 0;
    mGetGoldFromCurDay = 0;
    mDialyBox.clear();
}

void PlayerData::RestEverySingle() {
    mMoves = 0;
    mTimer = 0;
    mScore = 0;
}

void PlayerData::SetSpecialCardData(const std::vector<SpecialCard>& cards) {
    mSpecialCard = cards;
}

PlayerData::DateTime PlayerData::GetCreateTime() const {
    return DateTime(std::chrono::milliseconds(creatTime));
}

PlayerData::DateTime PlayerData::GetLoginTime() const {
    return DateTime(std::chrono::milliseconds(mLoginTime));
}

SOLITAIRE_JSON_RECORD(PlayerData);
