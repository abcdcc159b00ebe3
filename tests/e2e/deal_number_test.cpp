// Deals by number through the whole program in this process: a start with a deal number deals
// that pair of the shipped library (and gives way to no saved game), a won numbered deal is in the
// statistics of the next start, and on the table a deal by number and its replay deal those cards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_main.h"
#include "drivers/autoplay.h"
#include "engine/deal_library.h"
#include "engine/solitaire.h"
#include "engine/utils.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/resources.h"
#include "platform/runner.h"
#include "platform/world.h"
#include "table/deal_numbers.h"
#include "table/game_settings.h"
#include "table/stage_manager.h"
#include "table/stats_settings.h"
#include "tests/support/table_world.h"

namespace fs = std::filesystem;

namespace {

// The card ids of pair `number` of a shipped library, in deal order.
std::vector<int> PairIds(int number, bool oneCard = true) {
    auto text = Resources::LoadText(oneCard ? "deals/textAssetOneCard.txt" : "deals/textAssetThreeCards.txt");
    EXPECT_TRUE(text);
    std::vector<int> ids;
    for (const Card& c : CalendarParser::DeckParse(SolutionAsset(*text).Pair(number - 1)[0]))
        ids.push_back(c.Id());
    return ids;
}

// What a run left on its table and in its statistics, read in its last frame.
struct Seen {
    std::vector<int> dealt;
    int number = -1;
    std::vector<WonDeal> won;
};

class RunEnd : public Component {
public:
    static inline Seen seen;
    void LateUpdate() override {
        StageManager* stage = StageManager::Instance();
        if (!stage || !stage->GetSolitaire()) return;
        seen.dealt = stage->GetSolitaire()->GetStartingCardsId();
        seen.number = DealNumbers::Current();
        seen.won = StatsSettings::Instance().lastWonDeals;
    }
};

class DealNumberRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "solitaire-dealnum-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(tmpl.data()));
        dir = tmpl;
        Log::SetEcho(std::getenv("SOLITAIRE_TEST_ECHO") != nullptr);
    }
    void TearDown() override {
        DealNumbers::TakeStartDeal();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // One run, as `solitaire --headless --data-dir dir --frames F [--deal N] [--autoplay A]` makes it.
    Seen Run(int frames, int deal, const std::string& autoplay = {}) {
        GameSettings::Reset();
        Utils::SetGlobalSeed(11);
        RegisterGameScenes();
        RunEnd::seen = {};
        if (deal > 0) DealNumbers::SetStartDeal(deal);
        RunOptions options;
        options.headless = true;
        options.frames = frames;
        options.dataDir = dir.string();
        const int status = RunGame(options, [&](World& world) {
            StartSolitaire();
            if (!autoplay.empty()) Autoplayer::Install(world, autoplay, true);
            GameObject* end = GameObject::Create("RunEnd");
            end->DontDestroyOnLoad();
            end->AddComponent<RunEnd>();
        });
        EXPECT_EQ(status, 0);
        GameSettings::Reset();
        return RunEnd::seen;
    }
    fs::path dir;
};

TEST_F(DealNumberRunTest, AStartWithADealNumberDealsThatPair) {
    const Seen seen = Run(200, 17);
    EXPECT_EQ(seen.dealt, PairIds(17));
    EXPECT_EQ(seen.number, 17);
    // Another number in the same folder: the start deal is not held over from the last run.
    EXPECT_EQ(Run(200, 1999).dealt, PairIds(1999));
}

TEST_F(DealNumberRunTest, AResumedGameKeepsItsNumberAndADealNumberReplacesTheSavedGame) {
    // Part of deal 17 is played and the run ends: the next start lays that game out again.
    ASSERT_EQ(Run(600, 17, "solution:12").dealt, PairIds(17));
    const Seen resumed = Run(300, 0);
    EXPECT_EQ(resumed.dealt, PairIds(17));
    EXPECT_EQ(resumed.number, 17);
    // Asked for by number, another deal comes instead of the saved game.
    const Seen asked = Run(300, 1999);
    EXPECT_EQ(asked.dealt, PairIds(1999));
    EXPECT_EQ(asked.number, 1999);
}

TEST_F(DealNumberRunTest, AWonNumberedDealIsInTheStatisticsOfTheNextStart) {
    const Seen won = Run(2400, 5, "games:1");
    ASSERT_EQ(won.dealt, PairIds(5));
    ASSERT_FALSE(won.won.empty()) << "deal 5 was not won in the run";
    EXPECT_EQ(won.won.front(), (WonDeal{5, true}));
    const Seen next = Run(200, 0);
    EXPECT_EQ(next.won, won.won);
}

// On the table: the deal in play has its number, a deal by number deals its pair, and the replay
// deals the same cards from their start with the counters at zero.
class DealNumberTableTest : public ::testing::Test {
protected:
    // The shipped libraries rather than the table world's one-pair ones.
    stagetest::TableWorld t{{}, [] { SolutionAsset::SetTextLoader({}); }};
};

TEST_F(DealNumberTableTest, TheDealInPlayHasItsNumberAndTheLabelShowsIt) {
    const int number = DealNumbers::Current();
    ASSERT_GE(number, 1);
    EXPECT_EQ(t.engine().GetStartingCardsId(), PairIds(number));
    EXPECT_EQ(DealNumbers::Label(), "Deal " + std::to_string(number) + " \xC2\xB7 Draw 1");
    // The deal goes on in draw three, but its number counts in the draw-one library.
    t.settings().isOneCardSet = false;
    EXPECT_EQ(DealNumbers::Current(), 0);
    EXPECT_EQ(DealNumbers::Label(), "Draw 3");
}

TEST_F(DealNumberTableTest, ADealByNumberAndItsReplayDealThePairFromItsStart) {
    const int size = DealNumbers::LibrarySize(true);
    ASSERT_EQ(size, 2000);
    const std::array<std::string, 2> before = t.settings().calendarData;
    for (int bad : {0, -1, size + 1}) {
        EXPECT_FALSE(DealNumbers::PlayDeal(bad)) << bad;
        EXPECT_EQ(t.settings().calendarData, before) << bad;
    }

    const Solitaire* previous = t.stage().GetSolitaire();
    ASSERT_TRUE(DealNumbers::PlayDeal(size));
    // The chosen pair is in the settings record at once, before the deal is even laid out: a quit
    // or a crash now still brings this deal back.
    {
        const std::string record = PlayerPrefs::GetString("Setting");
        EXPECT_NE(record.find(t.settings().calendarData[0]), std::string::npos);
        EXPECT_NE(record.find("\"dealNumber\":" + std::to_string(size)), std::string::npos) << record;
    }
    t.DealSettled(previous);
    EXPECT_EQ(t.engine().GetStartingCardsId(), PairIds(size));
    EXPECT_EQ(DealNumbers::Current(), size);

    t.TapStock();
    t.TapStock();
    ASSERT_GT(t.player().mMoves, 0);
    previous = t.stage().GetSolitaire();
    DealNumbers::ReplayDeal();
    t.DealSettled(previous);
    EXPECT_EQ(t.engine().GetStartingCardsId(), PairIds(size));
    EXPECT_EQ(DealNumbers::Current(), size);
    EXPECT_EQ(t.player().mMoves, 0);
    int waste = 0;  // the two draws went back to the stock
    for (auto& c : t.view().GetAllCards()) waste += c.zone == IDebugCardInfo::Zone::Deck && c.zoneIndex == 1;
    EXPECT_EQ(waste, 0);
}

}  // namespace
