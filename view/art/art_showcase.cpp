/*
 * Lays out a fixed picture of the card art from UI objects placed at hand-set centres.
 * BuildArtShowcase makes the canvas and background, then adds cards, backs, icons and labels
 * through two small helpers. The registered scene just calls it.
 */
#include "view/art/art_showcase.h"

#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "view/art/art_names.h"

namespace {
Image* AddImage(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 centre,
                Vector2 size) {
    GameObject* go = CreateUIObjectAt(name, parent, centre, size);
    auto* img = go->AddComponent<Image>();
    img->SetSprite(sprite);
    // The pictures are for show only, so they take no pointer hits.
    img->raycastTarget = false;
    return img;
}

// Returns the component so that a caller can change a default, such as the centred alignment.
Text* AddText(GameObject* parent, const std::string& text, Vector2 centre, Vector2 size, float fontSize,
              bool bold) {
    GameObject* go = CreateUIObjectAt("Text", parent, centre, size);
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    t->fontStyle = bold ? Text::FontStyle::Bold : Text::FontStyle::Normal;
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}
}  // namespace

namespace showcase {
// Suit 1, rank 12 lands at x = 120 + 70 * 11 = 890 and y = 1500 - 260 = 1240. The king's centre at
// 960 keeps a 140 wide card inside the 1080 view.
Vector2 CardCentre(int suit, int rank) {
    // Thirteen cards overlap in a row: 70 units apart, rows 260 units apart from the top.
    return {120.f + 70.f * float(rank - 1), 1500.f - 260.f * float(suit)};
}
}  // namespace showcase

GameObject* BuildArtShowcase() {
    Canvas* canvas = CreateCanvas("Canvas", "Default", 0);
    GameObject* root = canvas->gameObject();
    GameObject* bg = CreateUIObject("Background", root);
    EnsureRectTransform(bg)->Stretch();
    auto* bgImage = bg->AddComponent<Image>();
    bgImage->SetSprite(ArtNames::Background(ArtNames::kDefaultBackground, true));
    bgImage->raycastTarget = false;

    AddText(root, "Klondike Solitaire", {540, 1820}, {1000, 100}, 64, true);
    GameObject* cards = CreateUIObject("Cards", root);
    EnsureRectTransform(cards)->Stretch();
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            AddImage(cards, ArtNames::CardFace(ArtNames::kDefaultFaceSkin, suit, rank),
                     ArtNames::CardFace(ArtNames::kDefaultFaceSkin, suit, rank),
                     showcase::CardCentre(suit, rank), showcase::kCardSize);
    GameObject* backs = CreateUIObject("Backs", root);
    EnsureRectTransform(backs)->Stretch();
    // Nine backs at steps of 105 end at x = 960, in line with the kings above.
    for (int i = 0; i < ArtNames::kCardBacks; ++i)
        AddImage(backs, ArtNames::CardBack(i), ArtNames::CardBack(i), {120.f + 105.f * float(i), 500},
                 {140, 200});

    AddImage(root, "Coin", "Sprites/icon_coin_1", {110, 300}, {96, 96});
    // Left alignment makes the amount start beside its icon, whatever its length.
    AddText(root, "1,250", {250, 300}, {180, 80}, 48, true)->alignment = TextAnchor::MiddleLeft;
    AddImage(root, "Money", "Sprites/img_cjwp_1", {430, 300}, {96, 96});
    AddText(root, "$12.50", {580, 300}, {200, 80}, 48, true)->alignment = TextAnchor::MiddleLeft;
    AddImage(root, "New", "Sprites/btn_green", {300, 150}, {360, 120});
    // The label sits 6 units above the centre of its button.
    AddText(root, "New game", {300, 156}, {360, 100}, 46, true);
    AddImage(root, "Hint", "Sprites/btn_blue", {780, 150}, {360, 120});
    AddText(root, "Hint", {780, 156}, {360, 100}, 46, true);
    return root;
}

void RegisterArtShowcaseScene() {
    // The check makes a second call do nothing.
    if (!SceneManager::HasScene("ArtShowcase"))
        SceneManager::RegisterScene("ArtShowcase", [] { BuildArtShowcase(); });
}
