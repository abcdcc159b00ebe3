#pragma once
// The table view as the stage manager and the commands see it: a thin facade over the worker that
// carries out every view command. It is also the table that the rules read and the snapshot that
// the consistency check compares with the engine's.
#include "engine/card_table_view.h"
#include "engine/debug_card_info.h"
#include "platform/object.h"
#include "table/i_view_base_commands.h"

class CardItemsDeck;
class SolitaireStageViewHelperClass;

class StageView : public Component, public IViewBaseCommands, public ICardTableView, public IDebugGame {
public:
    // The one in the scene (the object "Stage View"); null when there is none.
    static StageView* Instance();

    void Start() override;

    // --- IViewBaseCommands ---
    void Init(int null_card, int deck_stack_holder, std::array<int, 4> foundation_stack_holder,
              std::array<int, 7> tableau_stack_holder, std::vector<Card> startingCards,
              DealContract dealContract) override;
    void Restart(std::vector<int> list, std::function<void()> callback) override;
    void MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) override;
    void TurnCard(int id, bool isOpen) override;
    void ShakeCard(int id) override;
    void BlinkCard(int id) override;
    void UnblinkAll() override;
    int ShiftDeck(bool forward) override;
    void TurnDeck(bool forward) override;
    void LiftCard(int id) override;
    void PutCardBack(int id, int parent_id) override;

    // --- ICardTableView ---
    const ICardItem* FindCardItem(int id) const override;
    std::array<const ICardItem*, 4> foundationStacks() const override;
    std::array<const ICardItem*, 7> tableuStacks() const override;
    const ICardItem* stockStack() const override;
    const ICardItem* containerStack() const override;
    // --- IDebugGame ---
    std::vector<IDebugCardInfo> GetAllCards() const override;

    SolitaireStageViewHelperClass* helper() const;
    CardItemsDeck* deck() const;

    SolitaireStageViewHelperClass* stageViewHelper = nullptr;
    CardItemsDeck* deckContainer = nullptr;
};
