/*
 * Fills the static table lists from the XML resources and empties them again. Each list goes from
 * resource text through the XML reader into typed rows, and both loading and clearing finish by
 * dropping the cached weight intervals, which are derived from those rows.
 */
#include "economy/table_data_manager.h"

#include "platform/log.h"
#include "platform/resources.h"

TableDataManager::~TableDataManager() {
    // The lists are static members, so they would outlive the instance if they were not emptied
    // here.
    Clear();
}

void TableDataManager::InitDataM() {
    mAchievementTaskTableData = ConversionXml<AchievementTaskTableData>("AchievementTaskTable");
    mDialyTaskTableData = ConversionXml<DailyTaskTableData>("DialyTaskTable");
    mScratchersTableData = ConversionXml<ScratchersTableData>("ScratchersTable");
    mSlotSettingTableData = ConversionXml<SlotSettingTableData>("SlotTable");
    mTopSettingTableData = ConversionXml<TopSettingTableData>("TopSettingTable");
    mRandomMultData = ConversionXml<RandomMultData>("RandomMultTable");
    mLuckTrunTableData = ConversionXml<LuckTrunTableData>("LuckTrunTable");
    mCashoutSettingTableData = ConversionXml<CashoutSettingTableData>("CoinCashOutTable");
    // Sums cached from earlier lists would not fit the new rows, whose own intervals start out
    // empty.
    ResetWeights();
}

std::string TableDataManager::LoadAssetXml(const std::string& name) {
    auto text = Resources::LoadText("Xml/" + name);
    if (!text) {
        Log::Error("Table resource not found: Xml/" + name);
        return {};
    }
    return *text;
}

void TableDataManager::Clear() {
    mAchievementTaskTableData.clear();
    mDialyTaskTableData.clear();
    mScratchersTableData.clear();
    mSlotSettingTableData.clear();
    mTopSettingTableData.clear();
    mRandomMultData.clear();
    mLuckTrunTableData.clear();
    mCashoutSettingTableData.clear();
    ResetWeights();
}
