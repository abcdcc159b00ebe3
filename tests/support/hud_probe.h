#pragma once
// Stand-ins for the HUD, its windows and the reward screen in tests of the table: each registers itself for
// the test's world and runs whatever the test hooks onto the calls it watches; the rest do nothing.
#include <functional>

#include <vector>

#include "economy/reward_screen.h"
#include "table/i_game_end_windows.h"
#include "table/i_stage_hud.h"

struct HudProbe : NullStageHud {
    HudProbe() { StageHudLink::Set(this); }
    ~HudProbe() override { StageHudLink::Clear(this); }

    std::function<void(int)> setScore, setMove;
    std::function<void(bool)> visibleButtonComplete, visibleButtonsAction;
    std::function<void(std::function<void()>)> showTriggerFullWithTap;
    std::function<bool()> isMagicWand;
    std::function<void()> clearMagicWand;
    std::vector<TableVerdict> verdicts;  // every mark the table asked for

    void SetVerdict(TableVerdict verdict) override { verdicts.push_back(verdict); }

    void SetScore(int score) override {
        if (setScore) setScore(score);
    }
    void SetMove(int moves) override {
        if (setMove) setMove(moves);
    }
    void VisibleButtonComplete(bool shown) override {
        if (visibleButtonComplete) visibleButtonComplete(shown);
    }
    void VisibleButtonsAction(bool on) override {
        if (visibleButtonsAction) visibleButtonsAction(on);
    }
    void ShowTriggerFullWithTap(std::function<void()> onTap) override {
        if (showTriggerFullWithTap) showTriggerFullWithTap(std::move(onTap));
    }
    bool IsMagicWand() override { return isMagicWand && isMagicWand(); }
    void ClearMagicWand() override {
        if (clearMagicWand) clearMagicWand();
    }
};

struct RewardScreenProbe : IRewardScreen {
    RewardScreenProbe() { RewardScreenLink::Set(this); }
    ~RewardScreenProbe() override { RewardScreenLink::Clear(this); }
    std::function<void(const RewardRequest&)> onReward;
    bool ShowReward(const RewardRequest& request) override {
        if (onReward) onReward(request);
        return true;
    }
    void ShowLuckTrunPanel() override {}
};

// The end-of-game windows: each request is handed to the test when it hooks on, else it goes to
// what answers without the HUD's windows (the program's openers by name, where a test wired them).
struct EndWindowsProbe : IGameEndWindows {
    EndWindowsProbe() { GameEndWindowsLink::Set(this); }
    ~EndWindowsProbe() override { GameEndWindowsLink::Clear(this); }

    std::function<void(std::function<void()>)> showWinWindow;
    std::function<void(const std::vector<StageResultLine>&, bool)> showResultWindow;
    std::function<void(const StageDialogRequest&)> showDialog;

    void ShowWinWindow(std::function<void()> onLoaded) override {
        if (showWinWindow)
            showWinWindow(std::move(onLoaded));
        else
            GameEndWindowsLink::Fallback().ShowWinWindow(std::move(onLoaded));
    }
    void ShowResultWindow(const std::vector<StageResultLine>& lines, bool isAwarded) override {
        if (showResultWindow)
            showResultWindow(lines, isAwarded);
        else
            GameEndWindowsLink::Fallback().ShowResultWindow(lines, isAwarded);
    }
    void ShowDialog(const StageDialogRequest& request) override {
        if (showDialog)
            showDialog(request);
        else
            GameEndWindowsLink::Fallback().ShowDialog(request);
    }
    void CloseTopScreen() override { GameEndWindowsLink::Fallback().CloseTopScreen(); }
};
