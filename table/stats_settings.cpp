#include "table/stats_settings.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/world.h"
#include "services/json_helper.h"
#include "services/persistent_master.h"

namespace {

// Ties a statistic to its text member in StatsData; the live row is reached through row(type).
struct RowBinding {
    StatsType type;
    std::string StatsData::*text;
};

// A new statistic needs an entry here, a case in row() and a higher array size. A size above the
// number of entries would leave one with a null member pointer, which Load() and Save() would then
// follow.
constexpr std::array<RowBinding, 11> kRows{{
    {StatsType::moves, &StatsData::movesData},
    {StatsType::topScore, &StatsData::topScoreData},
    {StatsType::unDoTime, &StatsData::mUnDoTimeData},
    {StatsType::magicBan, &StatsData::mMagicBanData},
    {StatsType::gamesPlayed, &StatsData::gamesPlayedData},
    {StatsType::gamesWon, &StatsData::gamesWonData},
    {StatsType::winRate, &StatsData::winRateData},
    {StatsType::shortestTime, &StatsData::shortestTimeData},
    {StatsType::currentWinningStreak, &StatsData::currentWinningStreakData},
    {StatsType::currentLosingStreak, &StatsData::currentLosingStreakData},
    {StatsType::maxWinningStreak, &StatsData::maxWinningStreakData},
}};

// Counts, times and rates never go below zero; a score may (Vegas), and so the undo and wand rows,
// which copy stocks, are left to the stocks' own check.
bool allowed(StatsType type, const std::vector<int>& values) {
    if (type == StatsType::topScore || type == StatsType::unDoTime || type == StatsType::magicBan)
        return true;
    return std::all_of(values.begin(), values.end(), [](int v) { return v >= 0; });
}

Ref<StatsSettings>& cached() {
    static Ref<StatsSettings> ref;
    return ref;
}

}  // namespace

// Remembers the first component found under the scene's roots. A failed search is not remembered,
// so a later call walks the roots again and can still succeed.
StatsSettings& StatsSettings::Instance() {
    if (StatsSettings* s = cached().get()) return *s;
    if (World* w = World::Current()) {
        for (auto& root : w->roots()) {
            if (auto* s = root->GetComponentInChildren<StatsSettings>()) {
                cached() = Ref<StatsSettings>(s);
                return *s;
            }
        }
    }
    throw std::logic_error("StatsSetting Not In Hierarchy ");
}

StatsSettings::StatsSettings() {
    // Sets fresh values before Awake() runs; the member initialisers alone would leave moves at 0
    // instead of kNoMoves.
    setFresh();
}

void StatsSettings::Awake() {
    Load();
}

StatsSettings::Row& StatsSettings::row(StatsType type) {
    switch (type) {
        case StatsType::moves:
            return moves;
        case StatsType::topScore:
            return topScore;
        case StatsType::unDoTime:
            return mUnDoTime;
        case StatsType::magicBan:
            return mMagicBan;
        case StatsType::gamesPlayed:
            return gamesPlayed;
        case StatsType::gamesWon:
            return gamesWon;
        case StatsType::winRate:
            return winRate;
        case StatsType::shortestTime:
            return shortestTime;
        case StatsType::currentWinningStreak:
            return currentWinningStreak;
        case StatsType::currentLosingStreak:
            return currentLosingStreak;
        case StatsType::maxWinningStreak:
            return maxWinningStreak;
    }
    throw std::logic_error("Unknown stats type");
}

void StatsSettings::UpdateStats(int position, StatsType statsType, int value) {
    if (position < 0 || position >= kGameTypes) throw std::logic_error("Invalid game type index");
    // row() throws for an unknown type before anything is changed or saved.
    int& cell = row(statsType)[size_t(position)];
    switch (statsType) {
        case StatsType::gamesPlayed:
        case StatsType::gamesWon:
        case StatsType::currentLosingStreak:
            // Adds to the old number, so ending a losing streak of 3 takes a value of -3; passing
            // 0 would leave it at 3.
            cell += value;
            break;
        case StatsType::currentWinningStreak:
            cell += value;
            Log::Info("Current Winning");
            break;
        default:
            // Nothing is compared here: a top score of 500 updated with 300 becomes 300, so the
            // caller decides whether a record was beaten.
            cell = value;
            break;
    }
    Save();
}

void StatsSettings::setFresh() {
    // The order matters: this loop zeroes moves too, and the next line then raises it to kNoMoves.
    for (auto& b : kRows) row(b.type).fill(0);
    moves.fill(kNoMoves);
    lastWonDeals.clear();
}

void StatsSettings::AddWonDeal(int number, bool oneCard) {
    if (number < 1) return;
    // Repeats are kept: the same deal won twice takes two places.
    lastWonDeals.insert(lastWonDeals.begin(), WonDeal{number, oneCard});
    if (lastWonDeals.size() > kLastWonDeals) lastWonDeals.resize(kLastWonDeals);
    Save();
}

void StatsSettings::ResetAllStats() {
    setFresh();
    Save();
}

void StatsSettings::Load() {
    if (!PlayerPrefs::HasKey(kKey)) {
        ResetAllStats();
        return;
    }
    std::optional<std::string> text = PlayerPrefs::FindString(kKey);
    if (text && text->empty()) {
        ResetAllStats();
        return;
    }
    // Parse everything before touching the records, so a broken value changes nothing by halves.
    std::optional<StatsData> data;
    if (text) data = FromJsonText<StatsData>(*text, nullptr, true);
    std::array<Row, 11> rows{};
    bool ok = data.has_value();
    for (size_t i = 0; ok && i < kRows.size(); ++i) {
        const std::string& member = (*data).*(kRows[i].text);
        if (member.empty()) {
            // A record written before this member existed keeps the member's fresh value.
            rows[i] = kRows[i].type == StatsType::moves
                          ? Row{kNoMoves, kNoMoves, kNoMoves, kNoMoves, kNoMoves, kNoMoves}
                          : Row{};
            continue;
        }
        auto values = JsonHelper::FromJson<int>(member);
        if (!values || values->size() != size_t(kGameTypes) || !allowed(kRows[i].type, *values)) {
            ok = false;
            break;
        }
        std::copy(values->begin(), values->end(), rows[i].begin());
    }
    if (!ok) {
        // Keep the unreadable value aside (whatever its type) rather than overwrite it, then
        // start from zeros.
        std::string aside = PlayerPrefs::KeepAside(kKey);
        Log::Error(std::string("StatsGame unreadable, kept as ") + aside + ": " +
                   (text ? text->substr(0, 200) : std::string("(not a text)")));
        ResetAllStats();
        return;
    }
    for (size_t i = 0; i < kRows.size(); ++i) row(kRows[i].type) = rows[i];
    statsData = *data;
    lastWonDeals.clear();
    for (const WonDeal& won : statsData.lastWonDeals)
        if (won.deal > 0 && lastWonDeals.size() < kLastWonDeals) lastWonDeals.push_back(won);
}

void StatsSettings::Save() {
    for (auto& b : kRows) {
        const Row& r = row(b.type);
        statsData.*(b.text) = JsonHelper::ToJson(std::vector<int>(r.begin(), r.end()));
    }
    statsData.lastWonDeals = lastWonDeals;
    PlayerPrefs::SetString(kKey, ToJsonText(statsData));
}
