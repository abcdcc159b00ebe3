// The settings screen's layout: a light window under a blue title bar, two columns of sliding
// switches, three rows of choices whose selected one is lit blue with a check, and the ways to
// deals by number, the shop and the statistics above the wide "DONE" button. The reset of the
// carried Vegas score sits on the line of the scoring heading, so four rows of choices fit.
#include <functional>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/settings/settings_screen.h"
#include "screens/settings/switch_script.h"
#include "screens/tasks/screen_kit.h"

using namespace screenkit;

namespace {

constexpr float kPanelW = 1000, kPanelH = 1860, kTitleH = 140;
constexpr float kTrackW = 150, kTrackH = 76, kKnob = 64;

// One labelled switch in a cell of `width` whose left edge is `x`; a click anywhere on the row
// presses it.
SwitchScript* switchRow(GameObject* panel, const std::string& name, const std::string& label, float x,
                        float y, float width, std::function<void()> onPress) {
    GameObject* row = Box(name, panel, {x + width / 2, y}, {width, 100});
    row->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    auto* button = row->AddComponent<Button>();
    Text* text = Label("Label", row, {(width - kTrackW) / 2 - 6, 50}, {width - kTrackW - 24, 100}, label, 36,
                       false, Color::FromRGB(kInk));
    text->alignment = TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    GameObject* track = Box("Switch", row, {width - kTrackW / 2, 50}, {kTrackW, kTrackH});
    Image* back = Fill(track, Color::White(), "Sprites/btn_gray");
    back->borderLeft = back->borderRight = back->borderTop = back->borderBottom = 36;
    back->raycastTarget = false;
    // The knob rests to the right of the middle; the switch mirrors that for off.
    GameObject* knob =
        Box("Knob", track, {kTrackW / 2 + (kTrackW - kKnob) / 2 - 6, kTrackH / 2}, {kKnob, kKnob});
    Image* disc = Fill(knob, Color::White(), "Sprites/circle");
    disc->type = Image::Type::Simple;
    disc->raycastTarget = false;
    auto* sw = track->AddComponent<SwitchScript>();
    sw->Bind(back, EnsureRectTransform(knob), "Sprites/btn_green", "Sprites/btn_gray");
    button->onClick.AddListener(std::move(onPress));
    return sw;
}

// A section heading over a row of choices.
void heading(GameObject* panel, const std::string& text, float y) {
    Text* t = Label("Heading " + text, panel, {kPanelW / 2, y}, {kPanelW - 80, 56}, text, 34, true,
                    Color::FromRGB(kMuted));
    t->alignment = TextAnchor::MiddleLeft;
}

// A choice: a light rounded face with its label, and the mark of the selected one over it.
GameObject* choice(GameObject* panel, const std::string& name, const std::string& label, Vector2 centre,
                   Vector2 size, std::function<void()> onPress) {
    GameObject* go = Box(name, panel, centre, size);
    Fill(go, Color::FromRGB(0xE3E8F0), "Sprites/panel");
    Label("Text", go, {size.x / 2, size.y / 2}, {size.x - 20, size.y}, label, 36, true, Color::FromRGB(kInk))
        ->raycastTarget = false;
    go->AddComponent<Button>()->onClick.AddListener(std::move(onPress));
    GameObject* mark = Box("Mark", go, {size.x / 2, size.y / 2}, size);
    Fill(mark, Color::FromRGB(kTitleBlue), "Sprites/panel")->raycastTarget = false;
    Label("Text", mark, {size.x / 2 + 22, size.y / 2}, {size.x - 64, size.y}, label, 36, true, Color::White())
        ->raycastTarget = false;
    GameObject* check = Box("Check", mark, {34, size.y / 2}, {44, 44});
    check->AddComponent<Image>()->SetSprite("Sprites/icon_check");
    check->GetComponent<Image>()->raycastTarget = false;
    mark->SetActive(false);
    return mark;
}

// The rows of the settings panel, top down: each builder places its rows from `y` on and returns
// the height it reached.
class SettingsRows {
public:
    SettingsRows(SettingsScreen* screen, GameObject* panel) : screen(screen), panel(panel) {}

    // Two columns of switches, the daily challenge beside the last one.
    float Switches(float y) {
        SettingsScreen* s = screen;
        const float colW = 430, left = 50, right = kPanelW - 50 - colW;
        s->soundSwitch = switchRow(panel, "Sound", "Sound", left, y, colW, [s] { s->OnSound(); });
        s->handSwitch = switchRow(panel, "LeftHand", "Left hand", right, y, colW, [s] { s->OnHand(); });
        constexpr float kSwitchStep = 92;
        y -= kSwitchStep;
        s->playAutoTapMoveSwitch =
            switchRow(panel, "TapMove", "Tap to move", left, y, colW, [s] { s->OnPlayAutoTapMove(); });
        s->effectsSwitch = switchRow(panel, "Effects", "Effects", right, y, colW, [s] { s->OnEffectSet(); });
        y -= kSwitchStep;
        s->playAutoHintSwitch =
            switchRow(panel, "AutoHint", "Auto hint", left, y, colW, [s] { s->OnPlayAutoHint(); });
        s->viewScoreSwitch =
            switchRow(panel, "MovesTime", "Moves, time", right, y, colW, [s] { s->OnViewScore(); });
        y -= kSwitchStep;
        s->autoCompleteSwitch =
            switchRow(panel, "AutoComplete", "Auto-complete", left, y, colW, [s] { s->OnAutoCompleteSet(); });
        s->congratsSwitch = switchRow(panel, "WinDance", "Win dance", right, y, colW,
                                      [s] { s->OnAnimationCongratsScreen(); });
        y -= kSwitchStep;
        s->verdictSwitch =
            switchRow(panel, "Verdict", "Solver verdict", left, y, colW, [s] { s->OnVerdictSet(); });
        Button* daily = TextButton("CalendarBtn", panel, {right + colW / 2, y}, {colW, 84},
                                   "Sprites/btn_blue", "Daily challenge", 34);
        daily->onClick.AddListener([s] { s->OnShowCalendar(); });
        return y;
    }

