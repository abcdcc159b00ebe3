#include "screens/settings/settings_screen.h"
#include "screens/calendar/calendar_screen.h"

#include "economy/game_data.h"
#include "economy/game_data_manager.h"
#include "economy/tip_panel.h"
#include "frame/app_facade.h"
#include "frame/gui_manager.h"
#include "frame/noti_const.h"
#include "hud/hud_controller.h"
#include "platform/log.h"
#include "screens/help/help_screen.h"
#include "screens/settings/deal_number_screen.h"
#include "screens/settings/switch_script.h"
#include "screens/skins/skin_shop_screen.h"
#include "services/ad_placements.h"
#include "services/sdk_manager.h"
#include "sound/sound.h"
#include "table/continue_match_link.h"
#include "table/deal_numbers.h"
#include "table/game_flow_dispatcher.h"
#include "table/game_settings.h"
#include "table/i_game_end_windows.h"
#include "table/i_stage_hud.h"
#include "table/player_pref_api.h"
#include "table/stage_manager.h"
#include "view/stage_view_helper.h"

namespace {

GameSettings& settings() {
    return GameSettings::Instance();
}

void popTop() {
    if (GUIManager::Exists()) GUIManager::Instance().PopTopUI();
}

void noVideo() {
    TipPanel::Instance()->ButtonOpen({GameData::VIDEO_NO_PLAY});
}

// A rewarded video for `placement`; without the ad service it is a video that cannot play.
void rewarded(const char* placement, std::function<void()> finish) {
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->PlayRewardVideo(placement, std::move(finish), noVideo);
    else
        noVideo();
}

void ask(StageDialogRequest request) {
    GameEndWindowsLink::Get().ShowDialog(request);
}

}  // namespace

void SettingsScreen::up() {
    if (settings().isSoundSet) Sound::Instance()->Up();
}

void SettingsScreen::feedback(bool value) {
    if (!settings().isSoundSet) return;
    if (value)
        Sound::Instance()->Up();
    else
        Sound::Instance()->Down();
}

int SettingsScreen::ScoringMode() {
    const auto& s = settings();
    return s.isCumulativeVegasSet ? 2 : s.isVegasSet ? 1 : 0;
}

void SettingsScreen::SetValueScoring(int mode) {
    auto& s = settings();
    s.isStandardSet = mode == 0;
    s.isVegasSet = mode == 1;
    s.isCumulativeVegasSet = mode != 0 && mode != 1;
}

void SettingsScreen::InitUI() {
    UIBase::InitUI();
    auto& s = settings();
    if (s.isSoundSet) Sound::Instance()->Shift();
    soundSwitch->Init(s.isSoundSet);
    playAutoTapMoveSwitch->Init(s.isAutoTapMoveSet);
    playAutoHintSwitch->Init(s.isAutoHintSet);
    autoCompleteSwitch->Init(s.isAutoCompleteSet);
    ShowOrientationSet();
    ShowAnimationSpeedSet();
    handSwitch->Init(s.isHandSet);
    effectsSwitch->Init(s.isEffectSet);
    if (viewScoreSwitch) viewScoreSwitch->Init(s.isMoveTimeSet);
    if (congratsSwitch) congratsSwitch->Init(s.isCongratsScreenSet);
    if (verdictSwitch) verdictSwitch->Init(s.isVerdictSet);
    ShowDrawCardSet(s.isOneCardSet);
    ShowScoringSet();
    prevScoringMode = ScoringMode();
    AppFacade::Instance().SendMessageCommand(NotiConst::SETTINGSCREEN_ENABLE, true);
}

void SettingsScreen::OnRemoveListener() {
    UIBase::OnRemoveListener();
    // Only a screen that opened told anyone it was there.
    if (mIsInit) AppFacade::Instance().SendMessageCommand(NotiConst::SETTINGSCREEN_ENABLE, false);
}

// ---- The switches

