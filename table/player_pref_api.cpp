#include "table/player_pref_api.h"

#include "platform/json_record.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "table/game_settings.h"

namespace {
const char* kSettingKey = "Setting";

AnimationSpeed AnimationSpeedFromInt(int v) {
    if (v == 1) return AnimationSpeed::Fast;
    if (v == 2) return AnimationSpeed::Instant;
    if (v != 0) Log::Warn("settings record: animation speed " + std::to_string(v) + " unknown; normal speed");
    return AnimationSpeed::Normal;
}

OrientationType OrientationFromInt(int v) {
    if (v == 1) return OrientationType::Portrait;
    if (v == 2) return OrientationType::LandSpace;
    return OrientationType::Auto;
}

// The settings kept as they are in the record, each beside its field there: saving and loading walk
// this one list, so a setting cannot be saved and then not read back. The orientation and the
// calendar deal change shape on the way and are copied apart.
template <class Record, class Copy>
void CopyStoredSettings(GameSettings& g, Record& r, Copy copy) {
    copy(g.isSoundSet, r.isSoundSet);
    copy(g.isStandardSet, r.isStandardSet);
    copy(g.isVegasSet, r.isVegasSet);
    copy(g.isCumulativeVegasSet, r.isComulativeVegasSet);
    copy(g.isOneCardSet, r.isOneCardSet);
    copy(g.isAutoTapMoveSet, r.isAutoTapMoveSet);
    copy(g.isAutoHintSet, r.isAutoHintSet);
    copy(g.isHandSet, r.isHandSet);
    copy(g.isScoreSet, r.isScoreSet);
    copy(g.isMoveTimeSet, r.isMoveTimeSet);
    copy(g.isEffectSet, r.isEffectSet);
    copy(g.isAutoCompleteSet, r.isAutoCompleteSet);
    copy(g.isCongratsScreenSet, r.isCongratsScreenSet);
    copy(g.isVerdictSet, r.isVerdictSet);
    copy(g.scoreComulativeVegasOne, r.scoreComulativeVegasOne);
    copy(g.scoreComulativeVegasThree, r.scoreComulativeVegasThree);
    copy(g.countDeckTurn, r.countDeckTurn);
    copy(g.danceCurrentCounter, r.danceCurrentCounter);
}
}  // namespace

void PlayerPrefAPI::Set() {
    auto& g = GameSettings::Instance();
    PrefMainData d;
    RecordPref& r = d.settings;
    CopyStoredSettings(g, r, [](const auto& setting, auto& stored) { stored = setting; });
    r.orientationType = int(g.orientationType);
    r.animationSpeed = int(g.animationSpeed);
    r.data1 = g.calendarData[0];
    r.data2 = g.calendarData[1];
    r.dealNumber = g.dealNumber;
    r.dealNumberOneCard = g.dealNumberOneCard;
    PlayerPrefs::SetString(kSettingKey, ToJsonText(d));
    PlayerPrefs::Save();
}

std::optional<PrefMainData> PlayerPrefAPI::ParseSetting(const std::string& json) {
    // A member that does not fit (a number out of range, a text where a switch belongs) makes the
    // whole record unreadable rather than quietly turning into something the player never chose.
    return FromJsonText<PrefMainData>(json, nullptr, true);
}

void PlayerPrefAPI::Get() {
    if (!PlayerPrefs::HasKey(kSettingKey)) {
        ApplyDefaultGameSettings();
        return;
    }
    std::string error = "not a text";
    std::optional<PrefMainData> parsed;
    if (auto text = PlayerPrefs::FindString(kSettingKey)) {
        parsed = FromJsonText<PrefMainData>(*text, &error, true);
    }
    if (!parsed) {
        // Kept under its own key so the next Set() does not write over the player's choices.
        std::string aside = PlayerPrefs::KeepAside(kSettingKey);
        Log::Error("settings record unreadable (" + error + "); kept as " + aside + ", using defaults");
        ApplyDefaultGameSettings();
        return;
    }
    const RecordPref& r = parsed->settings;
    auto& g = GameSettings::Instance();
    CopyStoredSettings(g, r, [](auto& setting, const auto& stored) { setting = stored; });
    g.orientationType = OrientationFromInt(r.orientationType);
    g.animationSpeed = AnimationSpeedFromInt(r.animationSpeed);
    g.calendarData = {r.data1, r.data2};
    // A number makes sense only beside its deal; a negative one is not a number at all.
    g.dealNumber = r.data1.empty() || r.dealNumber < 0 ? 0 : r.dealNumber;
    g.dealNumberOneCard = r.dealNumberOneCard;
}

void PlayerPrefAPI::ApplyDefaultGameSettings() {
    // The defaults are the record's own (RecordPref), so they are written in one place. The
    // auto-complete option and the recycle count of the game in progress stay as they are.
    auto& g = GameSettings::Instance();
    const bool autoComplete = g.isAutoCompleteSet;
    const int deckTurns = g.countDeckTurn;
    const RecordPref defaults;
    CopyStoredSettings(g, defaults, [](auto& setting, const auto& stored) { setting = stored; });
    g.isAutoCompleteSet = autoComplete;
    g.countDeckTurn = deckTurns;
    g.orientationType = OrientationFromInt(defaults.orientationType);
    g.animationSpeed = AnimationSpeedFromInt(defaults.animationSpeed);
    g.calendarData = {defaults.data1, defaults.data2};
    g.dealNumber = defaults.dealNumber;
    g.dealNumberOneCard = defaults.dealNumberOneCard;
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

SOLITAIRE_JSON_RECORD(PrefMainData);
