#pragma once
// The worker of the table view: owns the card objects of the deal, keeps which card lies on which,
// lays cards out and animates deals, moves, turns and hints, finds drop targets and turns card input
// into the stage manager's actions. It never decides a rule: the rules read it as their table.
//
// The component keeps the scene's objects and the shared state; the work is done by its roles, each
// in its own file: StageCardLookup (cards by id, the piles for the rules), StageCardLayout (laying,
// offsets, turns, the wand's pull), StageViewLook (view settings, card size, spacing),
// StageDealAnimation (a deal, the same deal again, clearing the cards), StageHintBlink (hints and
// blinking), StageViewInput (card input and drop targets), StageEndMotion (auto-move and the dance's
// entry) and StageSavedTable (the saved game's snapshot and layout).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/card.h"
#include "engine/card_table_view.h"
#include "engine/debug_card_info.h"
#include "engine/utils.h"
#include "platform/object.h"
#include "table/i_view_base_commands.h"
#include "view/card_items_builder.h"
#include "view/i_card_item_actions.h"
#include "view/stage_view_port.h"

class CardItem;
class CardItemsDeck;
class DanceIniter;
class ICardActions;
class SmoothMovementManager;
class StageCardLayout;
class StageCardLookup;
class StageDealAnimation;
class StageEndMotion;
class StageHintBlink;
class StageSavedTable;
class StageViewInput;
class StageViewLook;
class TableLayout;

