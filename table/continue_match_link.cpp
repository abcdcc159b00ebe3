#include "table/continue_match_link.h"

#include "frame/singleton.h"
#include "table/game_settings.h"
#include "table/player_pref_api.h"

namespace {
struct Registered : Singleton<Registered> {
    IContinueMatch* match = nullptr;
};
}  // namespace

void ContinueMatchLink::Set(IContinueMatch* match) {
    Registered::Instance().match = match;
}

IContinueMatch* ContinueMatchLink::Get() {
    return Registered::Instance().match;
}

void ContinueMatchLink::ClearAllDataCard(bool resetGameData) {
    if (IContinueMatch* match = Get()) {
        match->ClearAllDataCard(resetGameData);
        return;
    }
    // Without the saved game in progress only the stored deal is kept: forget it, so that the
    // next deal is a new one.
    if (resetGameData) {
        GameSettings::Instance().ForgetDeal();
        PlayerPrefAPI::Set();
    }
}
