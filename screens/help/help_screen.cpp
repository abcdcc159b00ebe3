#include "screens/help/help_screen.h"

#include <string>

#include "frame/gui_manager.h"
#include "hud/window_look.h"
#include "platform/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/key_router.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "screens/tasks/screen_kit.h"
#include "sound/sound.h"

namespace {
constexpr float kWidth = 1020;
constexpr float kHeight = 1700;
constexpr float kRulesHeight = 270;
constexpr float kRowHeight = 96;
constexpr float kKeysWidth = 300;
}  // namespace

const char* HelpScreen::Rules() {
    return "Build the four foundations up by suit, from Ace to King. On the seven columns cards go down "
           "in alternating colours; only a King goes to an empty column. Click a card to send it to its "
           "best place, or drag it with the cards on it. Click the stock to draw, and the empty stock "
           "to turn the waste over.";
}

const std::vector<HelpKey>& HelpScreen::Keys() {
    static const std::vector<HelpKey> keys = {
        {"Ctrl+Z", "Undo the last move (spends one undo)"},
        {"H", "Hint: shows a move"},
        {"W", "Magic wand: the card the foundations want soonest goes home"},
        {"P", "Play the deal's solution"},
        {"X, Space", "During the solution: stop it, pause it"},
        {"1, 2, 3", "During the solution: its speed"},
        {"N", "New game: a video deals a new deal"},
        {"R", "Restart this deal"},
        {"A", "Auto-complete, once every card is face up"},
        {"S", "Statistics"},
        {"D", "Daily challenges: the calendar (arrows: the month, Enter: play)"},
        {"O", "Options"},
        {"T", "Daily tasks and achievements"},
        {"G", "Online and login gifts"},
        {"K", "This window"},
        {"F1, F2, F3, F4", "The table, slot machine, scratch cards, packages"},
        {"Arrows", "Move the ring over the piles and along a column"},
        {"Enter, Space", "Pick up the cards under the ring, or drop them where it is"},
        {"Enter twice", "Send the card to its best place"},
        {"Tab, Shift+Tab", "Move the ring over the buttons; Enter presses one"},
        {"Esc", "Put picked cards back, close the top window, or ask to quit"},
    };
    return keys;
}

void HelpScreen::RegisterLayout() {
    if (!Resources::Has(kLayout)) Resources::Register(kLayout, &HelpScreen::BuildLayout);
}

void HelpScreen::Open() {
    RegisterLayout();
    if (GUIManager::Instance().GetTopUI<HelpScreen>()) return;
    GUIManager::Instance().ShowUI<HelpScreen>("HelpScreen", false, false, nullptr);
}

void HelpScreen::OnAddListener() {
    if (!panel) panel = gameObject()->FindChild("Panel");
    WindowLook::PlayOpen(panel);
    if (Sound* sound = Sound::Instance()) sound->Play("Up");
}

void HelpScreen::OnClosePressed() {
    GUIManager::Instance().PopUI();
}

GameObject* HelpScreen::BuildLayout(GameObject* parent) {
    WindowLook::Frame f = WindowLook::Build("HelpScreen", parent, {kWidth, kHeight}, "How to play", true);
    auto* screen = f.root->AddComponent<HelpScreen>();
    screen->panel = f.panel;

    // The content's origin is its centre; screenkit places from a lower-left corner.
    const float contentHeight = kHeight - WindowLook::kTitleBarHeight;
    GameObject* body = WindowLook::Centred("Body", f.content, {0, 0}, {kWidth, contentHeight});
    const Color ink = Color::FromRGB(screenkit::kInk);
    Text* rules = screenkit::Label("Rules", body, {kWidth / 2, contentHeight - 20 - kRulesHeight / 2},
                                   {kWidth - 80, kRulesHeight}, Rules(), 32, false, ink);
    rules->alignment = TextAnchor::MiddleLeft;

    const float listHeight = contentHeight - kRulesHeight - 60;
    ScrollRect* list =
        screenkit::VerticalList("Keys", body, {kWidth / 2, 20 + listHeight / 2}, {kWidth - 60, listHeight});
    GameObject* content = list->content->gameObject();
    const float rowWidth = kWidth - 100;
    int index = 0;
    for (const HelpKey& k : Keys()) {
        GameObject* row =
            screenkit::Box("Row" + std::to_string(index++), content, {0, 0}, {rowWidth, kRowHeight});
        screenkit::Fill(row, index % 2 ? Color(0.12f, 0.39f, 0.72f, 0.08f) : Color(1, 1, 1, 0));
        Text* keys =
            screenkit::Label("Key", row, {20 + kKeysWidth / 2, kRowHeight / 2}, {kKeysWidth, kRowHeight},
                             k.keys, 32, true, Color::FromRGB(screenkit::kTitleBlue));
        keys->alignment = TextAnchor::MiddleLeft;
        const float whatWidth = rowWidth - kKeysWidth - 50;
        Text* what = screenkit::Label("What", row, {rowWidth - 10 - whatWidth / 2, kRowHeight / 2},
                                      {whatWidth, kRowHeight}, k.what, 30, false, ink);
        what->alignment = TextAnchor::MiddleLeft;
    }

    if (auto* close = f.close ? f.close->GetComponent<Button>() : nullptr)
        close->onClick.AddListener([screen] { screen->OnClosePressed(); });
    return f.root;
}

void HelpScreenKey::OnEnable() {
    World* world = World::Current();
    if (!world) return;
    binding = world->Service<KeyRouter>().Bind(HelpScreen::kOpenKey, 0, [] { HelpScreen::Open(); });
}

void HelpScreenKey::OnDisable() {
    if (World* world = World::Current())
        if (KeyRouter* keys = world->FindService<KeyRouter>()) keys->Unbind(binding);
    binding = 0;
}
