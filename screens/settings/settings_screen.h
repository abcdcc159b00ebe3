#pragma once
// The options screen of the table: sliding switches for sound and the table's helpers, the draw
// mode, the scoring mode and the orientation as groups of marks, the reset of the carried Vegas
// score, and the ways to the skin shop and the statistics. Most options apply at once; a change
// of scoring or draw mode is confirmed in a dialog and unlocked by a rewarded video.
#include <array>
#include <vector>

#include "frame/ui_base.h"

class GameObject;
class SwitchScript;

class SettingsScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/SettingsScreen";
    static GameObject* BuildLayout(GameObject* parent);

    void InitUI() override;
    void OnRemoveListener() override;

    // ---- The controls
    void OnSound();
    void OnHand();
    void OnEffectSet();
    void OnAutoCompleteSet();
    void OnPlayAutoTapMove();
    void OnPlayAutoHint();
    void OnViewScore();
    void OnAnimationCongratsScreen();
    void OnVerdictSet();
    // 0 Auto, 1 Portrait, anything else LandSpace.
    void OnOrientation(int value);
    // 0 normal, 1 fast, 2 instant.
    void OnAnimationSpeed(int value);
    // 0 standard, 1 Vegas, 2 cumulative Vegas.
    void OnScoring(int value);
    void OnNumberOfSuits(bool oneCardSet);
    void OnScoringReset();
    void OnHowToPlay();
    void OnShowShopTrigger();
    void OnShowStats();
    // The calendar of daily challenges, over this screen.
    void OnShowCalendar();
    // Opens the deal-number window over this screen.
    void OnPlayDealNumber();
    // Closes this screen and deals the deal in play again from its start, as a fresh game.
    void OnReplayDeal();
    void OnBack();
    void OnOkChange();

    // ---- Dialog answers
    void PlaySwitchModeAD();
    void PlaySetNumberOfSuitsAD(bool oneCardSet);
    void OnCancelChange();
    void OnCloseCalendarWarning();
    void OnClose();
    void OnOk();
    void OnCancel();

    // ---- Showing the settings
    void UpdateView();
    void ShowScoringSet();
    void ShowOrientationSet();
    void ShowAnimationSpeedSet();
    void ShowDrawCardSet(bool oneCardSet);
    static void SetValueScoring(int mode);
    // The scoring mode of the settings: 2 cumulative Vegas, 1 Vegas, else 0.
    static int ScoringMode();

    SwitchScript* soundSwitch = nullptr;
    SwitchScript* handSwitch = nullptr;
    SwitchScript* effectsSwitch = nullptr;
    SwitchScript* autoCompleteSwitch = nullptr;
    SwitchScript* playAutoHintSwitch = nullptr;
    SwitchScript* playAutoTapMoveSwitch = nullptr;
    // The two options that have no switch of their own elsewhere get one here too.
    SwitchScript* viewScoreSwitch = nullptr;
    SwitchScript* congratsSwitch = nullptr;
    SwitchScript* verdictSwitch = nullptr;
    std::array<GameObject*, 3> orientationObj{};  // Portrait, LandSpace, Auto
    std::array<GameObject*, 3> speedObj{};        // normal, fast, instant
    std::vector<GameObject*> suitCardObjs;        // draw one, draw three
    std::array<GameObject*, 3> scroingObjs{};     // standard, Vegas, cumulative Vegas
    int prevScoringMode = 0;

private:
    // The sound cue that answers a switch: up when it turned on, down when off; none without sound.
    static void feedback(bool value);
    static void up();
    void applyCriticalChange();
};
