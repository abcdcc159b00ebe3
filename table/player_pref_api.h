#pragma once
// The settings record under the preferences key "Setting", and the two saved-game strings.
#include <optional>
#include <string>
#include <tuple>

#include "platform/record_fields.h"

struct RecordPref {
    bool isSoundSet = true;
    bool isStandardSet = true;
    bool isVegasSet = false;
    bool isComulativeVegasSet = false;
    bool isOneCardSet = true;
    bool isAutoTapMoveSet = true;
    bool isAutoHintSet = true;
    bool isHandSet = false;
    bool isScoreSet = true;
    bool isMoveTimeSet = false;
    bool isEffectSet = true;
    bool isAutoCompleteSet = true;
    bool isCongratsScreenSet = true;
    int orientationType = 1;
    std::string data1;
    std::string data2;
    int scoreComulativeVegasOne = 0;
    int scoreComulativeVegasThree = 0;
    int countDeckTurn = 0;
    // Kept for the record's shape; statistics have their own record, so these stay empty.
    std::string moves, topScore, gamesPlayed, gamesWon, winRate, shortestTime, currentWinningStreak,
        currentLosingStreak, maxWinningStreak;
    int danceCurrentCounter = 0;
    // The stored deal's number and library; records written before numbers were kept read 0.
    int dealNumber = 0;
    bool dealNumberOneCard = true;
    // Added after the first releases, so it goes last; a record without it keeps the default.
    bool isVerdictSet = true;
    // Later still, after it: 0 normal, 1 fast, 2 instant; a record without it, or with a value
    // outside these, plays at normal speed.
    int animationSpeed = 0;

    static constexpr auto Fields() {
        using R = RecordPref;
        return std::make_tuple(
            JsonField("isSoundSet", &R::isSoundSet), JsonField("isStandardSet", &R::isStandardSet),
            JsonField("isVegasSet", &R::isVegasSet),
            JsonField("isComulativeVegasSet", &R::isComulativeVegasSet),
            JsonField("isOneCardSet", &R::isOneCardSet), JsonField("isAutoTapMoveSet", &R::isAutoTapMoveSet),
            JsonField("isAutoHintSet", &R::isAutoHintSet), JsonField("isHandSet", &R::isHandSet),
            JsonField("isScoreSet", &R::isScoreSet), JsonField("isMoveTimeSet", &R::isMoveTimeSet),
            JsonField("isEffectSet", &R::isEffectSet), JsonField("isAutoCompleteSet", &R::isAutoCompleteSet),
            JsonField("isCongratsScreenSet", &R::isCongratsScreenSet),
            JsonField("orientationType", &R::orientationType), JsonField("data1", &R::data1),
            JsonField("data2", &R::data2), JsonField("scoreComulativeVegasOne", &R::scoreComulativeVegasOne),
            JsonField("scoreComulativeVegasThree", &R::scoreComulativeVegasThree),
            JsonField("countDeckTurn", &R::countDeckTurn), JsonField("moves", &R::moves),
            JsonField("topScore", &R::topScore), JsonField("gamesPlayed", &R::gamesPlayed),
            JsonField("gamesWon", &R::gamesWon), JsonField("winRate", &R::winRate),
            JsonField("shortestTime", &R::shortestTime),
            JsonField("currentWinningStreak", &R::currentWinningStreak),
            JsonField("currentLosingStreak", &R::currentLosingStreak),
            JsonField("maxWinningStreak", &R::maxWinningStreak),
            JsonField("danceCurrentCounter", &R::danceCurrentCounter),
            JsonField("dealNumber", &R::dealNumber), JsonField("dealNumberOneCard", &R::dealNumberOneCard),
            JsonField("isVerdictSet", &R::isVerdictSet), JsonField("animationSpeed", &R::animationSpeed));
    }
};

// The outer object of the stored text, which puts the record one level down: {"settings":
// {"isSoundSet": ...}}.
struct PrefMainData {
    RecordPref settings;
    static constexpr auto Fields() { return std::make_tuple(JsonField("settings", &PrefMainData::settings)); }
};

class PlayerPrefAPI {
public:
    static void Set();
    static void Get();
    static void ApplyDefaultGameSettings();
    // The result may be empty, so a caller has to test it before reading the settings.
    static std::optional<PrefMainData> ParseSetting(const std::string& json);

    static void SaveDataUserClickCard(const std::string& data);
    static std::string LoadDataUserClickCard();
    static void SaveDataInMatch(const std::string& data);
    static std::string LoadDataInMatch();
};
