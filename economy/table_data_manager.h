#pragma once
// The eight configuration tables, loaded once at start-up from the XML text resources under
// "Xml/" and read by the economy for the rest of the run.
#include <string>
#include <vector>

#include "economy/table_records.h"
#include "economy/xml_serialization_master.h"
#include "frame/singleton.h"

class TableDataManager : public Singleton<TableDataManager> {
public:
    static TableDataManager& Instance() { return Singleton<TableDataManager>::Instance(); }
    // Dropping the manager (the end of a world) empties the tables, so the next run loads afresh.
    ~TableDataManager() override;

    static inline std::vector<AchievementTaskTableData> mAchievementTaskTableData;
    static inline std::vector<DailyTaskTableData> mDialyTaskTableData;
    static inline std::vector<ScratchersTableData> mScratchersTableData;
    static inline std::vector<SlotSettingTableData> mSlotSettingTableData;
    static inline std::vector<TopSettingTableData> mTopSettingTableData;
    static inline std::vector<RandomMultData> mRandomMultData;
    static inline std::vector<LuckTrunTableData> mLuckTrunTableData;
    static inline std::vector<CashoutSettingTableData> mCashoutSettingTableData;

    // Loads the eight tables in their fixed order. A missing table is logged and stays empty.
    void InitDataM() override;

    // The text of resource "Xml/<name>"; empty (and logged) when there is none.
    static std::string LoadAssetXml(const std::string& name);
    template <class T>
    static std::vector<T> ConversionXml(const std::string& name) {
        return XMLSerializationMaster::Serialization<T>(LoadAssetXml(name), "Table");
    }

    // Empties every table and forgets the weight intervals.
    static void Clear();
    // Forgets the weight intervals, so they are computed again from the lists as they are now.
    static void ResetWeights();
};
