/*
 * Maps table attributes to row members and turns row weights into intervals for random draws. The
 * XmlFields lists tell the table reader which attribute fills which member. For a weighted table,
 * the first call of mPercentageGroup computes the running sums, writes each row's interval and
 * caches the sums by row type; maxRange and later calls reuse them. PickWeightedRow turns a draw
 * and those sums into a row index. ResetWeights has to follow any change to the lists, or the old
 * sums stay in use.
 */
#include "economy/table_records.h"

#include "economy/table_data_manager.h"
#include "platform/log.h"

namespace {

// The weight intervals of one table, computed on first use.
template <class Row>
struct WeightCache {
    // There is one cache for each row type. An unset optional means not computed yet, which
    // differs from an empty vector, the computed result for an empty table.
    static inline std::optional<std::vector<int16_t>> group;
};

template <class Row>
const std::vector<int16_t>& cachedGroup(std::vector<Row>& rows, const char* name) {
    // A table asked for its weights before it is loaded caches an empty group, which stays until
    // ResetWeights. The returned reference points into the cache, so it must not be held across a
    // reset.
    auto& g = WeightCache<Row>::group;
    if (!g) g = ComputeWeightIntervals(rows, name);
    return *g;
}

// The last running sum is the sum of all accepted weights; an empty table gives 0, which leaves
// nothing to draw.
template <class Row>
int16_t total(const std::vector<int16_t>& group) {
    return group.empty() ? int16_t(0) : group.back();
}

}  // namespace

// Weights 10, 0 and 30 give the sums 10, 10, 40 and the intervals [0, 10), [10, 10) and [10, 40).
template <class Row>
std::vector<int16_t> ComputeWeightIntervals(std::vector<Row>& rows, const char* tableName) {
    std::vector<int16_t> group;
    group.reserve(rows.size());
    int sum = 0;
    bool reported = false;
    for (Row& row : rows) {
        int w = row.Weight();
        // The sum is kept as an int, so the test itself cannot overflow 16 bits. A refused row
        // counts as weight 0 and the loop goes on: at sum 32000 a weight of 1000 is refused, while
        // a following 500 still gets [32000, 32500).
        if (w < 0 || sum + w > 32767) {
            if (!reported) Log::Error(std::string(tableName) + ": weights below 0 or above 32767 in total");
            reported = true;
            w = 0;
        }
        row.mPercentage = {int16_t(sum), int16_t(sum + w)};
        sum += w;
        group.push_back(int16_t(sum));
    }
    return group;
}

// The template body is visible only in this source file, so other files can link only against the
// row types instantiated here. A new weighted row type used elsewhere needs its own line.
template std::vector<int16_t> ComputeWeightIntervals(std::vector<ScratchersTableData>&, const char*);
template std::vector<int16_t> ComputeWeightIntervals(std::vector<SlotSettingTableData>&, const char*);
template std::vector<int16_t> ComputeWeightIntervals(std::vector<RandomMultData>&, const char*);
template std::vector<int16_t> ComputeWeightIntervals(std::vector<LuckTrunTableData>&, const char*);

// With the sums 10, 10, 40 a draw of 9 picks row 0, 10 picks row 2 and 40 picks none. A row of
// weight 0 repeats the sum before it and so is never picked.
int PickWeightedRow(const std::vector<int16_t>& group, int r) {
    // Without this test a negative draw would pick the first row with a positive sum.
    if (r < 0) return -1;
    for (size_t i = 0; i < group.size(); ++i)
        if (r < group[i]) return int(i);
    return -1;
}

// The caches are separate statics, so a new weighted row type must be added here too or its sums
// would survive a reload.
void TableDataManager::ResetWeights() {
    WeightCache<ScratchersTableData>::group.reset();
    WeightCache<SlotSettingTableData>::group.reset();
    WeightCache<RandomMultData>::group.reset();
    WeightCache<LuckTrunTableData>::group.reset();
}

// ---- the field lists