void SettingsScreen::OnSound() {
    auto& s = settings();
    s.isSoundSet = !s.isSoundSet;
    soundSwitch->SwitchTo(s.isSoundSet);
    if (s.isSoundSet) {
        Sound::Instance()->Up();
        Sound::Instance()->OpenBGM();
    } else {
        Sound::Instance()->CloseBGM();
    }
}

void SettingsScreen::OnHand() {
    auto& s = settings();
    s.isHandSet = !s.isHandSet;
    handSwitch->SwitchTo(s.isHandSet);
    feedback(s.isHandSet);
    UpdateView();
}

void SettingsScreen::OnEffectSet() {
    auto& s = settings();
    s.isEffectSet = !s.isEffectSet;
    effectsSwitch->SwitchTo(s.isEffectSet);
    feedback(s.isEffectSet);
}

void SettingsScreen::OnAutoCompleteSet() {
    auto& s = settings();
    s.isAutoCompleteSet = !s.isAutoCompleteSet;
    autoCompleteSwitch->SwitchTo(s.isAutoCompleteSet);
    feedback(s.isAutoCompleteSet);
    if (StageManager* stage = StageManager::Instance()) stage->ResetAllowAutoComplete(false);
}

void SettingsScreen::OnPlayAutoTapMove() {
    auto& s = settings();
    s.isAutoTapMoveSet = !s.isAutoTapMoveSet;
    playAutoTapMoveSwitch->SwitchTo(s.isAutoTapMoveSet);
    feedback(s.isAutoTapMoveSet);
}

void SettingsScreen::OnPlayAutoHint() {
    auto& s = settings();
    s.isAutoHintSet = !s.isAutoHintSet;
    playAutoHintSwitch->SwitchTo(s.isAutoHintSet);
    feedback(s.isAutoHintSet);
}

void SettingsScreen::OnViewScore() {
    auto& s = settings();
    s.isMoveTimeSet = !s.isMoveTimeSet;
    if (viewScoreSwitch) viewScoreSwitch->SwitchTo(s.isMoveTimeSet);
    feedback(s.isMoveTimeSet);
    UpdateView();
}

void SettingsScreen::OnAnimationCongratsScreen() {
    auto& s = settings();
    s.isCongratsScreenSet = !s.isCongratsScreenSet;
    if (congratsSwitch) congratsSwitch->SwitchTo(s.isCongratsScreenSet);
    feedback(s.isCongratsScreenSet);
}

void SettingsScreen::OnVerdictSet() {
    auto& s = settings();
    s.isVerdictSet = !s.isVerdictSet;
    if (verdictSwitch) verdictSwitch->SwitchTo(s.isVerdictSet);
    feedback(s.isVerdictSet);
}

void SettingsScreen::OnOrientation(int value) {
    up();
    settings().orientationType = value == 0   ? OrientationType::Auto
                                 : value == 1 ? OrientationType::Portrait
                                              : OrientationType::LandSpace;
    ShowOrientationSet();
}

void SettingsScreen::OnAnimationSpeed(int value) {
    up();
    settings().animationSpeed = value == 1   ? AnimationSpeed::Fast
                                : value == 2 ? AnimationSpeed::Instant
                                             : AnimationSpeed::Normal;
    ShowAnimationSpeedSet();
    PlayerPrefAPI::Set();
}

// ---- Scoring and draw mode

void SettingsScreen::OnScoring(int value) {
    if (value >= 0 && value <= 2 && value == ScoringMode()) return;
    SetValueScoring(value);
    up();
    ShowScoringSet();
    Ref<SettingsScreen> self(this);
    StageDialogRequest dialog;
    dialog.title = "GAME MODE CHANGED";
    dialog.text =
        "You can watch ads for starting a new game.\nWould yuou like to play with the new settings?";
    dialog.buttons.push_back({"Play", 1,
                              [self] {
                                  if (self) self->PlaySwitchModeAD();
                              },
                              true});
    dialog.buttons.push_back({"Cancel", 2, [self] {
                                  if (self) self->OnCancelChange();
                              }});
    // Kept waiting behind another window, it still comes while the settings are open.
    dialog.stillApplies = [self] { return bool(self); };
    ask(dialog);
}

