/*
 * Builds test scenes for the win dance from the same DanceIniter and DanceManager the game uses.
 * Build lays every figure out in a grid and steps each dance by hand to the same moment, with its
 * manager disabled so that nothing moves afterwards. BuildFigure sets up one table and leaves the
 * manager enabled, so the dance plays by itself. Both go through MakeFigure, which leaves the
 * player's stored figure counter alone.
 */
#include "view/dance_sheet.h"

#include <array>
#include <cstdio>
#include <set>
#include <string>

#include "platform/application.h"
#include "platform/render/sprite_registry.h"
#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "view/art/art_names.h"
#include "view/dance_initer.h"
#include "view/dance_manager.h"

namespace {
constexpr Vector2 kReference{1080, 1920};
// A cell is 180 x 320 units. A table at scale 0.148 takes about 160 x 284, and with the label band
// of 30 the height comes to about 314, so it fits. A larger scale or band has to stay within that.
constexpr Vector2 kPitch{kReference.x / DanceSheet::kColumns, kReference.y / DanceSheet::kColumns};
constexpr float kStep = 0.02f;    // the fixed step the dance runs on
constexpr float kLabelBand = 30;  // above each small table, for its label

// "14 Fountain", "1 LeftArrow +2": the index, the first track without its number and how many
// other kinds of track the figure has.
std::string FigureName(int index) {
    std::set<std::string> kinds;
    std::string first;
    for (const DanceFigureTrack& t : DanceIniter::Figures()[size_t(index)]) {
        // Trailing digits only number the tracks of one kind, so Perimetre to Perimetre4 count
        // once and figure 5 is labelled "5 Perimetre", with no plus.
        std::string base = t.name;
        while (!base.empty() && base.back() >= '0' && base.back() <= '9') base.pop_back();
        if (first.empty()) first = base;
        kinds.insert(base);
    }
    std::string name = std::to_string(index) + " " + first;
    if (kinds.size() > 1) name += " +" + std::to_string(kinds.size() - 1);
    return name;
}

Text* AddText(GameObject* parent, const std::string& text, Vector2 centre, Vector2 size, float fontSize) {
    GameObject* go = CreateUIObjectAt("Label", parent, centre, size);
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    t->fontStyle = Text::FontStyle::Bold;
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

// The default table's felt.
void AddFelt(GameObject* go) {
    auto* image = go->AddComponent<Image>();
    const std::string sprite = ArtNames::Background(ArtNames::kDefaultBackground, true);
    if (SpriteRegistry::Has(sprite))
        image->SetSprite(sprite);
    else
        image->SetColor(Color::FromRGB(0x1d6b3c));
    image->raycastTarget = false;
}

// The cards rise from the foundation row of the table (the places of the table scene).
std::array<RectTransform*, 4> AddFoundations(GameObject* table) {
    std::array<RectTransform*, 4> anchors{};
    // The x positions are 90, 240, 390 and 540, in the suit order DanceManager::Init expects:
    // diamonds, hearts, clubs, spades.
    for (int i = 0; i < 4; ++i)
        anchors[size_t(i)] = EnsureRectTransform(CreateUIObjectAt(
            "Foundation " + std::to_string(i), table, {90.f + 150.f * float(i), 1640.f}, {140, 200}));
    return anchors;
}

// One figure on a table of the reference size, scaled down into its cell of the sheet.
void BuildTile(GameObject* sheet, int index) {
    // Rows fill from the top while y grows upwards. Index 14 is column 2, row 2: top = 1920 - 2 *
    // 320 = 1280, x = 180 * 2.5 = 450, the label is centred at 1265 and the table at about 1108.
    const int col = index % DanceSheet::kColumns, row = index / DanceSheet::kColumns;
    const float top = kReference.y - kPitch.y * float(row);
    const float x = kPitch.x * (float(col) + 0.5f);
    const float tableHeight = kReference.y * DanceSheet::kTileScale;
    AddText(sheet, FigureName(index), {x, top - kLabelBand / 2}, {kPitch.x, kLabelBand}, 15)->wrap = false;
    GameObject* tile = CreateUIObjectAt("Figure " + std::to_string(index), sheet,
                                        {x, top - kLabelBand - tableHeight / 2}, kReference);
    // The tile keeps the full reference size and is only scaled, so the foundations and the dance
    // area inside it use the table's own units. The scale is set before the dance starts, because
    // Init and each step read world rectangles.
    tile->transform()->SetLocalScale({DanceSheet::kTileScale, DanceSheet::kTileScale, 1});
    GameObject* felt = CreateUIObject("Felt", tile);
    EnsureRectTransform(felt)->Stretch();
    AddFelt(felt);
    const auto anchors = AddFoundations(tile);

    DanceIniter* dance = DanceIniter::Create(tile);
    DanceManager* manager = dance->danceManager;
    // The sheet holds each figure still: only the poses below move the cards.
    manager->SetEnabled(false);
    DancerData figure = DanceIniter::MakeFigure(index);
    if (figure.Init()) {
        manager->Init(anchors, std::move(figure));
        manager->Run(nullptr);
        // 12.6 / 0.02 is 630 steps. The added 0.5 rounds to the nearest whole number, so a
        // quotient a hair under 630 does not lose a step.
        const int steps = int(DanceSheet::PoseTime() / kStep + 0.5f);
        // Advance does not look at whether the component is enabled, so the disabled manager can
        // still be stepped here. Small steps are used so that the cards wake and fly as in a
        // running dance.
        for (int i = 0; i < steps; ++i) manager->Advance(kStep);
    }
}
}  // namespace

float DanceSheet::PoseTime() {
    // The whole fly-in of 2.6 seconds plus half of the 20 seconds on the tracks, 12.6 in all.
    return DanceManager::kFlyInTime + DanceManager::autoStopTime / 2;
}

GameObject* DanceSheet::Build() {
    Canvas* canvas = CreateCanvas("Canvas", "Default", 0);
    GameObject* root = canvas->gameObject();
    GameObject* bg = CreateUIObject("Background", root);
    EnsureRectTransform(bg)->Stretch();
    auto* bgImage = bg->AddComponent<Image>();
    bgImage->SetColor(Color::FromRGB(0x10261a));
    bgImage->raycastTarget = false;
    // The sheet's own frame of the reference size, centred on the screen.
    GameObject* sheet = CreateUIObject("Sheet", root);
    EnsureRectTransform(sheet)->SetSizeDelta(kReference);
    const int figures = int(DanceIniter::Figures().size());
    for (int i = 0; i < figures; ++i) BuildTile(sheet, i);
    const int lastRow = (figures - 1) / kColumns;
    const float y = kReference.y - kPitch.y * (float(lastRow) + 0.5f);
    // The caption takes the free cells after the last tile. With 31 figures one tile stands in the
    // last row, so x0 = 180, the text is centred at x = 630 and is 860 wide.
    const float x0 = kPitch.x * float(figures % kColumns == 0 ? kColumns : figures % kColumns);
    char when[64];
    std::snprintf(when, sizeof when, "The %d win dance figures, %.1f s into the dance", figures,
                  double(PoseTime()));
    AddText(sheet, when, {(x0 + kReference.x) / 2, y}, {kReference.x - x0 - 40, 200}, 28);
    return root;
}

GameObject* DanceSheet::BuildFigure(int index) {
    Canvas* canvas = CreateCanvas("Canvas", "Default", 0);
    GameObject* root = canvas->gameObject();
    GameObject* felt = CreateUIObject("Felt", root);
    EnsureRectTransform(felt)->Stretch();
    AddFelt(felt);
    GameObject* table = CreateUIObject("Table", root);
    EnsureRectTransform(table)->SetSizeDelta(kReference);
    const auto anchors = AddFoundations(table);
    DanceIniter* dance = DanceIniter::Create(table);
    DancerData figure = DanceIniter::MakeFigure(index);
    // An index outside the table, or a figure with a missing track, leaves the bare table standing
    // with no dance.
    if (figure.Init()) {
        dance->danceManager->Init(anchors, std::move(figure));
        dance->danceManager->Run(nullptr);
    }
    // The table's pace, so frame counts read as at the table.
    Application::SetTargetFrameRate(45);
    return root;
}

void DanceSheet::RegisterScenes() {
    if (!SceneManager::HasScene("DanceSheet")) SceneManager::RegisterScene("DanceSheet", [] { Build(); });
    // Names already registered are skipped, so this can be called again. The index is captured by
    // value because the scene is built after the loop has ended.
    for (int i = 0; i < int(DanceIniter::Figures().size()); ++i) {
        const std::string name = "DanceFigure" + std::to_string(i);
        if (!SceneManager::HasScene(name)) SceneManager::RegisterScene(name, [i] { BuildFigure(i); });
    }
}
