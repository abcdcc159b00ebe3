#include "economy/player_data.h"

#include <algorithm>
#include <utility>

#include "economy/culc_tools.h"
#include "platform/json_record.h"

PlayerData::PlayerData() : mTotalBonus(uint32_t(CulcTools::RandomInt(10205, 10505))) {}

const char* PlayerData::Unallowed() const {
    // Every spending checks the stock first, so none goes below zero in play; the score may (Vegas).
    if (mGold < 0) return "mGold";
    if (!(mCash >= 0)) return "mCash";
    const std::pair<const char*, int> counts[] = {
        {"mUnDoTime", mUnDoTime},
        {"mMagicBanTime", mMagicBanTime},
        {"mLottoTicket", mLottoTicket},
        {"mPhonePiece", mPhonePiece},
        {"mAmazonPiece1", mAmazonPiece1},
        {"mAmazonPiece2", mAmazonPiece2},
        {"mAmazonPiece3", mAmazonPiece3},
        {"mShowGuideCount", mShowGuideCount},
        {"mWinAll", mWinAll},
        {"mLoginDayAll", mLoginDayAll},
    };
    for (const auto& [name, value] : counts)
        if (value < 0) return name;
    return nullptr;
}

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
