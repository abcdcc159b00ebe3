#pragma once
// The table view as the stage manager sees it (IStageTableView): the view helper of the scene
// owns one and registers it for as long as it exists, forwarding to the helper itself, the stock
// and the motion manager of the scene.
#include "table/i_stage_table_view.h"

class SolitaireStageViewHelperClass;

class StageViewPort : public IStageTableView {
public:
    explicit StageViewPort(SolitaireStageViewHelperClass* helper) : helper(helper) {}

    IViewBaseCommands* Commands() override;
    void ConnectCardActions(ICardActions* actions) override;
    void RemoveCards() override;
    void ResetView() override;
    void StartAutoMove() override;
    void ShowDance(std::function<void()> onDone) override;
    void SetDeckImage(bool recycleAllowed) override;
    void SetMovingSpeed(Speed speed) override;
    bool IsDealing() override;
    bool IsCardOpen(int id) override;
    eCardType CardTypeOf(int id) override;
    bool DropBlockedByMarker(int id) override;
    void SetCashTypeOnCards(bool show) override;
    std::vector<DataCardResumeGroup> SaveAllCardInMatch() override;
    void LayOutSavedTable(const std::vector<DataCardResumeGroup>& groups) override;

private:
    SolitaireStageViewHelperClass* helper;
};
