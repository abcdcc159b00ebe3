// prefs.json as it may be found on disk: read through the preferences store, then every key the
// game keeps there is read by its owner (the settings record "Setting" with the saved deal, the
// statistics "StatsGame", the calendar start date, the game in progress).
#include "engine/deal_library.h"
#include "platform/object.h"
#include "platform/player_prefs.h"
#include "table/game_progress.h"
#include "table/game_settings.h"
#include "table/player_pref_api.h"
#include "table/stats_settings.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& world = fuzz::World();
    static StatsSettings* stats = GameObject::Create("Stats")->AddComponent<StatsSettings>();
    fuzz::WriteFile(PlayerPrefs::FilePath(), fuzz::Text(data, size));
    std::filesystem::remove(PlayerPrefs::FilePath().string() + ".corrupt");
    PlayerPrefs::Reload();
    PlayerPrefAPI::Get();
    const auto& deal = GameSettings::Instance().calendarData;
    try {
        CalendarParser::DeckParse(deal[0]);
        CalendarParser::SolutionCommandsParse(deal[1]);
    } catch (const DealFormatError&) {
    }
    stats->Load();
    GameProgress().InitCalendarPref();
    PlayerPrefAPI::LoadDataInMatch();
    PlayerPrefAPI::LoadDataUserClickCard();
    (void)world;
    return 0;
}
