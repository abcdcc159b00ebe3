#include "screens/skins/back_ground.h"

#include "economy/game_data_manager.h"
#include "economy/player_data.h"
#include "platform/log.h"
#include "platform/ui/image.h"
#include "screens/skins/image_settings.h"
#include "view/view_screen.h"

void BackGround::Start() {
    isVertical = ViewScreen::IsPortrait();
    SetBackGround(GameDataManager::Instance().playerData().mDeskBGSet);
}

void BackGround::Update() {
    const bool portrait = ViewScreen::IsPortrait();
    if (portrait == isVertical && !useUpdate) return;
    isVertical = portrait;
    SetBackGround(GameDataManager::Instance().playerData().mDeskBGSet);
}

void BackGround::SetBackGround(int index) {
    const ImageSettings& art = ImageSettings::Instance();
    const auto& looks = isVertical ? art.backgroundPortraits : art.backgrounds;
    if (index < 0 || size_t(index) >= looks.size()) {
        Log::Warn("No background " + std::to_string(index));
        return;
    }
    if (Image* image = GetComponent<Image>()) image->SetSprite(looks[size_t(index)].mIcon);
    if (titleInBackGround) titleInBackGround->SetActive(index == 0);
}
