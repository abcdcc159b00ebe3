#include "screens/stats/stats_screen.h"

#include <string>

#include "frame/gui_manager.h"
#include "hud/dialog_window_screen.h"
#include "hud/pop_up_manager.h"
#include "hud/window_look.h"
#include "platform/resources.h"
#include "platform/ui/key_router.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "screens/stats/last_won_deals.h"
#include "screens/stats/stats_group.h"
#include "sound/sound.h"
#include "table/daily_challenges.h"
#include "table/game_settings.h"
#include "table/stats_settings.h"
#include "table/strings_convert.h"

void StatsScreen::RegisterLayout() {
    PopUpManager::RegisterLayouts();
    // RegisterLayout runs on each Open, so the check keeps the layout from being registered again.
    if (!Resources::Has(kLayout)) Resources::Register(kLayout, &StatsScreen::BuildLayout);
}

void StatsScreen::Open() {
    RegisterLayout();
    GUIManager::Instance().ShowUI<StatsScreen>("StatsScreen", false, false, nullptr);
}

void StatsScreen::OnAddListener() {
    // The layout is still being built when the screen is first enabled; the frame is found by
    // name, the values are shown once the groups exist (InitUI).
    if (!panel) panel = gameObject()->FindChild("Panel");
    WindowLook::PlayOpen(panel);
    if (Sound* sound = Sound::Instance()) sound->Play("Up");
    Init();
}

void StatsScreen::InitUI() {
    UIBase::InitUI();
    Init();
}

void StatsScreen::Init() {
    CalculateStats();
    ShowStats();
}

void StatsScreen::CalculateStats() {
    StatsSettings& stats = StatsSettings::Instance();
    for (int i = 0; i < COUNT_GAME_TYPE; ++i) {
        const size_t k = size_t(i);
        const int played = stats.gamesPlayed[k];
        const int won = stats.gamesWon[k];
        // Skips a game type with no games, which would divide by zero, and one with more wins than
        // games; no new win rate is stored for it.
        if (played < 1 || won > played) continue;
        const float rate = (100.0f / float(played)) * float(won);
        // The cast drops the fraction: 4 wins in 7 games give 57.14, passed on as 57.
        stats.UpdateStats(i, StatsType::winRate, int(rate));
    }
}

void StatsScreen::ShowStats() {
    StatsSettings& stats = StatsSettings::Instance();
    for (int i = 0; i < COUNT_GAME_TYPE; ++i) {
        StatsGroup* g = statsGroups[size_t(i)];
        if (!g) continue;
        const size_t k = size_t(i);
        g->SetHighScores(std::to_string(stats.topScore[k]));
        g->SetGamesPlayed(std::to_string(stats.gamesPlayed[k]));
        g->SetGamesWon(std::to_string(stats.gamesWon[k]));
        g->SetWinRate(StringsConvert::ConcatPersent(stats.winRate[k]));
        g->SetShortestTime(StringsConvert::ConvertToMinutesSeconds(stats.shortestTime[k]));
        g->SetCurrentWinning(std::to_string(stats.currentWinningStreak[k]));
        g->SetCurrentLosingStreak(std::to_string(stats.currentLosingStreak[k]));
        g->SetMaxWinningStreak(std::to_string(stats.maxWinningStreak[k]));
    }
    if (lastWon) lastWon->Show(stats.lastWonDeals);
    crowns = DailyChallenges::Crowns();
    tropy = DailyChallenges::Trophies();
    if (textCrowns) textCrowns->SetText("Crowns " + std::to_string(crowns));
    if (textTropy) textTropy->SetText("Trophies " + std::to_string(tropy));
}

void StatsScreen::OnResetPressed() {
    Ref<StatsScreen> self(this);
    GUIManager::Instance().ShowTopUI<DialogWindowScreen>(
        [self](DialogWindowScreen* dialog) {
            dialog->Init("RESET STATS", "Delete all stats data.\nAre you sure?",
                         {ResultButtonData(
                              "Ok", 2,
                              [self] {
                                  StatsSettings::Instance().ResetAllStats();
                                  if (StatsScreen* s = self.get()) s->Init();
                                  GUIManager::Instance().PopTopUI();
                              },
                              false),
                          ResultButtonData(
                              "Cancel", 0, [] { GUIManager::Instance().PopTopUI(); }, false)},
                         false);
        },
        // Asked while another window is shown, it comes only if the statistics are still open.
        [self] { return bool(self); });
}

void StatsScreen::OnBackPressed() {
    GUIManager::Instance().PopUI();
}

void StatsScreenKey::OnEnable() {
    World* world = World::Current();
    // Without a current world there is no key router to bind to, and the key is left unbound.
    if (!world) return;
    binding = world->Service<KeyRouter>().Bind('s', 0, [] {
        // Not over another statistics screen.
        if (!GUIManager::Instance().GetTopUI<StatsScreen>()) StatsScreen::Open();
    });
}

void StatsScreenKey::OnDisable() {
    // The world or its router may already be gone here, so both are looked up again and tested.
    // The binding number is cleared in either case.
    if (World* world = World::Current())
        if (KeyRouter* keys = world->FindService<KeyRouter>()) keys->Unbind(binding);
    binding = 0;
}
