#include "table/game_progress.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <string>

#include "platform/application.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "table/continue_mode_game.h"
#include "table/deal_numbers.h"
#include "table/game_settings.h"
#include "table/player_pref_api.h"

std::function<void(bool)>& GameProgress::BackgroundMusic() {
    static std::function<void(bool)> hook;
    return hook;
}

void GameProgress::InitPlayerPref() {
    PlayerPrefAPI::Get();
    auto& g = GameSettings::Instance();
    g.deviceUniqueIdentifier = Application::deviceUniqueIdentifier();
    g.isCalendarGame = false;
    g.isGameWon = false;
    // The first deal after start-up is drawn anew, unless a game in progress was saved: then its
    // deal is made again, so that the rules engine can follow the restored table.
    // A deal asked for by number comes before both, and the saved game gives way to it.
    if (const int number = DealNumbers::TakeStartDeal(); number > 0) {
        PlayerPrefAPI::SaveDataInMatch("");
        if (!DealNumbers::Choose(number)) g.ForgetDeal();
    } else if (!ContinueModeGame::HasSavedGame()) {
        g.ForgetDeal();
    }
    g.calendarGameDay = g.calendarGameMonth = g.calendarGameYear = 0;
    g.calendarTryEarnPoints = 0;
    g.isGameStarted = false;
    g.isMenu = false;
    g.isCriticalChanges = false;
    if (auto& music = BackgroundMusic()) music(g.isSoundSet);
}

void GameProgress::InitNamePref() {
    if (!PlayerPrefs::HasKey("Name"))
        PlayerPrefs::SetString("Name", "ID" + GameSettings::Instance().deviceUniqueIdentifier.substr(0, 10));
    GameSettings::Instance().playerName = PlayerPrefs::GetString("Name");
}

void GameProgress::InitCalendarPref() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    if (!PlayerPrefs::HasKey("StartCallendarDate")) {
        PlayerPrefs::SetString("StartCallendarDate", std::to_string(local.tm_mday) + ":" +
                                                         std::to_string(local.tm_mon + 1) + ":" +
                                                         std::to_string(local.tm_year + 1900));
    }
    std::string text = PlayerPrefs::GetString("StartCallendarDate");
    const int today[3] = {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
    int parts[3] = {};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    bool ok = true;
    for (int i = 0; i < 3 && ok; ++i) {
        auto r = std::from_chars(p, end, parts[i]);
        ok = r.ec == std::errc() && (i == 2 ? r.ptr == end : (r.ptr < end && *r.ptr == ':'));
        if (ok) p = r.ptr + (i < 2 ? 1 : 0);
    }
    if (!ok) {
        // Today as a whole: a date mixed from stored and current parts would be no date at all.
        Log::Warn("calendar start date unreadable: '" + text + "'; using today");
        std::copy(std::begin(today), std::end(today), std::begin(parts));
    }
    auto& g = GameSettings::Instance();
    g.startDay = parts[0];
    g.startMonth = parts[1];
    g.startYear = parts[2];
}
