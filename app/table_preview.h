#pragma once
// "TablePreview": the table scene with a shuffled deal and plain tap, drop, draw and recycle
// handling, for looking at the table (--scene TablePreview) before the stage manager drives it.
// It keeps no score, saves nothing and checks no end of game.
#include <memory>

#include "engine/solitaire.h"
#include "platform/object.h"
#include "table/command_builder.h"
#include "table/command_executor.h"
#include "table/i_card_actions.h"
#include "table/i_manager_base_commands.h"

class StageView;

class TablePreview : public Component, public ICardActions, public IManagerBaseCommands {
public:
    void Start() override;

    // --- ICardActions ---
    void OnClickCard(int id, int parent_id) override;
    void OnDropCard(int id, int parent_id, std::vector<int> nearest_cards_id,
                    const ICardItem* cardItem) override;
    void OnClickDeck() override;
    void OnTurnDeck() override;
    void OnClickAnywhere() override {}
    // --- IManagerBaseCommands ---
    void Move(int idFrom, int idTo) override { game->Move(idFrom, idTo); }
    void TurnCard(int id) override { game->TurnCard(id); }
    void ShiftDeck() override { game->ShiftDeck(); }
    void UndoShiftDeck() override { game->UndoShiftDeck(); }
    void ReverseDeck(bool isOpenCard) override { game->ReverseDeck(isOpenCard); }
    void Score(int) override {}
    void ShowAddScoreAni(int, int) override {}
    void SetThronCardMove(int id, bool isMoved) override { game->SetThronCardMove(id, isMoved); }
    void SetCommunityCardMove(int id, bool isMoved) override { game->SetCommunityCardMove(id, isMoved); }

    void Undo();

    StageView* view = nullptr;
    std::unique_ptr<Solitaire> game;
    std::unique_ptr<CommandBuilder> builder;
    CommandExecutor executor;

private:
    void PlayMove(int id, int where);
    int undoKey = 0;
};
