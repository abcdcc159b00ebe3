#include "view/view_settings.h"

#include "economy/game_data_manager.h"
#include "economy/player_data.h"
#include "table/game_settings.h"
#include "view/art/art_names.h"
#include "view/card_item.h"
#include "view/card_visuals.h"
#include "view/view_screen.h"

namespace {
const PlayerData* Player() {
    return GameDataManager::Instance().mPlayerData.get();
}
}  // namespace

std::string ViewSettings::CardBackSprite() {
    const PlayerData* p = Player();
    const int index = p ? p->mCardBackSet : ArtNames::kDefaultCardBack;
    // Valid numbers run from 0 to kCardBacks - 1, so kCardBacks itself already gives the default.
    return ArtNames::CardBack(index >= 0 && index < ArtNames::kCardBacks ? index
                                                                         : ArtNames::kDefaultCardBack);
}

int ViewSettings::CardFaceSkin() {
    const PlayerData* p = Player();
    const int skin = p ? p->mCardFrontSet : ArtNames::kDefaultFaceSkin;
    return skin >= 0 && skin < ArtNames::kFaceSkins ? skin : ArtNames::kDefaultFaceSkin;
}

std::string ViewSettings::BackgroundSprite() {
    const PlayerData* p = Player();
    const int index = p ? p->mDeskBGSet : ArtNames::kDefaultBackground;
    // The name depends on the orientation as well, so it must be asked for again when the screen
    // turns.
    return ArtNames::Background(
        index >= 0 && index < ArtNames::kBackgrounds ? index : ArtNames::kDefaultBackground,
        ViewScreen::IsPortrait());
}

// Callers write through this reference; the scale is 1 until one does.
float& ViewSettings::CardScale() {
    static float scale = 1.f;
    return scale;
}

float ViewSettings::AnimationTimeScale() {
    return GameSettings::Instance().AnimationTimeScale();
}

void ViewSettings::ApplyBack(CardItem& card) {
    CardVisuals::ApplyBack(card);
}
