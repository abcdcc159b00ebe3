#pragma once
// Economy constants shared by the reward screens.
#include <cstdint>

struct GameConst {
    static constexpr uint16_t mScratchersOdds = 1;
    static constexpr int mMaxCash = 196;
    static constexpr int mMaxIphonePiece = 98;
    static constexpr int mMaxAmazonPiece1 = 23;
    static constexpr int mMaxAmazonPiece2 = 23;
    static constexpr int mMaxAmazonPiece3 = 24;
    static constexpr int mSlotPlayCost = 1000;
    static constexpr int mMaxPrizePool = 10;
    static constexpr int mPrizePoolRewardCion = 2000;
    static constexpr const char* CURDAYTOPSETTINGS_RECENT = "CurDayTopRecentSettings";
    static constexpr const char* CURDAYTOPSETTINGS_WIN = "CurDayTopWinSettings";
};