    // The groups of choices under their headings.
    float Choices(float y) {
        SettingsScreen* s = screen;
        // Draw mode.
        y -= kHeadingStep;
        heading(panel, "DRAW", y);
        y -= 80;
        s->suitCardObjs.push_back(choice(panel, "DrawOne", "Draw 1", {50 + half.x / 2, y}, half,
                                         [s] { s->OnNumberOfSuits(true); }));
        s->suitCardObjs.push_back(choice(panel, "DrawThree", "Draw 3", {kPanelW - 50 - half.x / 2, y}, half,
                                         [s] { s->OnNumberOfSuits(false); }));

        // Scoring, with the reset of the carried score.
        y -= kHeadingStep;
        heading(panel, "SCORING", y);
        Button* reset = TextButton("ResetScore", panel, {kPanelW - 50 - 270, y}, {540, 72},
                                   "Sprites/btn_blue", "RESET CUMULATIVE SCORE", 28);
        reset->onClick.AddListener([s] { s->OnScoringReset(); });
        y -= 80;
        const char* scoring[3] = {"Standard", "Vegas", "Cumulative"};
        for (int i = 0; i < 3; ++i)
            s->scroingObjs[size_t(i)] = choice(panel, std::string("Scoring") + std::to_string(i), scoring[i],
                                               {xs[i], y}, third, [s, i] { s->OnScoring(i); });

        // Orientation: the marks are Portrait, LandSpace, Auto; the handler counts Auto as 0.
        y -= kHeadingStep;
        heading(panel, "ORIENTATION", y);
        y -= 80;
        const char* orientation[3] = {"Portrait", "Landscape", "Auto"};
        const int values[3] = {1, 2, 0};
        for (int i = 0; i < 3; ++i)
            s->orientationObj[size_t(i)] =
                choice(panel, std::string("Orientation") + std::to_string(i), orientation[i], {xs[i], y},
                       third, [s, v = values[i]] { s->OnOrientation(v); });

        // How fast the cards move: the deal, the moves, auto-complete and the win dance.
        y -= kHeadingStep;
        heading(panel, "ANIMATION SPEED", y);
        y -= 80;
        const char* speeds[3] = {"Normal", "Fast", "Instant"};
        for (int i = 0; i < 3; ++i)
            s->speedObj[size_t(i)] = choice(panel, std::string("Speed") + std::to_string(i), speeds[i],
                                            {xs[i], y}, third, [s, i] { s->OnAnimationSpeed(i); });

        return y;
    }

    // The ways to other deals and screens, and the main action.
    void Links(float y) {
        SettingsScreen* s = screen;
        // The deal by its number, and the deal in play from its start.
        y -= 130;
        Button* byNumber = TextButton("PlayDealNumberBtn", panel, {50 + half.x / 2, y}, half,
                                      "Sprites/btn_blue", "Play deal number...", 34);
        byNumber->onClick.AddListener([s] { s->OnPlayDealNumber(); });
        Button* replay = TextButton("ReplayDealBtn", panel, {kPanelW - 50 - half.x / 2, y}, half,
                                    "Sprites/btn_blue", "Replay this deal", 34);
        replay->onClick.AddListener([s] { s->OnReplayDeal(); });

        // The other screens, then the main action.
        y -= 122;
        Button* shop =
            TextButton("SkinsBtn", panel, {xs[0], y}, {280, 110}, "Sprites/btn_orange", "SKINS", 36);
        shop->onClick.AddListener([s] { s->OnShowShopTrigger(); });
        Button* stats =
            TextButton("StatsBtn", panel, {xs[1], y}, {280, 110}, "Sprites/btn_blue", "STATISTICS", 34);
        stats->onClick.AddListener([s] { s->OnShowStats(); });
        Button* how =
            TextButton("HowToPlayBtn", panel, {xs[2], y}, {280, 110}, "Sprites/btn_blue", "HOW TO PLAY", 32);
        how->onClick.AddListener([s] { s->OnHowToPlay(); });
        Button* done =
            TextButton("DoneBtn", panel, {kPanelW / 2, 120}, {600, 130}, "Sprites/btn_green", "DONE", 50);
        done->onClick.AddListener([s] { s->OnBack(); });
    }

private:
    static constexpr Vector2 half{430, 100};
    static constexpr Vector2 third{280, 100};
    static constexpr float xs[3] = {50 + third.x / 2, kPanelW / 2, kPanelW - 50 - third.x / 2};
    static constexpr float kHeadingStep = 104;
    SettingsScreen* screen;
    GameObject* panel;
};

}  // namespace

GameObject* SettingsScreen::BuildLayout(GameObject* parent) {
    const auto w = TitledScreen<SettingsScreen>(
        "SettingsScreen", parent, {.size = {kPanelW, kPanelH}, .title = "SETTINGS"}, &SettingsScreen::OnBack);
    SettingsRows rows(w.screen, w.panel);
    rows.Links(rows.Choices(rows.Switches(kPanelH - kTitleH - 80)));
    return w.root;
}
