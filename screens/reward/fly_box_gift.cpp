/*
 * Shows a gift box for a limited time and turns a tap on it into a reward offer. Enabling the
 * object starts the countdown in hideTimer_; when that runs out, or on a tap, the object is
 * switched off rather than destroyed, so it can be enabled again with a full countdown.
 */
#include "screens/reward/fly_box_gift.h"

#include "economy/culc_tools.h"
#include "economy/game_data_manager.h"
#include "economy/reward_screen.h"
#include "frame/common.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/tasks/screen_kit.h"
#include "sound/sound.h"
#include "table/stage_manager.h"

namespace prefabs {

GameObject* FlyBoxGift::Build(GameObject* parent) {
    GameObject* box = screenkit::Box("FlyBoxGift", parent, {900, 1300}, {170, 170});
    GameObject* bg = screenkit::Box("BgBtn", box, {85, 85}, {170, 170});
    auto* image = bg->AddComponent<Image>();
    image->SetSprite("Sprites/icon_star");
    auto* gift = box->AddComponent<FlyBoxGift>();
    gift->_icon = image;
    gift->_btn = bg->AddComponent<Button>();
    gift->_btn->onClick.AddListener([gift] { gift->OnBtnTrigger(); });
    return box;
}

void FlyBoxGift::OnEnable() {
    // The box has no physics body here: it bobs where the HUD put it instead of drifting.
    hideTimer_.Kill();
    // The callback holds a Ref and tests it, because the box may be gone by the time the delay
    // ends.
    Ref<FlyBoxGift> self(this);
    hideTimer_ = DODelay(kShownSeconds, gameObject()).OnComplete([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

void FlyBoxGift::OnDisable() {
    hideTimer_.Kill();
}

RewardRequest FlyBoxGift::MakeOffer() {
    RewardRequest r;
    const PlayerData* p = GameDataManager::Instance().mPlayerData.get();
    // With showMoney off the toss no longer matters and the offer is gold each time.
    if (Common::RandomBelow(2) == 0 && StageManager::showMoney) {
        r.type = eShowRewardType::OnlyPlayAD;
        r.resource = ResourceType::MONEY;
        // Without player data the sum is worked out from a cash of 0.
        r.amount = CulcTools::CulcCash(p ? p->mCash : 0.0f);
    } else {
        // r uniform in [0.5, 1.5) times 50, truncated.
        const float scale = 0.5f + float(Common::RandomBelow(1000000)) / 1000000.0f;
        r.type = eShowRewardType::GetAndADMultiple;
        r.resource = ResourceType::GOLD;
        // A draw of 250000 gives scale 0.75 and 37.5, cut to 37.
        r.amount = float(int(scale * 50.0f));
    }
    r.adPlacement = "FlyGift";
    r.title = "Special Gift";
    return r;
}

void FlyBoxGift::OnBtnTrigger() {
    if (Sound* s = Sound::Instance()) s->ButtonClick();
    RewardScreenLink::Get().ShowReward(MakeOffer());
    hideTimer_.Kill();
    gameObject()->SetActive(false);
}

}  // namespace prefabs
