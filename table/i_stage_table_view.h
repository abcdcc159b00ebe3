#pragma once
// What the stage manager asks of the table view beyond the command interface: who hears the card
// input, the card objects of the deal, the stock picture, the motion speed, the dance, and what a
// card shows. The table view registers itself when its scene is built; without a view (rules tests,
// tools) the calls do nothing and a dance ends at once.
#include <functional>

#include "frame/card_type.h"
#include "frame/link.h"
#include "table/card_speed.h"
#include "table/data_card_resume.h"

class ICardActions;
class IViewBaseCommands;

class IStageTableView {
public:
    virtual ~IStageTableView() = default;
    // The view's command side, or none without a view.
    virtual IViewBaseCommands* Commands() = 0;
    // The cards and the stock report to `actions` unless they already report to someone.
    virtual void ConnectCardActions(ICardActions* actions) = 0;
    virtual void RemoveCards() = 0;
    virtual void ResetView() = 0;
    virtual void StartAutoMove() = 0;
    virtual void ShowDance(std::function<void()> onDone) = 0;
    virtual void SetDeckImage(bool recycleAllowed) = 0;
    virtual void SetMovingSpeed(Speed speed) = 0;
    virtual bool IsDealing() = 0;
    // The card (or slot) `id` as the view shows it: face up, and its special type.
    virtual bool IsCardOpen(int id) = 0;
    virtual eCardType CardTypeOf(int id) = 0;
    // A dragged card with cards on it that lies under a marker of its pile may not be dropped.
    virtual bool DropBlockedByMarker(int id) = 0;
    // The cash display changed: every card follows it.
    virtual void SetCashTypeOnCards(bool show) = 0;
    // The saved game's snapshot of the table: each slot's cards from the bottom up, face up or not,
    // in the order columns, foundations, stock, waste.
    virtual std::vector<DataCardResumeGroup> SaveAllCardInMatch() = 0;
    // Lays a saved table out without animation, as its snapshot says, and marks the special cards
    // the player record keeps.
    virtual void LayOutSavedTable(const std::vector<DataCardResumeGroup>& groups) = 0;
};

struct NoStageTableView : IStageTableView {
    IViewBaseCommands* Commands() override { return nullptr; }
    void ConnectCardActions(ICardActions*) override {}
    void RemoveCards() override {}
    void ResetView() override {}
    void StartAutoMove() override {}
    void ShowDance(std::function<void()> onDone) override {
        if (onDone) onDone();
    }
    void SetDeckImage(bool) override {}
    void SetMovingSpeed(Speed) override {}
    bool IsDealing() override { return false; }
    bool IsCardOpen(int) override { return false; }
    eCardType CardTypeOf(int) override { return eCardType::none; }
    bool DropBlockedByMarker(int) override { return false; }
    void SetCashTypeOnCards(bool) override {}
    std::vector<DataCardResumeGroup> SaveAllCardInMatch() override { return {}; }
    void LayOutSavedTable(const std::vector<DataCardResumeGroup>&) override {}
};
using StageTableViewLink = Link<IStageTableView, NoStageTableView>;
