#pragma once
// What the table (the stage manager, the table rules and the card view) asks of the HUD: its
// counters, its buttons and layouts, the overlays over the table, the flying gift and the magic
// wand's armed flag. The HUD controller registers itself when it is built; until then every call
// reaches NullStageHud, which shows nothing and keeps the wand unarmed.
#include <functional>

#include "frame/link.h"

// What the solver knows of the position on the table. `Off`: the verdict is switched off, no mark.
enum class TableVerdict { Off, Unknown, Winnable, Lost };

class IStageHud {
public:
    virtual ~IStageHud() = default;

    // ---- Counters
    virtual void InitData() = 0;  // at every deal
    virtual void SetTime(int seconds) = 0;
    virtual void SetScore(int score) = 0;
    virtual void SetMove(int moves) = 0;
    // Which of the moves, time and score bars the settings show.
    virtual void SetBarsVisibility(bool moves, bool time, bool score) = 0;
    virtual void UpdateGameMode() = 0;  // the draw and scoring modes changed

    // ---- Buttons and layouts
    virtual void VisibleButtonsAction(bool on) = 0;      // the action buttons take input
    virtual void VisibleButtonComplete(bool shown) = 0;  // the auto-complete button
    virtual void HideAutoCompleteButton() = 0;
    virtual void VisibleLayout(bool shown) = 0;      // the play layout
    virtual void SetSolutionLayout(bool shown) = 0;  // the solution playback controls
    virtual void HideSolutionLayout() = 0;
    virtual void ShowNoHints() = 0;  // the "no useful hint" panel

    // ---- Overlays over the table
    // The light overlay `triggerLess`, shown with what a tap on it runs (may be empty).
    virtual void ShowTriggerLess(std::function<void()> onTap) = 0;
    virtual void HideTriggerLess() = 0;
    // The full overlay that blocks the table (while dealing).
    virtual void ShowTriggerFull(bool shown) = 0;
    // The full overlay of the win dance: a tap on it runs `onTap`.
    virtual void ShowTriggerFullWithTap(std::function<void()> onTap) = 0;

    // ---- The flying gift
    virtual void HideFlyGift() = 0;
    virtual void RestFlyGift() = 0;

    // ---- The magic wand: armed by its button, cleared by the wand's move.
    virtual bool IsMagicWand() = 0;
    virtual void ClearMagicWand() = 0;

    // ---- The verdict on the position: whether the game can still be won from here.
    virtual void SetVerdict(TableVerdict verdict) { (void)verdict; }
};

struct NullStageHud : IStageHud {
    void InitData() override {}
    void SetTime(int) override {}
    void SetScore(int) override {}
    void SetMove(int) override {}
    void SetBarsVisibility(bool, bool, bool) override {}
    void UpdateGameMode() override {}
    void VisibleButtonsAction(bool) override {}
    void VisibleButtonComplete(bool) override {}
    void HideAutoCompleteButton() override {}
    void VisibleLayout(bool) override {}
    void SetSolutionLayout(bool) override {}
    void HideSolutionLayout() override {}
    void ShowNoHints() override {}
    void ShowTriggerLess(std::function<void()>) override {}
    void HideTriggerLess() override {}
    void ShowTriggerFull(bool) override {}
    void ShowTriggerFullWithTap(std::function<void()>) override {}
    void HideFlyGift() override {}
    void RestFlyGift() override {}
    bool IsMagicWand() override { return false; }
    void ClearMagicWand() override {}
};
using StageHudLink = Link<IStageHud, NullStageHud>;