std::vector<FieldExcelReflectionHandler<AchievementTaskTableData>> AchievementTaskTableData::XmlFields() {
    using R = AchievementTaskTableData;
    // Each entry pairs a member with the attribute it is read from; the two names often differ, as
    // with mBaseID and "id".
    return {XmlField("mBaseID", &R::mBaseID, XMLAttribute("id")),
            XmlField("mTaskType", &R::mTaskType, XMLAttribute("type")),
            XmlField("mTargetItemType", &R::mTargetItemType, XMLAttribute("targetItemType")),
            XmlField("mNeedCount", &R::mNeedCount, XMLAttribute("needCount")),
            XmlField("mIcon", &R::mIcon, XMLAttribute("icon")),
            XmlField("mRewardItemType", &R::mRewardItemType, XMLAttribute("rewardItemType")),
            XmlField("mRewardItemCount", &R::mRewardItemCount, XMLAttribute("rewardItemCount")),
            XmlField("mFirst", &R::mFirst, XMLAttribute("first")),
            XmlField("mNextID", &R::mNextID, XMLAttribute("nextID")),
            XmlField("mDesc", &R::mDesc, XMLAttribute("desc"))};
}

std::vector<FieldExcelReflectionHandler<DailyTaskTableData>> DailyTaskTableData::XmlFields() {
    using R = DailyTaskTableData;
    return {XmlField("mBaseID", &R::mBaseID, XMLAttribute("id")),
            XmlField("mTaskType", &R::mTaskType, XMLAttribute("type")),
            XmlField("mRefreshCycle", &R::mRefreshCycle, XMLAttribute("refreshCycle")),
            XmlField("mTargetItemType", &R::mTargetItemType, XMLAttribute("targetItemType")),
            XmlField("mNeedCount", &R::mNeedCount, XMLAttribute("needCount")),
            XmlField("mIcon", &R::mIcon, XMLAttribute("icon")),
            XmlField("mRewardItemType", &R::mRewardItemType, XMLAttribute("rewardItemType")),
            XmlField("mRewardItemCount", &R::mRewardItemCount, XMLAttribute("rewardItemCount")),
            XmlField("mDesc", &R::mDesc, XMLAttribute("desc"))};
}

std::vector<FieldExcelReflectionHandler<ScratchersTableData>> ScratchersTableData::XmlFields() {
    using R = ScratchersTableData;
    // mPercentage has no entry because ComputeWeightIntervals derives it from the weights after
    // loading.
    return {XmlField("mBaseID", &R::mBaseID, XMLAttribute("id")),
            XmlField("mRewardItemType", &R::mRewardItemType, XMLAttribute("itemType")),
            XmlField("mRewardItemCount", &R::mRewardItemCount, XMLAttribute("count")),
            XmlField("mIcon", &R::mIcon, XMLAttribute("icon")), XmlField("mPR", &R::mPR, XMLAttribute("PR"))};
}

std::vector<FieldExcelReflectionHandler<SlotSettingTableData>> SlotSettingTableData::XmlFields() {
    using R = SlotSettingTableData;
    // mShowItemIndex is the only list member here, and its attribute is the only one given a ','
    // as well.
    return {XmlField("mBaseID", &R::mBaseID, XMLAttribute("id")),
            XmlField("mRewardItemType", &R::mRewardItemType, XMLAttribute("rewardID")),
            XmlField("mRewardItemCount", &R::mRewardItemCount, XMLAttribute("rewardCount")),
            XmlField("mOdds", &R::mOdds, XMLAttribute("odds")),
            XmlField("mShowItemIndex", &R::mShowItemIndex, XMLAttribute("showItemIndex", ','))};
}

std::vector<FieldExcelReflectionHandler<TopSettingTableData>> TopSettingTableData::XmlFields() {
    using R = TopSettingTableData;
    return {XmlField("mBaseID", &R::mBaseID, XMLAttribute("id")),
            XmlField("mName", &R::mName, XMLAttribute("name")),
            XmlField("mItemType", &R::mItemType, XMLAttribute("itemType")),
            XmlField("mTimes", &R::mTimes, XMLAttribute("times")),
            XmlField("mMoney", &R::mMoney, XMLAttribute("money")),
            XmlField("mIcon", &R::mIcon, XMLAttribute("icon"))};
}