void SettingsScreen::PlaySwitchModeAD() {
    Ref<SettingsScreen> self(this);
    rewarded(AdPlacement::ChangeGameType, [self] {
        popTop();
        if (self && GUIManager::Exists()) GUIManager::Instance().PopUI();
        if (self) self->applyCriticalChange();
    });
}

// A confirmed change of scoring mode: the game starts afresh under the new rules.
void SettingsScreen::applyCriticalChange() {
    auto& s = settings();
    GameDataManager::Instance().RestSingleData();
    s.isCriticalChanges = true;
    ContinueMatchLink::ClearAllDataCard(true);
    if (s.isCalendarGame) {
        if (StageManager* stage = StageManager::Instance()) stage->GeneralRestartGame();
    } else if (GameFlowDispatcher* flow = GameFlowDispatcher::Instance()) {
        flow->FromSettingsToGame();
    }
    PlayerPrefAPI::Set();
}

void SettingsScreen::OnOkChange() {
    if (GUIManager::Exists()) {
        GUIManager::Instance().PopUI();
        GUIManager::Instance().PopUI();
    }
    applyCriticalChange();
}

void SettingsScreen::OnCancelChange() {
    SetValueScoring(prevScoringMode);
    ShowScoringSet();
    popTop();
}

void SettingsScreen::OnNumberOfSuits(bool oneCardSet) {
    up();
    Ref<SettingsScreen> self(this);
    if (settings().isCalendarGame) {
        StageDialogRequest warning;
        warning.title = "Can not be changed!";
        warning.text = "You cannot change the score\nor draw method\nin the meddle of Daily Challenge.";
        warning.buttons.push_back({"Close", 2, [self] {
                                       if (self) self->OnCloseCalendarWarning();
                                   }});
        ask(warning);
        return;
    }
    StageDialogRequest dialog;
    dialog.title = "GAME MODE CHANGED";
    dialog.text = "Would you like to start a new game,\nand play with the new settings?";
    dialog.buttons.push_back({"Play", 1,
                              [self, oneCardSet] {
                                  if (self) self->PlaySetNumberOfSuitsAD(oneCardSet);
                              },
                              true});
    dialog.buttons.push_back({"Cancel", 2, [self] {
                                  if (self) self->OnCancelChange();
                              }});
    // Kept waiting behind another window, it still comes while the settings are open.
    dialog.stillApplies = [self] { return bool(self); };
    ask(dialog);
}

void SettingsScreen::PlaySetNumberOfSuitsAD(bool oneCardSet) {
    Ref<SettingsScreen> self(this);
    rewarded(AdPlacement::ChangeCardNum, [self, oneCardSet] {
        // The deal in progress goes on; the stock reads the mode at its next tap.
        settings().isOneCardSet = oneCardSet;
        if (self) self->ShowDrawCardSet(oneCardSet);
        popTop();
    });
}

void SettingsScreen::OnCloseCalendarWarning() {
    popTop();
    CloseM(false);
}

// ---- The carried score

void SettingsScreen::OnScoringReset() {
    Ref<SettingsScreen> self(this);
    StageDialogRequest dialog;
    dialog.title = "RESET CUMULATIVE SCORE";
    dialog.text = "Delete current cumulative scores.\nAre you sure?";
    dialog.buttons.push_back({"Ok", 1, [self] {
                                  if (self) self->OnOk();
                              }});
    dialog.buttons.push_back({"Cancel", 2, [self] {
                                  if (self) self->OnCancel();
                              }});
    ask(dialog);
}

void SettingsScreen::OnOk() {
    auto& s = settings();
    s.scoreComulativeVegasOne = 0;
    s.scoreComulativeVegasThree = 0;
    popTop();
    if (GUIManager::Exists()) GUIManager::Instance().PopUI();
    StageHudLink::Get().SetScore(0);
}

