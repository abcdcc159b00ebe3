#pragma once
// The result window after a game: this game's score, time and moves beside the best ones of its
// game type, a button to the lucky wheel and the way on to the next deal.
//
//   GUIManager::Instance().ShowUI<ResultWindowScreen>("ResultWindowScreen", true, true,
//       [&](ResultWindowScreen* r) { r->Init("", lines, won); r->StartCoroutine(r->Build()); });
#include <functional>
#include <string>
#include <vector>

#include "frame/ui_base.h"
#include "hud/result_data.h"
#include "platform/routine.h"

class GameObject;
class Text;

class ResultWindowScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/ResultWindowScreen";
    static constexpr float kWidth = 940;
    static constexpr float kHeight = 980;
    static constexpr double kBestTimePause = 0.5;
    // A wide window shows every screen as a panel already fitted to its height: the window keeps
    // the size its text was laid out for there too.
    static constexpr float kLandscapeScale = 1.0f;

    // Needs the three lines the stage manager builds (score, time, moves); fewer is a caller's
    // mistake and raises.
    void Init(std::string title, std::vector<ResultTextLineData> list, bool isAwarded);
    Routine Build();
    void OnPlayLuckBtnTrigger();
    // The way on: the next deal after the result.
    void OnNextGame();

    void Update() override;

    // The layout builder of "GUI/ResultWindowScreen".
    static GameObject* BuildLayout(GameObject* parent);

    Text* currentMovesText = nullptr;
    Text* bestMovesText = nullptr;
    Text* currentScoreText = nullptr;
    Text* bestScoreText = nullptr;
    Text* currentTimeText = nullptr;
    Text* bestTimeText = nullptr;
    Text* titleText = nullptr;
    std::string titleData;
    std::vector<ResultTextLineData> listData;
    bool isVertical = true;
    bool isTitle = false;
    bool isList = false;
    bool isWin = false;
    std::vector<GameObject*> buttons;
    GameObject* panel = nullptr;
    // Set once the build routine has run to its end (the settings are saved).
    bool built = false;
    // Where the next deal comes from; by default the stage manager's deal after a win.
    std::function<void()> nextGame;

protected:
    void OnAddListener() override;
};
