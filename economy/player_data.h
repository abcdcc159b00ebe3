#pragma once
// The player's persistent record: wallet, tool stocks, skins, daily and lifetime counters and the
// current game's score, moves and time. Saved whole as "PlayerData.dat", keys in field order.
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "economy/special_card.h"
#include "frame/resource_type.h"
#include "platform/record_fields.h"

class PlayerData {
public:
    // A record with the construction defaults; the total bonus starts at a random 10205..10504.
    PlayerData();

    // Filled from the device identifier when the record is created, then kept as loaded.
    std::string uId;
    std::optional<std::string> name;  // never set: written as null
    int getMoneyCount = 0;
    // Milliseconds, written once when the record is created.
    int64_t creatTime = 0;
    // EnterPlayWorld raises this from 0 to 3 while showing the guide, then leaves it alone.
    int mShowGuideCount = 0;
    int64_t mGold = 0;
    // Dollars in a float, so most cent amounts are only approximate; compare against bounds, not
    // for equality.
    float mCash = 0;
    int mAmazonPiece1 = 0;
    int mAmazonPiece2 = 0;
    int mAmazonPiece3 = 0;
    // The day change sets this back to 3 rather than adding to it: a player with 1 ticket and a
    // player with 5 both end up with 3.
    int mLottoTicket = 3;
    int mPhonePiece = 0;
    int mUnDoTime = 5;
    int mMagicBanTime = 2;
    int mGetGoldOrCashCount = 0;
    // Milliseconds at the latest save, refreshed each time GameDataManager::Save runs.
    int64_t mOffLineTime = 0;
    // Milliseconds at the latest login. LoginInit compares it with the present to find a new day,
    // and only then overwrites it.
    int64_t mLoginTime = 0;
    bool mIsFirstCashGeted = false;
    bool mGetNextLoginGift = false;
    // The 0 is replaced in the constructor, and each day change adds 500..799. After one change a
    // new record holds between 10205 + 500 = 10705 and 10504 + 799 = 11303.
    uint32_t mTotalBonus = 0;
    int mLuckTurnCD = 0;
    int64_t mLastLuckTrunTriggerTime = 0;
    int luckTurnClickCount = 0;
    int freeLuckTurn = 2;
    int64_t mGetGoldFromCurDay = 0;
    int mWinCurDay = 0;
    int mUseMagicWandCurDay = 0;
    int mUseUndoCurDay = 0;
    int mUseLuckTurnCurDay = 0;
    int mGetOnlineGiftCurDay = 0;
    bool mFinishDailyCurDay = false;
    int mGetDailyRewardCurDay = 0;
    // Goes up by 1 with each clock second once the table has been entered, and returns to 0 on a
    // day change.
    int64_t mOnlineTimeCurDay = 0;
    bool mShowOnlieScreen = false;
    int mDialyProgress = 0;
    // Emptied on a day change.
    std::vector<int> mDialyBox;
    int mWinAll = 0;
    int64_t mGetGoldFromAll = 0;
    int mUseMagicWandAll = 0;
    int mUseUndoAll = 0;
    int mLoginDayAll = 0;
    // Counts the same seconds as mOnlineTimeCurDay, but neither reset touches it. A double holds
    // such whole numbers exactly far beyond any playing time.
    double mOnlineTimeAll = 0;
    int mUseLuckTurnAll = 0;
    bool mFinishAll = false;
    int mGetDailyRewardCountAll = 0;
    int mGetSkinCountAll = 0;
    int mFinishedDailyTaskCountAll = 0;
    // Moves, time and score belong to the game in progress and are zeroed together by
    // RestEverySingle. They are saved with the rest, so a resumed game finds them.
    int mMoves = 0;
    float mTimer = 0;
    int mScore = 0;
    // Each starting list holds the id that its matching ...Set field selects below: 6, 3 and 8.
    // Change a default in both places, or a new player starts with a selection missing from the
    // list.
    std::vector<int> mDeskBG{6};
    std::vector<int> mCardFront{3};
    std::vector<int> mCardBack{8};
    int mDeskBGSet = 6;
    int mCardFrontSet = 3;
    int mCardBackSet = 8;
    std::vector<std::string> historyRank;
    int mDoubleAddCount = 0;
    int mActiveDays = 0;
    int adCount = 0;
    int mGetMonyFromADCount = 0;
    // Keyed by the resource's name ("slotPrizePool"), as the saved form has it.
    std::map<std::string, int> resDic;
    // SetSpecialCardData replaces the whole list; it doesn't append.
    std::vector<SpecialCard> mSpecialCard;

    // Returns 0 for a resource the record has never held.
    int GetResouce(ResourceType type) const;
    void AddResource(ResourceType type, int value);
    void ResetEveryDay();
    void RestEverySingle();
    void SetSpecialCardData(const std::vector<SpecialCard>& cards);

    // The clock's date-time: an instant in milliseconds.
    using DateTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;
    // Reads the stored number as milliseconds since the system clock's epoch, so 1500 is one and a
    // half seconds after it.
    DateTime GetCreateTime() const;
    DateTime GetLoginTime() const;