void SettingsScreen::OnCancel() {
    popTop();
    CloseM(false);
}

// ---- Other screens

void SettingsScreen::OnHowToPlay() {
    up();
    // Stacked over this screen, as the statistics are.
    HelpScreen::Open();
}

void SettingsScreen::OnShowShopTrigger() {
    GUIManager::Instance().ShowChildUI<SkinShopScreen>("SkinShopScreen", nullptr, nullptr);
}

void SettingsScreen::OnShowStats() {
    up();
    // Stacked over this screen, which stays beneath it.
    GUIManager::Instance().ShowUI<UIBase>("StatsScreen", false, false, nullptr);
}

void SettingsScreen::OnShowCalendar() {
    up();
    CalendarScreen::Open();
}

void SettingsScreen::OnPlayDealNumber() {
    up();
    DealNumberScreen::Open();
}

void SettingsScreen::OnReplayDeal() {
    up();
    PlayerPrefAPI::Set();
    if (GUIManager::Exists()) GUIManager::Instance().PopUI();
    DealNumbers::ReplayDeal();
}

void SettingsScreen::OnBack() {
    auto& s = settings();
    if (s.isSoundSet) Sound::Instance()->Down();
    // Back to the table: the HUD lights its table tab.
    if (HUDController::Exists()) HUDController::instance()->OnShowPokerScreen();
    Ref<SettingsScreen> self(this);
    if (s.isCalendarGame && s.isOneCardSet != s.calendarIsOneCardSet) {
        StageDialogRequest warning;
        warning.title = "CAN NOT BE CHANGED!";
        warning.text = "You cannot change game mode of Daily Challenge.";
        warning.buttons.push_back({"Close", 2, [self] {
                                       popTop();
                                       settings().isOneCardSet = settings().calendarIsOneCardSet;
                                       if (self) self->CloseM(false);
                                   }});
        ask(warning);
    }
    if (SolitaireStageViewHelperClass* table = SolitaireStageViewHelperClass::Instance())
        table->UpdateViewSettings();
    PlayerPrefAPI::Set();
    auto close = [self] {
        if (self) self->CloseM(true);
    };
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->PlayInterstitialAD(AdPlacement::CloseSettingScreen, close, close);
    else
        close();
}

void SettingsScreen::OnClose() {
    popTop();
    settings().isOneCardSet = settings().calendarIsOneCardSet;
    if (gameObject()->activeSelf()) CloseM(false);
}

// ---- Showing the settings

void SettingsScreen::UpdateView() {
    if (SolitaireStageViewHelperClass* table = SolitaireStageViewHelperClass::Instance())
        table->UpdateViewSettings();
    PlayerPrefAPI::Set();
}

void SettingsScreen::ShowScoringSet() {
    const auto& s = settings();
    const bool flags[3] = {s.isStandardSet, s.isVegasSet, s.isCumulativeVegasSet};
    for (size_t i = 0; i < 3; ++i)
        if (scroingObjs[i]) scroingObjs[i]->SetActive(flags[i]);
}

void SettingsScreen::ShowOrientationSet() {
    const OrientationType o = settings().orientationType;
    const OrientationType order[3] = {OrientationType::Portrait, OrientationType::LandSpace,
                                      OrientationType::Auto};
    for (size_t i = 0; i < 3; ++i)
        if (orientationObj[i]) orientationObj[i]->SetActive(o == order[i]);
}

void SettingsScreen::ShowAnimationSpeedSet() {
    const int shown = int(settings().animationSpeed);
    for (size_t i = 0; i < speedObj.size(); ++i)
        if (speedObj[i]) speedObj[i]->SetActive(int(i) == shown);
}

void SettingsScreen::ShowDrawCardSet(bool oneCardSet) {
    for (GameObject* mark : suitCardObjs)
        if (mark) mark->SetActive(false);
    const size_t shown = oneCardSet ? 0 : 1;
    if (shown < suitCardObjs.size() && suitCardObjs[shown]) suitCardObjs[shown]->SetActive(true);
}
