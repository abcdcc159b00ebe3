// The rewards' part of "HUD(Vertical)": the daily bar with its four boxes under the table's
// counters, the next-login gift on the wallet bar, the area the flying gift bounces in, the
// first-cash guide at the money counter and the score pop-up.
#include <string>

#include "hud/add_score_ani.h"
#include "hud/fly_box_gift.h"
#include "hud/hud_layout.h"
#include "hud/hud_reward_art.h"
#include "hud/hud_rewards.h"
#include "hud/slider_expand.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {
constexpr Color kGold = Color::FromRGB(0xF5C542);
constexpr Color kTrack{1, 1, 1, 0.3f};

Text* label(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size, float fontSize,
            Color color, const std::string& value) {
    GameObject* go = CreateUIObjectAt(name, parent, centre, size);
    auto* t = go->AddComponent<Text>();
    t->fontSize = fontSize;
    t->fontStyle = Text::FontStyle::Bold;
    t->SetColor(color);
    t->alignment = TextAnchor::MiddleCenter;
    t->wrap = false;
    t->raycastTarget = false;
    t->SetText(value);
    return t;
}

// The bar of today's wins: four equal segments, a box at the end of each.
void dailyBar(HudRewards* rewards, GameObject* tableBar) {
    GameObject* bar = CreateUIObjectAt("DailyBar", tableBar, {HudLayout::kDailyBarX, 34}, {360, 68});
    const float trackLeft = 30, trackWidth = 300;
    GameObject* track = CreateUIObjectAt("Track", bar, {trackLeft + trackWidth / 2, 34}, {trackWidth, 16});
    track->AddComponent<Image>()->SetColor(kTrack);
    track->GetComponent<Image>()->raycastTarget = false;
    GameObject* fill = CreateUIObject("Fill", track);
    auto* fillRect = EnsureRectTransform(fill);
    fillRect->SetAnchors({0, 0}, {0, 1});
    fillRect->SetSizeDelta({0, 0});
    fill->AddComponent<Image>()->SetColor(kGold);
    fill->GetComponent<Image>()->raycastTarget = false;
    auto* slider = track->AddComponent<Slider>();
    slider->fillRect = fillRect;
    slider->SetInteractable(false);
    auto* expand = bar->AddComponent<SliderExpand>();
    expand->slider = slider;
    for (int wins : HudRewards::kDailyBoxes) expand->mValueGroup.push_back(float(wins));
    slider->SetMaxValue(float(expand->mValueGroup.size()));
    rewards->_dialyJobSlider = expand;

    for (int k = 0; k < 4; ++k) {
        const int wins = HudRewards::kDailyBoxes[k];
        const float x = trackLeft + trackWidth * float(k + 1) / 4.0f;
        GameObject* glow = HudPicture(bar, "Glow " + std::to_string(k), {x, 34}, {74, 74}, "Sprites/circle",
                                      Color(kGold.r, kGold.g, kGold.b, 0.9f))
                               ->gameObject();
        glow->SetActive(false);
        GameObject* box = CreateUIObjectAt("Box " + std::to_string(k), bar, {x, 34}, {54, 54});
        auto* image = box->AddComponent<Image>();
        image->SetSprite(HudRewardArt::kGiftBox);
        auto* button = box->AddComponent<Button>();
        button->targetGraphic = Ref<Graphic>(image);
        button->onClick.AddListener([rewards, wins] { rewards->OnDialyBoxTrigger(wins); });
        rewards->_dialyJobImageGroup.push_back(image);
        rewards->_dialyJobEffectGroup.push_back(glow);
    }
}

// The $10 of the next login, with the time left until it can be claimed.
void nextLoginGift(HudRewards* rewards, GameObject* walletBar) {
    GameObject* go = CreateUIObjectAt("NextLoginGift", walletBar, {935, 46}, {250, 64});
    go->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.35f));
    auto* button = go->AddComponent<Button>();
    button->onClick.AddListener([rewards] { rewards->OnNextLoginGiftPressed(); });
    HudPicture(go, "Icon", {32, 32}, {56, 56}, HudRewardArt::kGiftBox);
    rewards->_nextLoginGfitTime = label(go, "Time", {150, 32}, {180, 56}, 32, Color::White(), "24:00:00");
    rewards->nextLoginGiftButton = go;
    go->SetActive(false);
}