    // The first stock or count below zero (no rule takes any of them there), or null.
    const char* Unallowed() const;

    // The return type is deduced, so callers need the definition below in view; it has to stay in
    // this header.
    static constexpr auto Fields();
};

// The quoted keys are the saved format, separate from the member names. A member can be renamed
// freely if its string stays, but correcting the spelling of a key such as "mDialyBox" would cut
// it off from existing saves.
constexpr auto PlayerData::Fields() {
    using P = PlayerData;
    // Entries hold pointers to members rather than values, so one list serves any record object.
    // Their order sets the order of the keys in the file.
    return std::make_tuple(
        JsonField("uId", &P::uId), JsonField("name", &P::name), JsonField("getMoneyCount", &P::getMoneyCount),
        JsonField("creatTime", &P::creatTime), JsonField("mShowGuideCount", &P::mShowGuideCount),
        JsonField("mGold", &P::mGold), JsonField("mCash", &P::mCash),
        JsonField("mAmazonPiece1", &P::mAmazonPiece1), JsonField("mAmazonPiece2", &P::mAmazonPiece2),
        JsonField("mAmazonPiece3", &P::mAmazonPiece3), JsonField("mLottoTicket", &P::mLottoTicket),
        JsonField("mPhonePiece", &P::mPhonePiece), JsonField("mUnDoTime", &P::mUnDoTime),
        JsonField("mMagicBanTime", &P::mMagicBanTime),
        JsonField("mGetGoldOrCashCount", &P::mGetGoldOrCashCount),
        JsonField("mOffLineTime", &P::mOffLineTime), JsonField("mLoginTime", &P::mLoginTime),
        JsonField("mIsFirstCashGeted", &P::mIsFirstCashGeted),
        JsonField("mGetNextLoginGift", &P::mGetNextLoginGift), JsonField("mTotalBonus", &P::mTotalBonus),
        JsonField("mLuckTurnCD", &P::mLuckTurnCD),
        JsonField("mLastLuckTrunTriggerTime", &P::mLastLuckTrunTriggerTime),
        JsonField("luckTurnClickCount", &P::luckTurnClickCount), JsonField("freeLuckTurn", &P::freeLuckTurn),
        JsonField("mGetGoldFromCurDay", &P::mGetGoldFromCurDay), JsonField("mWinCurDay", &P::mWinCurDay),
        JsonField("mUseMagicWandCurDay", &P::mUseMagicWandCurDay),
        JsonField("mUseUndoCurDay", &P::mUseUndoCurDay),
        JsonField("mUseLuckTurnCurDay", &P::mUseLuckTurnCurDay),
        JsonField("mGetOnlineGiftCurDay", &P::mGetOnlineGiftCurDay),
        JsonField("mFinishDailyCurDay", &P::mFinishDailyCurDay),
        JsonField("mGetDailyRewardCurDay", &P::mGetDailyRewardCurDay),
        JsonField("mOnlineTimeCurDay", &P::mOnlineTimeCurDay),
        JsonField("mShowOnlieScreen", &P::mShowOnlieScreen), JsonField("mDialyProgress", &P::mDialyProgress),
        JsonField("mDialyBox", &P::mDialyBox), JsonField("mWinAll", &P::mWinAll),
        JsonField("mGetGoldFromAll", &P::mGetGoldFromAll),
        JsonField("mUseMagicWandAll", &P::mUseMagicWandAll), JsonField("mUseUndoAll", &P::mUseUndoAll),
        JsonField("mLoginDayAll", &P::mLoginDayAll), JsonField("mOnlineTimeAll", &P::mOnlineTimeAll),
        JsonField("mUseLuckTurnAll", &P::mUseLuckTurnAll), JsonField("mFinishAll", &P::mFinishAll),
        JsonField("mGetDailyRewardCountAll", &P::mGetDailyRewardCountAll),
        JsonField("mGetSkinCountAll", &P::mGetSkinCountAll),
        JsonField("mFinishedDailyTaskCountAll", &P::mFinishedDailyTaskCountAll),
        JsonField("mMoves", &P::mMoves), JsonField("mTimer", &P::mTimer), JsonField("mScore", &P::mScore),
        JsonField("mDeskBG", &P::mDeskBG), JsonField("mCardFront", &P::mCardFront),
        JsonField("mCardBack", &P::mCardBack), JsonField("mDeskBGSet", &P::mDeskBGSet),
        JsonField("mCardFrontSet", &P::mCardFrontSet), JsonField("mCardBackSet", &P::mCardBackSet),
        JsonField("historyRank", &P::historyRank), JsonField("mDoubleAddCount", &P::mDoubleAddCount),
        JsonField("mActiveDays", &P::mActiveDays), JsonField("adCount", &P::adCount),
        JsonField("mGetMonyFromADCount", &P::mGetMonyFromADCount), JsonField("resDic", &P::resDic),
        JsonField("mSpecialCard", &P::mSpecialCard));
}
