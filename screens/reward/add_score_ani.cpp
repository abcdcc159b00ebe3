/*
 * Floats a score gain up from a card and removes itself afterwards. Build only makes the object;
 * InitData has to follow, since it sets the text, moves the object to the card and starts the two
 * tweens, the second of which destroys it.
 */
#include "screens/reward/add_score_ani.h"

#include "platform/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/tasks/screen_kit.h"
#include "view/card_item.h"
#include "view/stage_view_helper.h"

namespace prefabs {

GameObject* AddScoreAni::Build(GameObject* parent) {
    GameObject* go = screenkit::Box("AddScoreAni", parent, {0, 0}, {220, 70});
    auto* ani = go->AddComponent<AddScoreAni>();
    ani->_icon = screenkit::Box("Icon", go, {30, 35}, {56, 56})->AddComponent<Image>();
    ani->_icon->SetSprite("Sprites/icon_Score");
    ani->_icon->raycastTarget = false;
    ani->_value = screenkit::Label("Value", go, {135, 35}, {170, 70}, "", 44, true, Color::FromRGB(0xFFEB3B));
    ani->_value->raycastTarget = false;
    return go;
}

void AddScoreAni::InitData(int value, int whereID) {
    // to_string writes a minus itself, so only the plus is added: 100 gives "+100" and -5 gives
    // "-5".
    _value->SetText((value >= 0 ? "+" : "") + std::to_string(value));
    auto* helper = SolitaireStageViewHelperClass::Instance();
    CardItem* card = helper ? helper->FindCard(whereID) : nullptr;
    if (!card) {
        Log::Warn("AddScoreAni: no card " + std::to_string(whereID));
        Object::Destroy(gameObject());
        return;
    }
    // The transform's own position serves only when there is no rect to take the centre of.
    Vector2 at = card->transform()->position().xy();
    if (auto* rt = dynamic_cast<RectTransform*>(card->transform()))
        at = rt->TransformPoint(rt->rect().center());
    transform()->SetPosition({at.x, at.y + kAbove, 0});
    GameObject* self = gameObject();
    DOMoveY(transform(), at.y + kAbove + kRise, kSeconds).SetEase(Ease::OutQuad);
    // Both tweens last kSeconds, so destroying the object when the fade ends cuts neither short.
    DOFade(_value, 0, kSeconds).SetEase(Ease::InQuad).OnComplete([self] { Object::Destroy(self); });
}

}  // namespace prefabs
