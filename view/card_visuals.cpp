#include "view/card_visuals.h"

#include "frame/emitter_presets.h"
#include "platform/render/sprite_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "view/card_image.h"
#include "view/card_item.h"
#include "view/salute_animator.h"
#include "view/simple_effect.h"

namespace {
// Edge and centre of the plain back, used while the chosen back has no registered picture.
constexpr Color kBackColor = Color::FromRGB(0x1f4e9c);
constexpr Color kBackInnerColor = Color::FromRGB(0x2f6fd0);
constexpr Color kSlotColor{1, 1, 1, 0.16f};

GameObject* Stretched(const std::string& name, GameObject* parent, float inset = 0) {
    GameObject* go = CreateUIObject(name, parent);
    auto* rt = EnsureRectTransform(go);
    rt->Stretch();
    // A positive inset shrinks the child and a negative one lets it stick out: on a 140 by 200
    // card, 9 gives 122 by 182 and -6 gives 152 by 212.
    rt->SetOffsetMin({inset, inset});
    rt->SetOffsetMax({-inset, -inset});
    return go;
}

Text* Label(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
            float fontSize, TextAnchor align) {
    GameObject* go = CreateUIObject(name, parent);
    auto* rt = EnsureRectTransform(go);
    rt->SetAnchors(anchor, anchor);
    // With the pivot on the anchor, pos is measured between matching points: the rank's {10, -4}
    // puts its top left corner 10 right of and 4 below the face's.
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    auto* t = go->AddComponent<Text>();
    t->fontSize = fontSize;
    t->fontStyle = Text::FontStyle::Bold;
    t->alignment = align;
    t->wrap = false;
    return t;
}
// The face's picture and its texts on `face`.
CardImage* AddFace(GameObject* face) {
    auto* faceImage = face->AddComponent<Image>();
    faceImage->SetColor(Color::White());
    auto* cardImage = face->AddComponent<CardImage>();
    cardImage->blankImage = faceImage;
    cardImage->rankText = Label("Rank", face, {0, 1}, {10, -4}, {70, 52}, 46, TextAnchor::UpperLeft);
    cardImage->suitText = Label("Suit", face, {0, 1}, {12, -52}, {50, 40}, 34, TextAnchor::UpperLeft);
    cardImage->mainText =
        Label("SuitMain", face, {0.5f, 0.5f}, {0, -22}, {130, 120}, 92, TextAnchor::MiddleCenter);
    return cardImage;
}
}  // namespace

CardImage* CardVisuals::CreateFace(GameObject* parent, const std::string& name) {
    GameObject* go = CreateUIObject(name, parent);
    EnsureRectTransform(go)->SetSizeDelta(CardItem::kCardSize);
    // The face is filled before the loop below, so that its texts stop catching the pointer too.
    CardImage* face = AddFace(go);
    // A face alone is a picture: the pointer goes through it to whatever lies below.
    for (Graphic* g : go->GetComponentsInChildren<Graphic>(true)) g->raycastTarget = false;
    return face;
}

CardItem* CardVisuals::CreateCard(GameObject* parent, const std::string& name) {
    GameObject* go = CreateUIObject(name, parent);
    EnsureRectTransform(go)->SetSizeDelta(CardItem::kCardSize);

    GameObject* face = Stretched("Face", go);
    AddFace(face);

    GameObject* back = Stretched("Back", go);
    back->AddComponent<Image>()->SetColor(kBackColor);
    auto* inner = Stretched("Pattern", back, 9)->AddComponent<Image>();
    inner->SetColor(kBackInnerColor);
    inner->raycastTarget = false;

    GameObject* blink = Stretched("Blink", go, -6);
    auto* glow = blink->AddComponent<Image>();
    glow->SetColor({1, 0.92f, 0.3f, 0.2f});
    glow->raycastTarget = false;
    auto* blinkEffect = blink->AddComponent<BlinkEffect>();
    blinkEffect->image = glow;
    blink->SetActive(false);

    GameObject* salute = CreateUIObject("Salute", go);
    auto* emitter = salute->AddComponent<ParticleEmitter>();
    EmitterPresets::kCardSalute.ApplyTo(*emitter);
    salute->AddComponent<SaluteAnimator>()->suitParticle = emitter;

    auto* item = go->AddComponent<CardItem>();
    item->blinkEffect = blinkEffect;
    return item;
}

CardItem* CardVisuals::CreateRoot(GameObject* parent, const std::string& name) {
    GameObject* go = CreateUIObject(name, parent);
    EnsureRectTransform(go)->SetSizeDelta(CardItem::kCardSize);
    auto* slot = go->AddComponent<Image>();
    slot->SetColor(kSlotColor);
    slot->raycastTarget = false;
    auto* item = go->AddComponent<CardItem>();
    // Must be set before initCard, which would otherwise reset the slot's scale to 1.
    item->mIsRoot = true;
    return item;
}

void CardVisuals::ApplyBack(CardItem& card) {
    GameObject* back = card.back();
    if (!back) return;
    auto* image = back->GetComponent<Image>();
    if (!image) return;
    // The chosen back's picture when it is painted here, else the plain blue back.
    const bool painted = !card.backSprite.empty() && SpriteRegistry::Has(card.backSprite);
    image->SetSprite(painted ? card.backSprite : "");
    // The plain back takes a special card's tint as its inner colour, so coin and money cards
    // read as yellow and green.
    const bool tinted = !(card.backTint == Color::White());
    // A painted back takes the tint over its whole picture. The plain one keeps its blue edge and
    // is tinted in the middle, so a gold card has a yellow centre in a blue frame.
    image->SetColor(painted ? card.backTint : kBackColor);
    if (GameObject* pattern = back->FindChild("Pattern")) {
        pattern->SetActive(!painted);
        if (auto* inner = pattern->GetComponent<Image>())
            inner->SetColor(tinted ? card.backTint : kBackInnerColor);
    }
}

void CardVisuals::SetInput(CardItem& card, bool allow) {
    // This stops pointer events at the images. Direct calls to CardTouchHandler::OnPress are held
    // back by mAllowClick instead, which SetAllowClick sets along with this.
    for (GameObject* g : {card.face(), card.back()})
        if (g)
            if (auto* image = g->GetComponent<Image>()) image->raycastTarget = allow;
}
