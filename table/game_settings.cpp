/*
 * Loads the single settings object from its JSON asset on first use and holds it in a static slot.
 * Fields ties the JSON keys to the members that FromJsonText fills, among them the library paths
 * LoadDealLibrary reads later. Reset and the world's teardown empty the slot, after which the next
 * Instance call loads the asset again. A missing or unreadable settings asset throws, whereas a
 * missing deal library is logged and gives an empty string.
 */
#include "table/game_settings.h"

#include <memory>
#include <stdexcept>

#include "frame/singleton.h"
#include "platform/json_record.h"
#include "platform/log.h"
#include "platform/resources.h"

// Only the asset's own values are read from the file; the run-time fields start at their defaults.
constexpr auto GameSettings::Fields() {
    using G = GameSettings;
    // An option that is to come from the asset needs an entry here: the string is the JSON key,
    // the pointer the member it sets.
    return std::make_tuple(
        JsonField("orientationType", &G::orientationType), JsonField("isSoundSet", &G::isSoundSet),
        JsonField("isStandardSet", &G::isStandardSet), JsonField("isVegasSet", &G::isVegasSet),
        JsonField("isCumulativeVegasSet", &G::isCumulativeVegasSet),
        JsonField("isOneCardSet", &G::isOneCardSet), JsonField("isAutoTapMoveSet", &G::isAutoTapMoveSet),
        JsonField("isAutoHintSet", &G::isAutoHintSet), JsonField("isHandSet", &G::isHandSet),
        JsonField("isScoreSet", &G::isScoreSet), JsonField("isMoveTimeSet", &G::isMoveTimeSet),
        JsonField("isEffectSet", &G::isEffectSet), JsonField("isAutoCompleteSet", &G::isAutoCompleteSet),
        JsonField("isCongratsScreenSet", &G::isCongratsScreenSet),
        JsonField("countDeckTurn", &G::countDeckTurn),
        JsonField("calendarRankLevelUp", &G::calendarRankLevelUp),
        JsonField("danceTotalCounter", &G::danceTotalCounter),
        JsonField("overflowRecordLimit", &G::overflowRecordLimit),
        JsonField("textAssetOneCard", &G::textAssetOneCard),
        JsonField("textAssetThreeCards", &G::textAssetThreeCards), JsonField("url", &G::url),
        JsonField("mOffLineTime", &G::mOffLineTime), JsonField("isSocial", &G::isSocial));
}

namespace {
// An empty pointer means not loaded. The static is built on the first call, so use does not depend
// on the initialisation order of other files.
std::unique_ptr<GameSettings>& Slot() {
    static std::unique_ptr<GameSettings> s;
    return s;
}
}  // namespace

GameSettings& GameSettings::Instance() {
    auto& slot = Slot();
    if (slot) return *slot;
    auto text = Resources::LoadText("settings/GameSettings.json");
    if (!text) throw std::runtime_error("Asset can't found");
    std::string error;
    auto loaded = FromJsonText<GameSettings>(*text, &error);
    if (!loaded) {
        Log::Error("GameSettings asset unreadable: " + error);
        throw std::runtime_error("Asset can't found");
    }
    // The slot is filled only after a successful parse, so a call that threw leaves it empty and
    // the next one tries again.
    slot = std::make_unique<GameSettings>(std::move(*loaded));
    // The settings of one world go with it, so a test world or a restarted game reads them afresh.
    FrameReset::OnWorldTeardown([] { Slot().reset(); });
    return *slot;
}

void GameSettings::Reset() {
    // Destroys the object: a reference kept from an earlier Instance call dangles afterwards and
    // must be fetched again.
    Slot().reset();
}

std::string GameSettings::LoadDealLibrary(bool isOneCard) const {
    // The argument picks the library, not isOneCardSet, so either one can be read whatever the
    // current draw mode.
    const std::string& path = isOneCard ? textAssetOneCard : textAssetThreeCards;
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("deal library missing: " + path);
        return {};
    }
    return *text;
}