class SolitaireStageViewHelperClass : public Component,
                                      public ICardItemActions,
                                      public ICardTableView,
                                      public IDebugGame {
public:
    static constexpr float rangeBetweenOpenCard = -90;
    static constexpr float rangeBetweenCloseCard = -40;
    static constexpr int goldCard = 2;
    static constexpr int redCard = 3;
    static constexpr float kDealInterval = 0.03f;       // seconds between two dealt cards
    static constexpr float kTurnDelay = 0.02f;          // before a card flips face up
    static constexpr float kTurnDelaySolution = 0.23f;  // the same during a solution replay

    SolitaireStageViewHelperClass();
    ~SolitaireStageViewHelperClass() override;

    // The one in the scene (the object "Stage Vew Helper"); null when there is none.
    static SolitaireStageViewHelperClass* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // A card still flying when the program ends has already been counted and paid: the saved game
    // is written once more with it where it is going, so the restored game and its counters agree.
    void OnApplicationQuit() override;

    // --- a deal ---
    void Init(int null_card, int deck_stack_holder, std::array<int, 4> foundation_stack_holder,
              std::array<int, 7> tableau_stack_holder, const std::vector<Card>& startingCards,
              const DealContract& contract);
    // The same deal again, from the engine's starting card ids.
    void Reset(const std::vector<int>& originCards, std::function<void()> callback);
    void ResetView();
    void RemoveCards();
    bool IsDealing() const { return dealing; }
    // No card is moving, turning or shaking: the table shows its final state.
    bool IsSettled() const;

    // --- laying cards ---
    void MoveCard(CardItem* cardFrom, CardItem* cardTo, bool animation, std::function<void()> action);
    void TurnCard(CardItem* card, bool isOpen);
    // The magic wand's pull and its undo (see IViewBaseCommands::LiftCard).
    void LiftCardToTop(CardItem* card);
    void PutCardBack(CardItem* card, CardItem* below);
    void ShakeCard(CardItem* card);
    void ShowMoveHint(CardItem* cardFrom, CardItem* cardTo, CardItem* parent);
    void blinkStack(CardItem* card, bool blink);
    void UnblinkAll();
    // Where a card lying on `card` goes.
    static Vector2 GetOffset(const CardItem* card);
    // Drop candidates for a dragged card, nearest first.
    std::vector<int> getNearestCards(CardItem* card);
    // The same for the card as it will lie at `at` (world units).
    std::vector<int> getNearestCards(CardItem* card, Vector2 at);

    // --- lookup ---
    CardItem* FindCard(int id) const;
    // Throws "Can't find card with id " for an unknown id.
    CardItem* getCardById(int id) const;
    bool hasCardById(int id) const { return FindCard(id) != nullptr; }
    const std::array<CardItem*, 7>& GetTableuStacks() const { return mTableuStacks; }
    const std::array<CardItem*, 4>& GetFoundationStacks() const { return mFoundationStacks; }
    CardItemsDeck* GetDeckContainer() const { return deckContainer; }
    CardItem* GetDeckStack() const { return mContainerStack; }
    CardItem* GetStockStack() const { return mStockStack; }

    // --- the player's input (from the card objects) ---
    void pressByCard(CardItem* targetCard) override;
    void clickByCard(CardItem* clicked) override;
    void startDragCard(CardItem* clicked) override;
    void dragCard(Vector3 position) override;
    void endDragCard(CardItem* clicked) override;
    void pressByVoid();
    void pressByDeck();

    // --- flows ---
    RoutineHandle StartAutoMove();
    void StopAutoMove() { activeAutoMove = false; }
    void ShowDance(std::function<void()> action);
    // Ends a dance under way at once, without its continuation (a new deal or restart).
    void StopDance();
    void UpdateViewSettings();
    void ChangeCardFace();
    void ScaleCard(bool isPortrait);
    float ConvertSizeCard(bool isPortrait) const;
    void SetDistanceBetweenCard(bool resetLength);
    static float RatioResolution();
    void SetActiveCards(bool active);
    // Every slot's cards, bottom first, in the saved game's order: the 7 tableau columns, the 4
    // foundations, the stock, the waste. The two cards are those of the placement that asks; they
    // do not change the answer.
    std::vector<std::vector<CardItem*>> SaveAllCardInMatch(CardItem* cardFrom, CardItem* cardTo) const;
    // The same order as snapshot groups of the saved game, read by each slot's CardHeader.
    std::vector<DataCardResumeGroup> SaveAllCardGroups() const;
    // Lays the cards out without animation as a saved snapshot says (DealCardContinueMode).
    void LayOutSavedTable(const std::vector<DataCardResumeGroup>& groups);

    // --- ICardTableView, for the rules ---
    const ICardItem* FindCardItem(int id) const override;
    std::array<const ICardItem*, 4> foundationStacks() const override;
    std::array<const ICardItem*, 7> tableuStacks() const override;
    const ICardItem* stockStack() const override;
    const ICardItem* containerStack() const override;
    // --- IDebugGame: every card as the player sees it ---
    std::vector<IDebugCardInfo> GetAllCards() const override;

    // Scene data.
    CardItem* originCard = nullptr;
    CardItemsDeck* deckContainer = nullptr;
    std::array<CardItem*, 4> mFoundationStacks{};
    std::array<CardItem*, 7> mTableuStacks{};
    CardItem* mStockStack = nullptr;
    CardItem* mContainerStack = nullptr;
    SmoothMovementManager* movementManager = nullptr;
    TableLayout* smartOrientation = nullptr;
    DanceIniter* dance = nullptr;
    GameObject* touchPoint = nullptr;
    GameObject* bg = nullptr;
    std::string bgSprite;
    Vector2 sizeCardPortrait{140, 196};
    Vector2 sizeCardLandSpace{140, 196};

    // State.
    bool isNewGame = false;
    float maxRadiusToAttach = 90;
    ICardActions* manager = nullptr;
    std::map<int, CardItem*> cardsOnStage;
    DealContract dealContract{};
    int _curGoldCard = 0, _curRedCard = 0;
    std::vector<Ref<CardItem>> tempItemList;
    CardItem* lastParent = nullptr;
    CardItem* clickedLast = nullptr;
    std::vector<Ref<CardItem>> blinkCards;
    std::vector<Ref<CardItem>> cardItemAutoMove;
    bool activeAutoMove = false;
    // The glow under the pile a dragged card would be dropped on; shown only during a drag.
    Ref<GameObject> dropHighlight;

private:
    // The roles the view's work is cut into; each reaches back into this component for the scene's
    // objects and the shared state.
    friend class StageCardLayout;
    friend class StageCardLookup;
    friend class StageDealAnimation;
    friend class StageEndMotion;
    friend class StageHintBlink;
    friend class StageSavedTable;
    friend class StageViewInput;
    friend class StageViewLook;

    CardItemsBuilder* builder() { return builder_.get(); }
    StageViewPort port{this};  // registered for the stage manager while this helper exists
    std::unique_ptr<CardItemsBuilder> builder_;
    bool dealing = false;
    RoutineHandle dealRoutine;
    std::vector<Ref<CardItem>> hintCards;     // cards gliding out and back for a hint
    std::vector<RoutineHandle> pendingTurns;  // delayed flips not yet started
    struct PendingOpen {
        Ref<CardItem> card;
        int serial;
    };
    std::vector<PendingOpen> pendingOpens;  // the cards of those flips, to finish them at quit
    Utils utils;
    friend class StageView;

    std::unique_ptr<StageCardLookup> lookup;
    std::unique_ptr<StageCardLayout> layout;
    std::unique_ptr<StageViewLook> look;
    std::unique_ptr<StageDealAnimation> dealAnimation;
    std::unique_ptr<StageHintBlink> hints;
    std::unique_ptr<StageViewInput> input;
    std::unique_ptr<StageEndMotion> endMotion;
    std::unique_ptr<StageSavedTable> savedTable;
};
