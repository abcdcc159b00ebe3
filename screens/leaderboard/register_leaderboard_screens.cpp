/*
 * Ties three layout keys to the static functions that build them, then has RegisterTopArt add the
 * head painters; nothing is built or painted yet.
 */
#include "screens/leaderboard/register_leaderboard_screens.h"

#include "platform/resources.h"
#include "screens/leaderboard/package_screen.h"
#include "screens/leaderboard/top_art.h"
#include "screens/leaderboard/top_screen.h"

void RegisterLeaderboardScreens() {
    Resources::Register(PackageScreen::kLayout, &PackageScreen::BuildLayout);
    Resources::Register(TopScreen::kLayout, &TopScreen::BuildLayout);
    Resources::Register(TopScreen::kRowTemplate, &TopScreen::BuildRow);
    RegisterTopArt();
}
