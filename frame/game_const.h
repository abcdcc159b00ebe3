#pragma once
// Economy constants shared by the reward screens: the caps at which a prize is replaced by another,
// the slot machine's price and prize pool, and the keys of the two leaderboard lists.
#include <cstdint>

struct GameConst {
    static constexpr uint16_t mScratchersOdds = 1;
    static constexpr float mMaxCash = 196;  // dollars: money prizes are replaced from here on
    static constexpr int mMaxIphonePiece = 98;
    static constexpr int mMaxAmazonPiece1 = 23;
    static constexpr int mMaxAmazonPiece2 = 23;
    static constexpr int mMaxAmazonPiece3 = 24;
    static constexpr int mSlotPlayCost = 1000;  // coins per slot spin
    static constexpr int mMaxPrizePool = 10;    // cap of the slot prize-pool counter
    static constexpr int mPrizePoolRewardCion = 2000;
    static constexpr const char* CURDAYTOPSETTINGS_RECENT = "CurDayTopRecentSettings";
    static constexpr const char* CURDAYTOPSETTINGS_WIN = "CurDayTopWinSettings";
};
