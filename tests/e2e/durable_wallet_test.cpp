// A whole game through the win and its reward screens, in this process: at the end of every frame,
// once the record writer has put down what the frame handed over, the files on the disk are what
// a kill at that moment would leave. They must hold the wallet the counters show, the tasks as
// they stand, and a saved game that the next start takes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game_main.h"
#include "drivers/autoplay.h"
#include "economy/game_data_manager.h"
#include "economy/task_data_manager.h"
#include "engine/utils.h"
#include "platform/file_util.h"
#include "platform/record_writer.h"
#include "platform/runner.h"
#include "platform/world.h"
#include "table/game_settings.h"

namespace fs = std::filesystem;

namespace {

fs::path Fresh(const std::string& name) {
    fs::path dir =
        fs::temp_directory_path() / ("solitaire_durable_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

struct Seen {
    int frames = 0;
    int paidFrames = 0;  // frames in which the wallet grew
    int mismatches = 0;
    std::string first;  // the first frame whose disk fell behind, said
    int64_t lastGold = 0;
};

}  // namespace

TEST(DurableWallet, AfterEveryFrameOfAWonGameTheDiskHoldsTheWalletAndTheTasks) {
    const fs::path dir = Fresh("game");
    Seen seen;
    auto check = [&] {
        GameDataManager& g = GameDataManager::Instance();
        if (!g.mPlayerData) return;
        ++seen.frames;
        const PlayerData& p = *g.mPlayerData;
        if (p.mGold > seen.lastGold) ++seen.paidFrames;
        seen.lastGold = p.mGold;
        records::Drain();
        const auto player =
            nlohmann::json::parse(files::ReadAll(dir / "PlayerData.dat").value_or(""), nullptr, false);
        const auto tasks =
            nlohmann::json::parse(files::ReadAll(dir / "TaskData.dat").value_or(""), nullptr, false);
        const auto& t = TaskDataManager::Instance().taskData();
        bool same = player.is_object() && tasks.is_object() &&
                    player.value("mGold", int64_t(-1)) == p.mGold &&
                    std::fabs(player.value("mCash", -1.0) - double(p.mCash)) < 1e-4 &&
                    player.value("mUnDoTime", -1) == p.mUnDoTime &&
                    player.value("mMagicBanTime", -1) == p.mMagicBanTime &&
                    player.value("mWinAll", -1) == p.mWinAll && player.value("mScore", -1) == p.mScore &&
                    tasks["mLoginGiftInfo"]["mGetedReward"].size() == t.mLoginGiftInfo.mGetedReward.size() &&
                    tasks["mOnlineGiftInfo"]["mGetedReward"].size() == t.mOnlineGiftInfo.mGetedReward.size();
        for (size_t i = 0; same && i < t.mDailyTaskList.size(); ++i)
            same = tasks["mDailyTaskList"][i].value("mProgress", -1) == t.mDailyTaskList[i].mProgress &&
                   tasks["mDailyTaskList"][i].value("mGetOver", false) == t.mDailyTaskList[i].mGetOver;
        if (same) return;
        if (++seen.mismatches == 1)
            seen.first = "frame " + std::to_string(seen.frames) + ": " + std::to_string(p.mGold) +
                         " coins, $" + std::to_string(p.mCash) + ", " + std::to_string(p.mWinAll) +
                         " won; the disk has " +
                         (player.is_object() ? player.dump() : std::string("no player record"));
    };
    GameSettings::Reset();
    Utils::SetGlobalSeed(7);
    RegisterGameScenes();
    RunOptions options;
    options.headless = true;
    options.frames = 3400;  // the deal, its win, the wheel, the multiplier and the reward screen
    options.dataDir = dir.string();
    ASSERT_EQ(RunGame(options,
                      [&](World& world) {
                          StartSolitaire();
                          // After the game's own hand-over at the end of each frame.
                          world.AddHook(FramePhase::EndOfFrame, check);
                          Autoplayer::Install(world, "solution", true);
                      }),
              0);
    GameSettings::Reset();
    const std::string log = files::ReadAll(dir / "log.txt").value_or("");
    ASSERT_NE(log.find("autoplay: won after"), std::string::npos) << log;
    EXPECT_GT(seen.paidFrames, 50);  // every card to a foundation, the reward screens, the multiplier
    EXPECT_EQ(seen.mismatches, 0) << seen.first;
    fs::remove_all(dir);
}
