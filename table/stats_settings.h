#pragma once
// The per-game-type statistics, kept under the preferences key "StatsGame" and saved after every
// change. A scene component; the table rules update it and the result and statistics screens read it.
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "platform/object.h"
#include "platform/record_fields.h"

enum class StatsType {
    moves = 0,
    topScore = 1,
    unDoTime = 2,
    magicBan = 3,
    gamesPlayed = 4,
    gamesWon = 5,
    winRate = 6,
    shortestTime = 7,
    currentWinningStreak = 8,
    currentLosingStreak = 9,
    maxWinningStreak = 10,
};

// A won deal by its number in the library of its draw mode.
struct WonDeal {
    int deal = 0;
    bool oneCard = true;

    bool operator==(const WonDeal&) const = default;
    static constexpr auto Fields() {
        return std::make_tuple(JsonField("deal", &WonDeal::deal), JsonField("oneCard", &WonDeal::oneCard));
    }
};

// The stored form: each member is the wrapped JSON text of one six-number array.
struct StatsData {
    std::string movesData, topScoreData, mUnDoTimeData, mMagicBanData, gamesPlayedData, gamesWonData,
        winRateData, shortestTimeData, currentWinningStreakData, currentLosingStreakData,
        maxWinningStreakData;
    std::vector<WonDeal> lastWonDeals;  // newest first; absent from records written before it

    static constexpr auto Fields() {
        using S = StatsData;
        return std::make_tuple(
            JsonField("movesData", &S::movesData), JsonField("topScoreData", &S::topScoreData),
            JsonField("mUnDoTimeData", &S::mUnDoTimeData), JsonField("mMagicBanData", &S::mMagicBanData),
            JsonField("gamesPlayedData", &S::gamesPlayedData), JsonField("gamesWonData", &S::gamesWonData),
            JsonField("winRateData", &S::winRateData), JsonField("shortestTimeData", &S::shortestTimeData),
            JsonField("currentWinningStreakData", &S::currentWinningStreakData),
            JsonField("currentLosingStreakData", &S::currentLosingStreakData),
            JsonField("maxWinningStreakData", &S::maxWinningStreakData),
            JsonField("lastWonDeals", &S::lastWonDeals));
    }
};

class StatsSettings : public Component {
public:
    static constexpr int kGameTypes = 6;
    static constexpr int kNoMoves = 9999;  // fewest moves before any win
    static constexpr const char* kKey = "StatsGame";
    static constexpr size_t kLastWonDeals = 10;  // how many won deals are remembered
    using Row = std::array<int, kGameTypes>;

    // The component of the loaded scene; std::logic_error("StatsSetting Not In Hierarchy ")
    // when there is none.
    static StatsSettings& Instance();

    Row moves{}, topScore{}, mUnDoTime{}, mMagicBan{}, gamesPlayed{}, gamesWon{}, winRate{}, shortestTime{},
        currentWinningStreak{}, currentLosingStreak{}, maxWinningStreak{};
    StatsData statsData;
    std::vector<WonDeal> lastWonDeals;  // newest first, at most kLastWonDeals

    StatsSettings();
    // Loads the record as soon as the component exists: the scene's first frame may already
    // count a game, and that must not save over the stored records with fresh ones.
    void Awake() override;

    // Played, won and the two current streaks grow by `value`; every other record is set to it.
    void UpdateStats(int position, StatsType statsType, int value);
    // Puts a won deal first in lastWonDeals, the oldest beyond kLastWonDeals dropping off; then
    // Save(). A deal without a number (0 or less) is not kept.
    void AddWonDeal(int number, bool oneCard);
    void ResetAllStats();
    void Load();
    void Save();

    Row& row(StatsType type);

private:
    void setFresh();
};
