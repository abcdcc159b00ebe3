// The configuration tables: the reader's rules (rows, markers, conversions, its log lines), the
// weight intervals, and the eight delivered tables as a game's economy needs them.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <map>
#include <set>

#include "economy/table_data_manager.h"
#include "economy/xml_serialization_master.h"
#include "platform/testing/test_world.h"

namespace {

// A record with one field of each marker kind, for the reader's own rules.
struct ProbeRow {
    // The defaults are also the sign that nothing was read: -1, 99 and "none" do not occur as
    // input in these tests, so finding them afterwards means the reader left the member alone.
    int mID = -1;
    float mScale = 1;
    bool mOn = false;
    std::string mName = "none";
    // Optional, so that a list the table does not give differs from a list with no parts.
    std::optional<std::vector<int>> mSizes;
    int16_t mSecond = 99;

    // Ties each member to the child element that feeds it; despite its name, XMLAttribute refers
    // to an element such as <id>. A separator alone splits the text into a list, and a separator
    // with an index picks one part. The member name given first is the one that shows up in the
    // log lines.
    static std::vector<FieldExcelReflectionHandler<ProbeRow>> XmlFields() {
        return {XmlField("mID", &ProbeRow::mID, XMLAttribute("id")),
                XmlField("mScale", &ProbeRow::mScale, XMLAttribute("scale")),
                XmlField("mOn", &ProbeRow::mOn, XMLAttribute("on")),
                XmlField("mName", &ProbeRow::mName, XMLAttribute("name")),
                XmlField("mSizes", &ProbeRow::mSizes, XMLAttribute("sizes", ',')),
                XmlField("mSecond", &ProbeRow::mSecond, XMLAttribute("pair", ':', 1))};
    }
};

// Wraps the rows in the root element, whose name is passed again because the reader must find it
// under that name.
std::vector<ProbeRow> readProbe(const std::string& rows) {
    return XMLSerializationMaster::Serialization<ProbeRow>("<Table>" + rows + "</Table>", "Table");
}

// The world captures log lines, which is how these tests see problems that the reader reports
// without throwing.
class TableReaderTest : public ::testing::Test {
protected:
    TestWorld world;
};

TEST_F(TableReaderTest, RowsOfUnknownElementsAreDroppedAndStillCounted) {
    auto rows = readProbe(
        "<Row><id>1</id></Row>"
        "<Row><colour>red</colour><size>3</size></Row>"
        "<Anything><id>x</id><scale>2.5</scale></Anything>");
    // The row element's own tag is not checked: <Anything> is read like <Row>. Only the second row
    // goes, since neither of its children matches a field.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].mID, 1);
    EXPECT_EQ(rows[1].mID, -1);  // did not convert: the default stays, the row still counts
    EXPECT_FLOAT_EQ(rows[1].mScale, 2.5f);
    // The index in the message starts at zero, so 1 is the second row.
    EXPECT_TRUE(world.Logged("1行数据没有对应数据类型!"));
    // The third row is row 2: the dropped row was counted.
    EXPECT_TRUE(
        world.Logged("序列化表格出错！第2行数据出错,源数据：x,目标标签名:id,目标转换类型:Int32,报错信息"));
}

TEST_F(TableReaderTest, EachMarkerKindReadsItsText) {
    struct Case {
        std::string row;
        std::optional<std::vector<int>> sizes;
        int16_t second;
        std::string name;
    };
    // Each case is a one-row table, and the members its text does not set are expected at their
    // defaults.
    const Case cases[] = {
        {"<sizes>0</sizes>", std::nullopt, 99, "none"},                          // a lone 0 is no list
        {"<sizes>3,1,2</sizes>", std::vector<int>{3, 1, 2}, 99, "none"},         // in order
        {"<sizes>7</sizes><pair>4:5:6</pair>", std::vector<int>{7}, 5, "none"},  // the part at index 1
        {"<pair>4</pair><name></name>", std::nullopt, 99, "none"},    // index past the parts; empty text
        {"<name> Lucky  7 </name>", std::nullopt, 99, " Lucky  7 "},  // strings as they are
    };
    for (const Case& c : cases) {
        auto rows = readProbe("<Row>" + c.row + "</Row>");
        ASSERT_EQ(rows.size(), 1u) << c.row;
        EXPECT_EQ(rows[0].mSizes, c.sizes) << c.row;
        EXPECT_EQ(rows[0].mSecond, c.second) << c.row;
        EXPECT_EQ(rows[0].mName, c.name) << c.row;
    }
    // Logged by the case <pair>4</pair>: splitting at the colon gives one part, and index 1 needs
    // two. The row is number 0 because each case is a table of its own.
    EXPECT_TRUE(
        world.Logged("序列化mSecond第0行的pair属性不满足1的个数，检测表格或者代码，已跳过使用默认值"));
}

TEST_F(TableReaderTest, SlotSymbolsAreAbsentForZeroAndInOrderOtherwise) {
    auto rows = XMLSerializationMaster::Serialization<SlotSettingTableData>(
        "<Table><Row><id>1</id><rewardID>1</rewardID><showItemIndex>0</showItemIndex></Row>"
        "<Row><id>2</id><rewardCount>0.5</rewardCount><showItemIndex>a,b,c</showItemIndex></Row></Table>",
        "Table");
    // The row with a lone 0 must end up without a list, not with one symbol "0"; 0.5 shows that
    // reward counts keep their fraction.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].mRewardItemType, ResourceType::None);
    EXPECT_FALSE(rows[0].mShowItemIndex.has_value());
    EXPECT_EQ(rows[1].mShowItemIndex, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FLOAT_EQ(rows[1].mRewardItemCount, 0.5f);
}

TEST_F(TableReaderTest, NumbersAndFlagsConvertTheSameWayEverywhere) {
    // A machine whose language writes a decimal comma still reads "0.5" as a half.
    const char* before = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because the pointer setlocale returns may be overwritten by the next call to
    // it.
    std::string saved = before ? before : "C";
    // Falls back to French where the German locale is not installed. If neither is, the call
    // changes nothing and the C++ locale below still supplies the decimal comma.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "fr_FR.UTF-8");
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // C functions and C++ streams take their decimal point from different settings, so both are
    // switched. The locale owns the new facet and deletes it.
    std::locale oldGlobal = std::locale::global(std::locale(std::locale::classic(), new Comma));

    struct Case {
        std::string row;
        float scale;
        bool on;
        int id;
    };
    // Text has to convert as a whole: "0,5" is rejected and the default 1 stays, instead of the
    // leading 0 being taken. When an element is repeated, failures are passed over, so
    // 99999999999, too large for 32 bits, gives way to 12.
    const Case cases[] = {
        {"<scale>0.5</scale>", 0.5f, false, -1},
        {"<scale>0,5</scale><on>0</on>", 1.0f, false, -1},       // not a number here
        {"<on>1</on>", 1.0f, true, -1},                          // flags are integers
        {"<on>-2</on>", 1.0f, true, -1},                         // any non-zero is true
        {"<on>true</on><id>4</id>", 1.0f, false, 4},             // the word is not accepted
        {"<id>x</id><id>7</id><id>8</id>", 1.0f, false, 7},      // the first that converts wins
        {"<id>99999999999</id><id> 12 </id>", 1.0f, false, 12},  // out of range; spaces around
    };
    for (const Case& c : cases) {
        auto rows = readProbe("<Row>" + c.row + "</Row>");
        ASSERT_EQ(rows.size(), 1u) << c.row;
        EXPECT_FLOAT_EQ(rows[0].mScale, c.scale) << c.row;
        EXPECT_EQ(rows[0].mOn, c.on) << c.row;
        EXPECT_EQ(rows[0].mID, c.id) << c.row;
    }
    // Both settings are process-wide, so they are put back for the tests that run afterwards.
    std::locale::global(oldGlobal);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST_F(TableReaderTest, DebugModeLogsEveryRowAndValue) {
    // The flag is static and outlives this test. Left on, it would also break the delivered-table
    // tests, whose set-up treats each log line as a failure.
    SerializationTools::displayDEBUG = true;
    readProbe("<Row><id>3</id></Row>");
    SerializationTools::displayDEBUG = false;
    EXPECT_TRUE(world.Logged("序列化第0数据中--------------------------"));
    EXPECT_TRUE(world.Logged("源数据值:3"));
    EXPECT_TRUE(world.Logged("id|mID|3"));
}

TEST_F(TableReaderTest, BrokenTextGivesAnEmptyTableAndALogLine) {
    // Three ways to be unusable: no text at all, a row that is never closed, and well-formed text
    // under the wrong root.
    for (std::string text : {"", "<Table><Row><id>1</id></Table>", "<Other><Row><id>1</id></Row></Other>"}) {
        // Cleared each time so that a line logged for the previous text cannot satisfy the check
        // for this one.
        world.ClearLog();
        EXPECT_TRUE((XMLSerializationMaster::Serialization<ProbeRow>(text, "Table").empty())) << text;
        EXPECT_FALSE(world.logLines().empty()) << text;
    }
}

TEST_F(TableReaderTest, AMarkerThatDoesNotFitItsMemberIsAProgrammingError) {
    // The mismatch is caught while the field is being described, before any table is read: a plain
    // number must not have a separator, and a list must have one.
    EXPECT_THROW(XmlField("mID", &ProbeRow::mID, XMLAttribute("id", ',')), std::logic_error);
    EXPECT_THROW(XmlField("mSizes", &ProbeRow::mSizes, XMLAttribute("sizes")), std::logic_error);
}

TEST_F(TableReaderTest, WeightIntervalsFollowTheRowsAndSkipEmptyWeights) {
    TableDataManager::Instance();
    // The table is static and shared, so rows left by other code would shift the totals.
    TableDataManager::mRandomMultData.clear();
    for (int w : {10, 0, 30}) {
        RandomMultData row;
        // The size before the row is added, which numbers the rows 0, 1 and 2.
        row.mBaseID = int16_t(TableDataManager::mRandomMultData.size());
        row.mPR = int16_t(w);
        TableDataManager::mRandomMultData.push_back(row);
    }
    TableDataManager::ResetWeights();
    // The group holds running totals in row order: 10, then 10 + 0, then 10 + 30. The last one is
    // the range to draw from.
    EXPECT_EQ(RandomMultData::mPercentageGroup(), (std::vector<int16_t>{10, 10, 40}));
    EXPECT_EQ(RandomMultData::maxRange(), 40);
    // A reference to the static table, so the checks after the second ResetWeights see the
    // recomputed intervals.
    const auto& rows = TableDataManager::mRandomMultData;
    EXPECT_EQ(rows[0].mPercentage, (WeightInterval{0, 10}));
    // Intervals include their start but not their end, so a zero weight makes an empty one that no
    // number can hit.
    EXPECT_EQ(rows[1].mPercentage, (WeightInterval{10, 10}));
    EXPECT_EQ(rows[2].mPercentage, (WeightInterval{10, 40}));
    std::map<int, int> picked;
    // Tries each number that can be drawn: 0 to 9 pick row 0, and 10 to 39 pick row 2. The end of
    // the range itself, 40, belongs to no row and gives -1.
    for (int r = 0; r < RandomMultData::maxRange(); ++r)
        picked[PickWeightedRow(RandomMultData::mPercentageGroup(), r)]++;
    EXPECT_EQ(picked, (std::map<int, int>{{0, 10}, {2, 30}}));
    EXPECT_EQ(PickWeightedRow(RandomMultData::mPercentageGroup(), 40), -1);

    // A weight that would carry the total past 16 bits is a broken row: logged, and never drawn.
    TableDataManager::mRandomMultData[1].mPR = 32760;
    // Intervals are derived from the weights, so a changed mPR counts only after this call. Here
    // 10 + 32760 is 32770, above 32767, so row 1 is treated as weight 0 while row 2 keeps its 30
    // and the total stays 40.
    TableDataManager::ResetWeights();
    EXPECT_EQ(RandomMultData::maxRange(), 40);
    EXPECT_EQ(rows[1].mPercentage, (WeightInterval{10, 10}));
    EXPECT_TRUE(world.Logged("RandomMultTable: weights below 0 or above 32767 in total"));
}

}  // namespace

namespace {

// The delivered tables, loaded as start-up loads them.
class DeliveredTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        TableDataManager::Instance().InitDataM();
        // The reader logs bad rows and carries on with defaults, so a damaged table would load
        // without failing. Turning each log line into a failure makes such damage visible.
        for (const auto& line : world.logLines()) ADD_FAILURE() << "loading logged: " << line.text;
    }
    TestWorld world;
    using M = TableDataManager;
};

TEST_F(DeliveredTablesTest, AchievementsFormChainsOverEveryKindOfEvent) {
    const auto& rows = M::mAchievementTaskTableData;
    // Points into the table's own rows, which is fine as long as the table is not changed during
    // the test.
    std::map<int, const AchievementTaskTableData*> byId;
    for (const auto& r : rows) EXPECT_TRUE(byId.emplace(r.mBaseID, &r).second) << "twice: " << r.mBaseID;
    std::set<int> reached;
    std::set<std::pair<eTaskType, ResourceType>> kinds;
    for (const auto& head : rows) {
        // Chains are walked from their heads only; later links are reached through mNextID.
        if (head.mFirst != 1) continue;
        kinds.insert({head.mTaskType, head.mTargetItemType});
        // Starts at zero, so the head must ask for at least 1 and each later link for more than
        // the one before.
        int need = 0;
        // An mNextID of 0 ends the chain. Since at() throws for an unknown id, the assertion at
        // the end of the body checks the next id before this step looks it up.
        for (const auto* r = &head; r; r = r->mNextID ? byId.at(r->mNextID) : nullptr) {
            EXPECT_TRUE(reached.insert(r->mBaseID).second) << "in two chains or a loop: " << r->mBaseID;
            EXPECT_EQ(r->mTaskType, head.mTaskType) << r->mBaseID;
            EXPECT_GT(r->mNeedCount, need) << "each link asks more: " << r->mBaseID;
            need = r->mNeedCount;
            EXPECT_TRUE(r->mRewardItemType == ResourceType::GOLD ||
                        r->mRewardItemType == ResourceType::MONEY);
            EXPECT_GT(r->mRewardItemCount, 0);
            EXPECT_FALSE(r->mDesc.empty());
            if (r->mNextID) {
                ASSERT_TRUE(byId.count(r->mNextID)) << r->mBaseID << " -> " << r->mNextID;
            }
        }
    }
    // Each row visited adds one id, so a row that no head leads to leaves this set smaller than
    // the table.
    EXPECT_EQ(reached.size(), rows.size()) << "every achievement belongs to a chain";
    // The kinds of event that need a chain of their own; they were collected from the chain heads.
    for (auto kind : std::initializer_list<std::pair<eTaskType, ResourceType>>{
             {eTaskType::win, ResourceType::None},
             {eTaskType::get, ResourceType::GOLD},
             {eTaskType::get, ResourceType::Score},
             {eTaskType::cost, ResourceType::Undo},
             {eTaskType::cost, ResourceType::Tips},
             {eTaskType::useLuckTurn, ResourceType::None},
             {eTaskType::getEveryReward, ResourceType::None},
             {eTaskType::getSkin, ResourceType::None}})
        EXPECT_TRUE(kinds.count(kind)) << int(kind.first) << " " << int(kind.second);
}

TEST_F(DeliveredTablesTest, DailyTasksHaveExactlyOneFinishAll) {
    int finishAll = 0;
    for (const auto& r : M::mDialyTaskTableData) {
        // Counted apart because the table must hold this task once: neither missing nor doubled.
        if (r.mTaskType == eTaskType::finishAllDailyTask) ++finishAll;
        EXPECT_GT(r.mNeedCount, 0);
        EXPECT_FALSE(r.mDesc.empty());
    }
    EXPECT_EQ(finishAll, 1);
    EXPECT_GE(M::mDialyTaskTableData.size(), 5u);
}

TEST_F(DeliveredTablesTest, PrizeTablesHoldTheRowsTheirScreensAskFor) {
    // Generic over the row type, needing only an mBaseID; it serves five different tables here or
    // below.
    auto ids = [](const auto& rows) {
        std::set<int> out;
        for (const auto& r : rows) out.insert(r.mBaseID);
        return out;
    };
    EXPECT_GE(M::mScratchersTableData.size(), 8u);
    EXPECT_TRUE(ids(M::mScratchersTableData).count(8));  // the row the caps fall back to
    for (const auto& r : M::mSlotSettingTableData) {
        if (r.mRewardItemType == ResourceType::None)
            EXPECT_FALSE(r.mShowItemIndex) << r.mBaseID;
        else
            EXPECT_EQ(r.mShowItemIndex.value_or(std::vector<std::string>{}).size(), 3u) << r.mBaseID;
    }
    EXPECT_TRUE(ids(M::mSlotSettingTableData).count(12));
    EXPECT_EQ(M::mTopSettingTableData.size(), 80u);
    EXPECT_EQ(M::mTopSettingTableData.size() % 20, 0u);
    for (const auto& r : M::mTopSettingTableData) {
        EXPECT_FALSE(r.mName.empty());
        EXPECT_FALSE(r.mTimes.empty());
        EXPECT_GT(r.mMoney, 0);
    }
    EXPECT_EQ(ids(M::mRandomMultData), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(ids(M::mLuckTrunTableData), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    std::set<std::string> countries;
    // Taken by reference because the addresses compared below must come from the row stored in the
    // table, not from a copy.
    for (auto& r : M::mCashoutSettingTableData) {
        countries.insert(r.mAbbr);
        CashOutData& d = r.GetCashOutData();
        EXPECT_EQ(&d, &r.GetCashOutData());  // built once
        EXPECT_EQ(d.mCash, float(r.mCash));
        EXPECT_EQ(d.mNeedActiveDays, r.mNeedDays);
    }
    EXPECT_GE(countries.size(), 3u);

    // Every weighted table draws within 16 bits, and every row can be drawn.
    auto checkWeights = [](const auto& rows, int16_t total, const char* name) {
        // Summed as int, so a total too large for 16 bits shows up as a failed check instead of
        // wrapping.
        int sum = 0;
        for (const auto& r : rows) {
            EXPECT_GT(r.Weight(), 0) << name;
            sum += r.Weight();
        }
        EXPECT_LT(sum, 32768) << name;
        // A row refused for its weight would be missing from the total, so equality shows that
        // each weight was accepted.
        EXPECT_EQ(total, sum) << name;
    };
    checkWeights(M::mScratchersTableData, ScratchersTableData::maxRange(), "scratch");
    checkWeights(M::mSlotSettingTableData, SlotSettingTableData::maxRange(), "slot");
    checkWeights(M::mRandomMultData, RandomMultData::maxRange(), "mult");
    checkWeights(M::mLuckTrunTableData, LuckTrunTableData::maxRange(), "wheel");
    // The test is wider than money: lottoTicket counts as a cash type, GOLD does not.
    EXPECT_TRUE(LuckTrunTableData::IsRewardCashType(ResourceType::lottoTicket));
    EXPECT_FALSE(LuckTrunTableData::IsRewardCashType(ResourceType::GOLD));
}

}  // namespace
