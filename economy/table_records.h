#pragma once
// The rows of the eight configuration tables, each with its list of table fields, and the weight
// intervals of the four tables that prizes are drawn from.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/task_type.h"
#include "economy/xml_attribute.h"
#include "frame/resource_type.h"

// Achievements. A chain starts at a row with mFirst 1 and goes on through mNextID (0: the end).
struct AchievementTaskTableData {
    int mBaseID = 0;
    eTaskType mTaskType = eTaskType::none;
    ResourceType mTargetItemType = ResourceType::GOLD;
    int mNeedCount = 0;
    std::string mIcon;
    ResourceType mRewardItemType = ResourceType::GOLD;
    int mRewardItemCount = 0;
    int mFirst = 0;
    int mNextID = 0;
    std::string mDesc;

    static std::vector<FieldExcelReflectionHandler<AchievementTaskTableData>> XmlFields();
};

struct DailyTaskTableData {
    int mBaseID = 0;
    eTaskType mTaskType = eTaskType::none;
    int64_t mRefreshCycle = 0;  // carried, not used
    ResourceType mTargetItemType = ResourceType::GOLD;
    int mNeedCount = 0;
    std::string mIcon;
    ResourceType mRewardItemType = ResourceType::GOLD;
    int mRewardItemCount = 0;
    std::string mDesc;

    static std::vector<FieldExcelReflectionHandler<DailyTaskTableData>> XmlFields();
};

// A weight interval [from, to): a draw r picks the first row with from <= r < to.
using WeightInterval = std::array<int16_t, 2>;

struct ScratchersTableData {
    int16_t mBaseID = 0;
    ResourceType mRewardItemType = ResourceType::GOLD;
    float mRewardItemCount = 0;
    std::string mIcon;
    int16_t mPR = 0;
    WeightInterval mPercentage{};

    int16_t Weight() const { return mPR; }
    static std::vector<FieldExcelReflectionHandler<ScratchersTableData>> XmlFields();
    static const std::vector<int16_t>& mPercentageGroup();
    static int16_t maxRange();
};

struct SlotSettingTableData {
    int16_t mBaseID = 0;
    ResourceType mRewardItemType = ResourceType::GOLD;
    float mRewardItemCount = 0;
    int16_t mOdds = 0;
    std::optional<std::vector<std::string>> mShowItemIndex;  // none: a losing row shows no fixed symbols
    WeightInterval mPercentage{};

    int16_t Weight() const { return mOdds; }
    static std::vector<FieldExcelReflectionHandler<SlotSettingTableData>> XmlFields();
    static const std::vector<int16_t>& mPercentageGroup();
    static int16_t maxRange();
};

struct TopSettingTableData {
    int16_t mBaseID = 0;
    std::string mName;
    ResourceType mItemType = ResourceType::GOLD;
    std::string mTimes;
    float mMoney = 0;
    std::string mIcon;

    static std::vector<FieldExcelReflectionHandler<TopSettingTableData>> XmlFields();
};

struct RandomMultData {
    int16_t mBaseID = 0;
    int16_t mPR = 0;
    WeightInterval mPercentage{};

    int16_t Weight() const { return mPR; }
    static std::vector<FieldExcelReflectionHandler<RandomMultData>> XmlFields();
    static const std::vector<int16_t>& mPercentageGroup();
    static int16_t maxRange();
};

struct LuckTrunTableData {
    int16_t mBaseID = 0;
    ResourceType mRewardItemType = ResourceType::GOLD;
    int16_t mRewardItemCount = 0;
    int16_t mPR = 0;
    std::string mIcon;
    WeightInterval mPercentage{};

    int16_t Weight() const { return mPR; }
    // Money, phone pieces, gift-card pieces and scratch tickets: prizes worth cash.
    static bool IsRewardCashType(ResourceType type);
    static std::vector<FieldExcelReflectionHandler<LuckTrunTableData>> XmlFields();
    static const std::vector<int16_t>& mPercentageGroup();
    static int16_t maxRange();
};

struct CashOutData {
    int mIndex = 0;
    std::string mCountryName;
    std::string mAbbr;
    float mCash = 0;
    int mGold = 0;
    int mWatch = 0;
    int mNeedActiveDays = 0;
};

struct CashoutSettingTableData {
    int mBaseID = 0;
    std::string mCountryName;
    std::string mAbbr;
    int mCash = 0;  // dollars
    int mGold = 0;
    int mWatch = 0;
    int mNeedDays = 0;

    // Built on the first call; later calls return the same object.
    CashOutData& GetCashOutData();
    static std::vector<FieldExcelReflectionHandler<CashoutSettingTableData>> XmlFields();

private:
    std::optional<CashOutData> mCashOutData;
};

// The weight intervals of a list, written into its rows: row i gets [s, s + w) with s the sum of
// the weights before it. Returns the running sums (the last one is the total). A total that would
// pass 32767 is a broken table: it is logged and the rows past the limit get empty intervals.
template <class Row>
std::vector<int16_t> ComputeWeightIntervals(std::vector<Row>& rows, const char* tableName);

// The row a draw r (0 <= r < total) picks: the first whose interval holds r; -1 for none.
int PickWeightedRow(const std::vector<int16_t>& group, int r);
