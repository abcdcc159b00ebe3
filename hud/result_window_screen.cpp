#include "hud/result_window_screen.h"

#include <stdexcept>

#include "economy/reward_screen.h"
#include "frame/gui_manager.h"
#include "hud/dialog_window_screen.h"
#include "hud/result_button_initer.h"
#include "hud/window_look.h"
#include "platform/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"
#include "table/game_settings.h"
#include "table/player_pref_api.h"
#include "table/stage_manager.h"

namespace {

constexpr Color kInk = Color::FromRGB(0x1E2A38);
constexpr Color kMuted = Color::FromRGB(0x5A6B80);
constexpr Color kGold = Color::FromRGB(0xB8860B);
constexpr float kRowHeight = 150;
constexpr float kTableTop = -40;  // below the content's top edge

bool portrait() {
    return Screen::width() <= Screen::height();
}

// One cell of the table of results, anchored at the content's top, `x` from its centre.
Text* cell(GameObject* parent, const std::string& name, float x, float y, float width, float size, bool bold,
           Color color) {
    GameObject* go = CreateUIObject(name, parent);
    auto* rect = EnsureRectTransform(go);
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({width, kRowHeight});
    rect->SetAnchoredPosition({x, y});
    auto* text = go->AddComponent<Text>();
    text->fontSize = size;
    text->fontStyle = bold ? Text::FontStyle::Bold : Text::FontStyle::Normal;
    text->SetColor(color);
    text->alignment = TextAnchor::MiddleCenter;
    return text;
}

}  // namespace

GameObject* ResultWindowScreen::BuildLayout(GameObject* parent) {
    WindowLook::Frame f = WindowLook::Build("ResultWindowScreen", parent, {kWidth, kHeight}, "Result", true);
    // The component goes on after the frame is built, so the "Panel" child that OnAddListener may
    // look up already exists.
    auto* screen = f.root->AddComponent<ResultWindowScreen>();
    screen->panel = f.panel;
    screen->titleText = f.title;

    // With the cell widths used below, the columns span -430 to -130, -90 to 170 and 170 to 430,
    // inside the panel's half width of 470.
    const float labelX = -280, currentX = 40, bestX = 300;
    cell(f.content, "HeadCurrent", currentX, kTableTop, 260, 36, true, kMuted)->SetText("This game");
    cell(f.content, "HeadBest", bestX, kTableTop, 260, 36, true, kMuted)->SetText("Best");
    const char* labels[3] = {"Score", "Time", "Moves"};
    // These point at the screen's own fields, so the loop fills currentScoreText and the rest;
    // their order has to match labels.
    Text** current[3] = {&screen->currentScoreText, &screen->currentTimeText, &screen->currentMovesText};
    Text** best[3] = {&screen->bestScoreText, &screen->bestTimeText, &screen->bestMovesText};
    for (int i = 0; i < 3; ++i) {
        // The headings take the first row at -40, so the results start at -190, -340 and -490.
        const float y = kTableTop - kRowHeight * float(i + 1);
        const std::string row = labels[i];
        cell(f.content, row + "Label", labelX, y, 300, 44, false, kInk)->SetText(row);
        *current[i] = cell(f.content, row + "Current", currentX, y, 260, 56, true, kInk);
        *best[i] = cell(f.content, row + "Best", bestX, y, 260, 56, true, kGold);
        (*current[i])->SetText("-");
        (*best[i])->SetText("-");
    }

    screen->buttons.push_back(AddDialogButton(f.content, "LuckyWheel", "Lucky Wheel", 1, {-215, 50},
                                              {380, 130}, [screen] { screen->OnPlayLuckBtnTrigger(); }));
    screen->buttons.push_back(AddDialogButton(f.content, "NewGame", "New Game", 2, {215, 50}, {380, 130},
                                              [screen] { screen->OnNextGame(); }));
    // Closing the result is going on to the next deal: the won table has nothing left to play.
    if (auto* close = f.close ? f.close->GetComponent<Button>() : nullptr)
        close->onClick.AddListener([screen] { screen->OnNextGame(); });
    return f.root;
}

void ResultWindowScreen::OnAddListener() {
    // Enabled while its layout is still being built: the panel is found by name.
    if (!panel) panel = gameObject()->FindChild("Panel");
    WindowLook::PlayOpen(panel);
}

void ResultWindowScreen::Init(std::string title, std::vector<ResultTextLineData> list, bool) {
    if (!list.empty() && list.size() < 3)
        throw std::logic_error("ResultWindowScreen needs the score, time and moves lines");
    titleData = std::move(title);
    listData = std::move(list);
    isTitle = !titleData.empty();
    isList = !listData.empty();
    isWin = GameSettings::Instance().isGameWon;
    WindowLook::FitTitle(titleText,
                         WindowLook::Capitals(isTitle ? titleData : (isWin ? "You win!" : "Result")),
                         WindowLook::TitleRoom(kWidth));
}

Routine ResultWindowScreen::Build() {
    if (isList) {
        currentScoreText->SetText(listData[0].text1);
        bestScoreText->SetText(listData[0].text2);
        currentTimeText->SetText(listData[1].text1);
        bestTimeText->SetText(listData[1].text2);
        currentMovesText->SetText(listData[2].text1);
        bestMovesText->SetText(listData[2].text2);
    }
    // Out of step on purpose: the next frame applies the scale of the current orientation.
    isVertical = !portrait();
    StageManager* sm = StageManager::Instance();
    // Only a won game for which GetBestTime gives a true value gets the pause; otherwise the
    // saving follows at once.
    if (sm && sm->GetBestTime() && isWin) co_await Wait(kBestTimePause);
    PlayerPrefAPI::Set();
    built = true;
}

void ResultWindowScreen::Update() {
    const bool nowPortrait = portrait();
    if (nowPortrait == isVertical) return;
    const float s = nowPortrait ? 1.0f : kLandscapeScale;
    // This scales the root, while PlayOpen tweens the panel below it, so the two do not overwrite
    // each other.
    transform()->SetLocalScale({s, s, 1});
    isVertical = nowPortrait;
}

void ResultWindowScreen::OnPlayLuckBtnTrigger() {
    // Opened through the reward screens, which set the wheel spinning.
    RewardScreenLink::Get().ShowLuckTrunPanel();
}

void ResultWindowScreen::OnNextGame() {
    // A set nextGame replaces the stage manager's deal; with neither, the click does nothing.
    if (nextGame) {
        nextGame();
        return;
    }
    if (StageManager* sm = StageManager::Instance()) sm->OnWinDealGame();
}