std::vector<FieldExcelReflectionHandler<RandomMultData>> RandomMultData::XmlFields() {
    using R = RandomMultData;
    return {XmlField("mBaseID", &R::mBaseID, XMLAttribute("id")),
            XmlField("mPR", &R::mPR, XMLAttribute("PR"))};
}

std::vector<FieldExcelReflectionHandler<LuckTrunTableData>> LuckTrunTableData::XmlFields() {
    using R = LuckTrunTableData;
    // The weight mPR comes from "odds" in this table, not from "PR" as in the scratcher and
    // multiplier tables.
    return {XmlField("mBaseID", &R::mBaseID, XMLAttribute("id")),
            XmlField("mRewardItemType", &R::mRewardItemType, XMLAttribute("rewardID")),
            XmlField("mRewardItemCount", &R::mRewardItemCount, XMLAttribute("rewardCount")),
            XmlField("mPR", &R::mPR, XMLAttribute("odds")),
            XmlField("mIcon", &R::mIcon, XMLAttribute("icon"))};
}

std::vector<FieldExcelReflectionHandler<CashoutSettingTableData>> CashoutSettingTableData::XmlFields() {
    using R = CashoutSettingTableData;
    // The id comes from "index" here. mCashOutData has no entry, since GetCashOutData builds it
    // from the other members.
    return {XmlField("mBaseID", &R::mBaseID, XMLAttribute("index")),
            XmlField("mCountryName", &R::mCountryName, XMLAttribute("countryName")),
            XmlField("mAbbr", &R::mAbbr, XMLAttribute("abbr")),
            XmlField("mCash", &R::mCash, XMLAttribute("cash")),
            XmlField("mGold", &R::mGold, XMLAttribute("gold")),
            XmlField("mWatch", &R::mWatch, XMLAttribute("watch")),
            XmlField("mNeedDays", &R::mNeedDays, XMLAttribute("needActiveDays"))};
}

// ---- weights and the rest

const std::vector<int16_t>& ScratchersTableData::mPercentageGroup() {
    // This call also writes mPercentage into the rows, so it must have run before a row's interval
    // is read.
    return cachedGroup(TableDataManager::mScratchersTableData, "ScratchersTable");
}
int16_t ScratchersTableData::maxRange() {
    return total<ScratchersTableData>(mPercentageGroup());
}
const std::vector<int16_t>& SlotSettingTableData::mPercentageGroup() {
    return cachedGroup(TableDataManager::mSlotSettingTableData, "SlotTable");
}
int16_t SlotSettingTableData::maxRange() {
    return total<SlotSettingTableData>(mPercentageGroup());
}
const std::vector<int16_t>& RandomMultData::mPercentageGroup() {
    return cachedGroup(TableDataManager::mRandomMultData, "RandomMultTable");
}
int16_t RandomMultData::maxRange() {
    return total<RandomMultData>(mPercentageGroup());
}
const std::vector<int16_t>& LuckTrunTableData::mPercentageGroup() {
    return cachedGroup(TableDataManager::mLuckTrunTableData, "LuckTrunTable");
}
int16_t LuckTrunTableData::maxRange() {
    return total<LuckTrunTableData>(mPercentageGroup());
}

// A resource type added later counts as not worth cash until it is listed here.
bool LuckTrunTableData::IsRewardCashType(ResourceType type) {
    switch (type) {
        case ResourceType::MONEY:
        case ResourceType::iphonePiece:
        case ResourceType::amazonPiece1:
        case ResourceType::amazonPiece2:
        case ResourceType::amazonPiece3:
        case ResourceType::lottoTicket:
            return true;
        default:
            return false;
    }
}

// The result is a snapshot: changes to the row after the first call do not reach it. The values
// are matched by position, so their order must follow the members of CashOutData. The reference
// points into the row and ends with it when the table is cleared or reloaded.
CashOutData& CashoutSettingTableData::GetCashOutData() {
    if (!mCashOutData)
        mCashOutData = CashOutData{mBaseID, mCountryName, mAbbr, float(mCash), mGold, mWatch, mNeedDays};
    return *mCashOutData;
}