// The region between the bands where the flying gift bounces.
void flyGift(HudRewards* rewards, GameObject* pokerRoot) {
    GameObject* area = CreateUIObject("FlyGiftArea", pokerRoot);
    auto* rt = EnsureRectTransform(area);
    rt->Stretch();
    rt->SetOffsetMin({0, HudLayout::kBottomBand});
    rt->SetOffsetMax({0, -HudLayout::kTopBand});
    GameObject* box = CreateUIObject("FlyGift", area);
    auto* boxRect = EnsureRectTransform(box);
    boxRect->SetSizeDelta({150, 150});
    box->SetActive(false);
    // The gift: a gold halo and the box, which takes the click.
    HudPicture(box, "Halo", {75, 75}, {150, 150}, "Sprites/circle", Color(kGold.r, kGold.g, kGold.b, 0.35f));
    GameObject* btn = CreateUIObjectAt("BgBtn", box, {75, 75}, {120, 120});
    auto* image = btn->AddComponent<Image>();
    image->SetSprite(HudRewardArt::kGiftBox);
    auto* gift = box->AddComponent<FlyBoxGift>();
    auto* button = btn->AddComponent<Button>();
    button->targetGraphic = Ref<Graphic>(image);
    button->onClick.AddListener([gift] { gift->OnBtnTrigger(); });
    gift->bgBtn = button;
    gift->showsWith = Ref<GameObject>(pokerRoot);
    rewards->_flyGiftAni = box;
}

// The guide to the money counter: a ring round it and an arrow pointing at it from the left,
// bobbing, with its words under the arrow. Both stay in the top band, clear of the next login's
// countdown under the counter and of the cards under the band.
void cashGuide(HudRewards* rewards, GameObject* root, Vector2 moneyCentre) {
    GameObject* guide = CreateUIObject("FirstCashGuide", root);
    auto* rt = EnsureRectTransform(guide);
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetSizeDelta({1080, 400});
    rt->SetAnchoredPosition({0, -200});
    // In the guide's 1080 x 400, the top band's counter sits 170 - y below the top edge.
    const Vector2 at{moneyCentre.x, 400 - (HudLayout::kTopBand - moneyCentre.y)};
    HudPicture(guide, "Ring", at, {270, 84}, "Sprites/panel", Color(kGold.r, kGold.g, kGold.b, 0.45f));
    const float arrowX = at.x - 135 - 50;
    GameObject* arrow =
        HudPicture(guide, "Arrow", {arrowX, at.y}, {72, 72}, HudRewardArt::kArrow)->gameObject();
    arrow->transform()->SetLocalRotation(-90);  // the picture points up; this points it right
    label(guide, "Text", {arrowX - 25, at.y - 78}, {160, 44}, 30, Color::White(), "Your cash!");
    DOLocalMoveX(arrow->transform(), arrow->transform()->localPosition().x + 14, 0.45f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
    guide->SetActive(false);
    rewards->_firstGetCashAni = guide;
}

void scorePopUp(HudRewards* rewards, GameObject* root) {
    GameObject* go = CreateUIObjectAt("AddScoreAni", root, {540, 960}, {150, 64});
    auto* ani = go->AddComponent<AddScoreAni>();
    ani->group = go->AddComponent<CanvasGroup>();
    // A dark pill under the gold, so it reads over a white card as well as over the table.
    HudPicture(go, "Backing", {75, 32}, {150, 64}, "Sprites/panel_dark");
    ani->valueText = label(go, "Value", {75, 32}, {150, 64}, 44, kGold, "+0");
    go->SetActive(false);
    rewards->_addScoreAni = {ani};
}
}  // namespace

void BuildHudRewards(HudRewards& rewards, const HudRewardParents& at) {
    RegisterHudRewardArt();
    dailyBar(&rewards, at.tableBar);
    nextLoginGift(&rewards, at.walletBar);
    flyGift(&rewards, at.pokerRoot);
    scorePopUp(&rewards, at.root);
    cashGuide(&rewards, at.root, at.moneyCentre);
}
