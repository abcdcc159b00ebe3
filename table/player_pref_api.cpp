#include "table/player_pref_api.h"

#include "platform/log.h"
#include "platform/player_prefs.h"
#include "table/game_settings.h"

namespace {
const char* kSettingKey = "Setting";

OrientationType OrientationFromInt(int v) {
    if (v == 1) return OrientationType::Portrait;
    if (v == 2) return OrientationType::LandSpace;
    return OrientationType::Auto;
}
}  // namespace

void PlayerPrefAPI::Set() {
    auto& g = GameSettings::Instance();
    PrefMainData d;
    RecordPref& r = d.settings;
    r.isSoundSet = g.isSoundSet;
    r.isStandardSet = g.isStandardSet;
    r.isVegasSet = g.isVegasSet;
    r.isComulativeVegasSet = g.isCumulativeVegasSet;
    r.isOneCardSet = g.isOneCardSet;
    r.isAutoTapMoveSet = g.isAutoTapMoveSet;
    r.isAutoHintSet = g.isAutoHintSet;
    r.isHandSet = g.isHandSet;
    r.isScoreSet = g.isScoreSet;
    r.isMoveTimeSet = g.isMoveTimeSet;
    r.isEffectSet = g.isEffectSet;
    r.isAutoCompleteSet = g.isAutoCompleteSet;
    r.isCongratsScreenSet = g.isCongratsScreenSet;
    r.orientationType = int(g.orientationType);
    r.data1 = g.calendarData[0];
    r.data2 = g.calendarData[1];
    r.scoreComulativeVegasOne = g.scoreComulativeVegasOne;
    r.scoreComulativeVegasThree = g.scoreComulativeVegasThree;
    r.countDeckTurn = g.countDeckTurn;
    r.danceCurrentCounter = g.danceCurrentCounter;
    PlayerPrefs::SetString(kSettingKey, ToJsonText(d));
    PlayerPrefs::Save();
}

std::optional<PrefMainData> PlayerPrefAPI::ParseSetting(const std::string& json) {
    std::string error;
    auto d = FromJsonText<PrefMainData>(json, &error);
    if (!d) Log::Error("settings record unreadable (" + error + "); using defaults");
    return d;
}

void PlayerPrefAPI::Get() {
    if (!PlayerPrefs::HasKey(kSettingKey)) {
        ApplyDefaultGameSettings();
        return;
    }
    auto parsed = ParseSetting(PlayerPrefs::GetString(kSettingKey));
    if (!parsed) {
        ApplyDefaultGameSettings();
        return;
    }
    const RecordPref& r = parsed->settings;
    auto& g = GameSettings::Instance();
    g.isSoundSet = r.isSoundSet;
    g.isStandardSet = r.isStandardSet;
    g.isVegasSet = r.isVegasSet;
    g.isCumulativeVegasSet = r.isComulativeVegasSet;
    g.isOneCardSet = r.isOneCardSet;
    g.isAutoTapMoveSet = r.isAutoTapMoveSet;
    g.isAutoHintSet = r.isAutoHintSet;
    g.isHandSet = r.isHandSet;
    g.isScoreSet = r.isScoreSet;
    g.isMoveTimeSet = r.isMoveTimeSet;
    g.isEffectSet = r.isEffectSet;
    g.isAutoCompleteSet = r.isAutoCompleteSet;
    g.isCongratsScreenSet = r.isCongratsScreenSet;
    g.orientationType = OrientationFromInt(r.orientationType);
    g.calendarData = {r.data1, r.data2};
    g.scoreComulativeVegasOne = r.scoreComulativeVegasOne;
    g.scoreComulativeVegasThree = r.scoreComulativeVegasThree;
    g.countDeckTurn = r.countDeckTurn;
    g.danceCurrentCounter = r.danceCurrentCounter;
}

void PlayerPrefAPI::ApplyDefaultGameSettings() {
    auto& g = GameSettings::Instance();
    g.isSoundSet = true;
    g.isStandardSet = true;
    g.isVegasSet = false;
    g.isCumulativeVegasSet = false;
    g.isOneCardSet = true;
    g.isAutoTapMoveSet = true;
    g.isAutoHintSet = true;
    g.isHandSet = false;
    g.isScoreSet = true;
    g.isMoveTimeSet = false;
    g.isEffectSet = true;
    g.isCongratsScreenSet = true;
    g.orientationType = OrientationType::Portrait;
    g.calendarData = {"", ""};
    g.scoreComulativeVegasOne = 0;
    g.scoreComulativeVegasThree = 0;
    g.danceCurrentCounter = 0;
}

void PlayerPrefAPI::SaveDataUserClickCard(const std::string& data) {
    PlayerPrefs::SetString("ClickCard", data);
    PlayerPrefs::Save();
}
std::string PlayerPrefAPI::LoadDataUserClickCard() {
    return PlayerPrefs::GetString("ClickCard");
}
void PlayerPrefAPI::SaveDataInMatch(const std::string& data) {
    PlayerPrefs::SetString("DataInMatch", data);
    PlayerPrefs::Save();
}
std::string PlayerPrefAPI::LoadDataInMatch() {
    return PlayerPrefs::GetString("DataInMatch");
}
