// The longer flows of the table view: a deal and its animation, the same deal again, the automatic
// completion, the dance entry point, and the view settings.
#include <algorithm>

#include "economy/game_data_manager.h"
#include "economy/player_data.h"
#include "platform/render/sprite_registry.h"
#include "platform/ui/image.h"
#include "sound/sound.h"
#include "table/continue_match_link.h"
#include "table/game_settings.h"
#include "table/i_stage_hud.h"
#include "table/player_pref_api.h"
#include "view/between_distance_card.h"
#include "view/card_header.h"
#include "view/card_image.h"
#include "view/card_item.h"
#include "view/card_items_deck.h"
#include "view/card_move.h"
#include "view/smooth_movement_manager.h"
#include "view/stage_view_helper.h"
#include "view/table_layout.h"
#include "view/table_links.h"
#include "view/view_settings.h"

// Prepares a slot as the bottom of a pile: no suit or rank (-1), no links, a CardHeader added if
// it lacks one. Registering it in cardsOnStage lets FindCard resolve slot ids like card ids, which
// LayOutSavedTable relies on.
void SolitaireStageViewHelperClass::InitRoot(CardItem* root, int id) {
    root->initCard(id, false, -1, -1);
    CardHeader* header = root->GetComponent<CardHeader>();
    if (!header) header = root->gameObject()->AddComponent<CardHeader>();
    header->Init(id, root);
    root->child = nullptr;
    root->parent = nullptr;
    cardsOnStage[id] = root;
}

// Builds a fresh set of card objects, then either starts the dealing animation or hands over to
// the saved match. RemoveCards has to come before the slots are registered, because it empties
// cardsOnStage of slots as well as cards.
void SolitaireStageViewHelperClass::Init(int null_card, int deck_stack_holder,
                                         std::array<int, 4> foundation_stack_holder,
                                         std::array<int, 7> tableau_stack_holder,
                                         const std::vector<Card>& startingCards,
                                         const DealContract& contract) {
    (void)null_card;
    // A deal still being dealt would go on dealing from the new stock.
    StopCoroutine(dealRoutine);
    // A deal stopped halfway never reaches its own reset of this flag.
    dealing = false;
    RemoveCards();
    isNewGame = true;
    UpdateViewSettings();
    if (originCard) originCard->gameObject()->SetActive(true);
    builder_ = std::make_unique<CardItemsBuilder>(originCard, deckContainer->gameObject());
    mStockStack = deckContainer->initDeck(deck_stack_holder);
    deckContainer->SetDeckImage(true);
    mContainerStack = deckContainer->initDeckFaceUp(WASTE_SLOT_ID);
    mStockStack->child = mContainerStack->child = nullptr;
    cardsOnStage[deck_stack_holder] = mStockStack;
    cardsOnStage[WASTE_SLOT_ID] = mContainerStack;
    for (size_t i = 0; i < 4; ++i) InitRoot(mFoundationStacks[i], foundation_stack_holder[i]);
    for (size_t i = 0; i < 7; ++i) InitRoot(mTableuStacks[i], tableau_stack_holder[i]);

    const bool restoring = ContinueMatchLink::HasDataInMatch();
    // Walked backwards so that the first starting card ends on top of the stock and is dealt
    // first: ids 5, 9, 12 are laid as 12, 9, 5. Every card starts closed here, and the deal or the
    // saved layout opens it.
    for (auto it = startingCards.rbegin(); it != startingCards.rend(); ++it) {
        CardItem* card = builder()->BuildNewCardItem(it->Id(), it->IsOpened(), it->Suit(), it->Rank());
        card->attachListener(this);
        card->openCard(false);
        // A restored card only waits at the stock's position, without being linked into a pile;
        // LayOutSavedTable makes the links.
        if (restoring)
            card->transform()->SetPosition(mStockStack->transform()->position());
        else
            MoveCard(card, mStockStack->TopItem(), false, nullptr);
        cardsOnStage[card->Id()] = card;
    }
    if (originCard) originCard->gameObject()->SetActive(false);
    const Vector3 a = mTableuStacks[0]->transform()->position();
    const Vector3 b = mTableuStacks[1]->transform()->position();
    // One and a half column steps: with columns 160 apart the radius is 240, so a card held level
    // with the pile tops reaches the neighbouring column (160) but not the one after it (320).
    maxRadiusToAttach = 1.5f * Vector2::Distance(a.xy(), b.xy());
    dealContract = contract;
    if (restoring) {
        StageHudLink::Get().HideAutoCompleteButton();
        if (IContinueMatch* match = ContinueMatchLink::Get()) match->StartLoadContinueMatch();
    } else {
        dealRoutine = StartCoroutine(DealCards(dealContract, 0, nullptr));
    }
    if (ContinueMatchLink::LoadSuccess()) {
        GameSettings::Instance().countDeckTurn = 0;
        PlayerPrefAPI::Set();
    }
}

// Works in passes: the cards are collected, all links are cut, and only then are the objects
// destroyed, so no slot keeps a pointer to a dead card. The map ends up empty, slots included, and
// Init must fill it again.
void SolitaireStageViewHelperClass::RemoveCards() {
    std::vector<CardItem*> cards;
    for (auto& [id, c] : cardsOnStage)
        if (!c->isRoot()) cards.push_back(c);
    for (auto& [id, c] : cardsOnStage) {
        c->child = nullptr;
        if (c->isRoot()) c->parent = nullptr;
    }
    GameObject* holder = deckContainer ? deckContainer->gameObject() : nullptr;
    for (CardItem* c : cards) {
        c->parent = c->child = nullptr;
        c->gameObject()->SetParent(holder, false);
        c->gameObject()->SetActive(false);
        Object::Destroy(c->gameObject());
    }
    cardsOnStage.clear();
    tempItemList.clear();
    blinkCards.clear();
    hintCards.clear();
    // These are raw pointers, so they must not outlive the cards. With clickedLast null, the
    // remaining events of a drag under way are ignored.
    clickedLast = lastParent = nullptr;
}

void SolitaireStageViewHelperClass::ResetView() {
    blinkCards.clear();
    StageHudLink::Get().HideSolutionLayout();
}

// Deals again with the existing card objects and the contract kept by the last Init. The cards are
// unlinked, closed and stacked back on the stock in reverse id order, as in Init; ids that are
// unknown or belong to a slot are skipped.
void SolitaireStageViewHelperClass::Reset(const std::vector<int>& originCards,
                                          std::function<void()> callback) {
    isNewGame = true;
    // Also ends a running deal or automatic completion, so the dealing flag has to be cleared by
    // hand.
    StopAllCoroutines();
    dealing = false;
    hintCards.clear();  // the deal gives the buttons back when it ends
    GameObject* under = bg ? bg : (deckContainer ? deckContainer->gameObject() : nullptr);
    for (auto& [id, c] : cardsOnStage) {
        c->child = nullptr;
        if (c->isRoot()) continue;
        // A card still in flight must drop its movement before it is placed anew, or the old glide
        // would compete with the new position.
        c->move()->Cancel();
        c->gameObject()->SetParent(under, false);
        c->openCard(false);
        c->transform()->SetLocalPosition({10000, 0, 0});
        c->parent = nullptr;
        c->rootCard = nullptr;
    }
    for (auto it = originCards.rbegin(); it != originCards.rend(); ++it) {
        CardItem* card = FindCard(*it);
        if (!card || card->isRoot()) continue;
        MoveCard(card, mStockStack->TopItem(), false, nullptr);
    }
    // ShowDance hides the cards, so they are switched on again before being dealt.
    SetActiveCards(true);
    dealRoutine = StartCoroutine(DealCards(dealContract, 0, std::move(callback)));
}

// The card turns only after it has landed. The callback holds a Ref because the card may be
// destroyed while it is flying, and the isOppened check avoids a second turn.
void SolitaireStageViewHelperClass::DealOneCard(CardItem* card, CardItem* cardTo, bool isFaceUp) {
    Ref<CardItem> ref(card);
    MoveCard(card, cardTo, true, [ref, isFaceUp]() {
        if (CardItem* c = ref.get(); c && isFaceUp && !c->isOppened()) c->openCardAnim(true);
    });
}

// Runs over many frames, so the contract and callback are taken by value: a reference could dangle
// after the first wait. The action buttons stay off until the very end.
Routine SolitaireStageViewHelperClass::DealCards(DealContract contract, float waitTime,
                                                 std::function<void()> callback) {
    dealing = true;
    auto& hud = StageHudLink::Get();
    hud.VisibleButtonsAction(false);
    GameSettings::Instance().countDeckTurn = 0;
    if (movementManager) movementManager->SetMovingSpeed(Speed::Deal);
    activeAutoMove = false;
    Sound::Instance()->StartNew();
    hud.HideAutoCompleteButton();
    hud.UpdateGameMode();
    co_await Wait(waitTime);

    hud.ShowTriggerFull(true);
    for (auto& [id, c] : cardsOnStage)
        if (!c->isRoot()) c->Rest();
    tempItemList.clear();
    // Both counters start at 1, so a full pick of two gold and three red cards leaves them at 3
    // and 4.
    _curGoldCard = _curRedCard = 1;

    // Deals column by column: i is the column, j the row. "0" deals a closed card, "1" an open
    // one, and other cells deal nothing, so a column holding "0", "0", "1" gets two closed cards
    // under an open one.
    for (size_t i = 0; i < 7; ++i) {
        for (size_t j = 0; j < 7; ++j) {
            const std::string& cell = contract[j][i];
            if (cell != "0" && cell != "1") continue;
            CardItem* top = mStockStack->TopItem();
            // TopItem returns the slot itself when the pile is empty, which is how an exhausted
            // stock is recognised.
            if (top == mStockStack) break;
            const bool faceUp = cell == "1";
            DealOneCard(top, mTableuStacks[i]->TopItem(), faceUp);
            if (!faceUp) tempItemList.push_back(Ref<CardItem>(top));
            // Only the interval is awaited, not the landing, so several cards can be in the air at
            // once; 28 cards take about 0.84 seconds to send off.
            co_await Wait(kDealInterval);
        }
    }

    // The special cards: never the last face-down card dealt.
    std::vector<SpecialCard> specials;
    // Picks come from the closed cards just dealt: n of 0 and 1 gives gold, 2 to 4 gives red. A
    // picked card leaves the list so it can't be marked twice, and the size check stops the loop
    // while one candidate remains. From 21 closed cards, five are marked and 16 stay plain.
    for (int n = 0; n < goldCard + redCard && tempItemList.size() >= 2; ++n) {
        const int index = utils.RandomInt(0, int(tempItemList.size()) - 1);
        CardItem* card = tempItemList[size_t(index)].get();
        tempItemList.erase(tempItemList.begin() + index);
        if (!card) continue;
        card->SetSpecialCard(n < goldCard ? eCardType::gold : eCardType::red);
        if (n < goldCard)
            ++_curGoldCard;
        else
            ++_curRedCard;
        specials.push_back({card->mCardType, card->Id()});
    }
    // Kept in the player record, so a restored game marks the same cards.
    if (PlayerData* player = GameDataManager::Instance().mPlayerData.get())
        player->SetSpecialCardData(specials);

    tempItemList.clear();
    hud.HideTriggerLess();
    hud.ShowTriggerFull(false);
    // Cleared before the callback, so code called from there already sees IsDealing() as false;
    // the buttons follow 0.1 seconds later.
    dealing = false;
    if (callback) callback();
    co_await Wait(0.1);
    hud.VisibleButtonsAction(true);
}

RoutineHandle SolitaireStageViewHelperClass::StartAutoMove() {
    return StartCoroutine(AutoMoveCard());
}

Routine SolitaireStageViewHelperClass::AutoMoveCard() {
    activeAutoMove = true;
    while (activeAutoMove) {
        co_await Wait(0.02);
        cardItemAutoMove.clear();
        for (CardItem* root : mTableuStacks)
            if (root && root->Child()) cardItemAutoMove.push_back(Ref<CardItem>(root->TopItem()));
        // The list was taken before the waits, so a card may be gone by its turn, hence the Ref
        // check. The flag is tested here too, to stop in the middle of a pass.
        for (size_t i = 0; i < cardItemAutoMove.size() && activeAutoMove; ++i) {
            co_await Wait(0.05);
            CardItem* card = cardItemAutoMove[i].get();
            if (!card) continue;
            Sound::Instance()->TouchCard();
            clickByCard(card);
        }
    }
}

// Hides the cards and starts the dance from the foundation slots. Without a registered dance,
// finish runs at once, so the caller's continuation is not lost.
void SolitaireStageViewHelperClass::ShowDance(std::function<void()> action) {
    auto& links = TableLinks::Get();
    // The action runs once, on whichever comes first: the dance's end or a tap on the overlay.
    auto once = std::make_shared<std::function<void()>>(std::move(action));
    auto finish = [once]() {
        auto& l = TableLinks::Get();
        StageHudLink::Get().HideTriggerLess();
        StageHudLink::Get().ShowTriggerFull(false);
        if (l.hideDance) l.hideDance();
        if (*once) {
            // Moved out and emptied before the call, so a second finish arriving while the action
            // runs finds nothing to repeat. A moved-from std::function has no guaranteed state,
            // hence the explicit null.
            auto a = std::move(*once);
            *once = nullptr;
            a();
        }
    };
    StageHudLink::Get().ShowTriggerFullWithTap(finish);
    SetActiveCards(false);
    // TODO(merge): the win dance starts here with the four foundation roots as its anchors.
    if (links.startDance)
        links.startDance(
            {mFoundationStacks[0], mFoundationStacks[1], mFoundationStacks[2], mFoundationStacks[3]}, finish);
    else
        finish();
}

// Slots stay active, since they hold the table's positions and serve as the dance's anchors.
void SolitaireStageViewHelperClass::SetActiveCards(bool active) {
    for (auto& [id, c] : cardsOnStage)
        if (!c->isRoot()) c->gameObject()->SetActive(active);
}

void SolitaireStageViewHelperClass::UpdateViewSettings() {
    auto& g = GameSettings::Instance();
    bgSprite = ViewSettings::BackgroundSprite();
    if (Image* image = bg ? bg->GetComponent<Image>() : nullptr)
        image->SetSprite(SpriteRegistry::Has(bgSprite) ? bgSprite : "");
    // With no cards on stage, as when Init calls this after RemoveCards, the new back goes to
    // originCard, just before it is passed to the card builder.
    bool any = false;
    for (auto& [id, c] : cardsOnStage) {
        if (c->isRoot()) continue;
        c->UpdateCardBack();
        any = true;
    }
    if (!any && originCard) originCard->UpdateCardBack();
    StageHudLink::Get().SetBarsVisibility(g.isMoveTimeSet, g.isMoveTimeSet, g.isScoreSet);
    if (smartOrientation) smartOrientation->Apply();
}

void SolitaireStageViewHelperClass::ChangeCardFace() {
    for (auto& [id, c] : cardsOnStage) {
        if (c->isRoot() || !c->face()) continue;
        if (auto* img = c->face()->GetComponent<CardImage>()) img->SetCard(c->Suit(), c->Rank() - 1);
    }
}

float SolitaireStageViewHelperClass::RatioResolution() {
    return ViewScreen::Ratio();
}

// Returns a scale relative to the base card width. Portrait divides the shorter side of the
// configured size by that width; landscape uses the configured width and never returns more than
// 1.2. The default landscape width of 140 skips the screen height check, which applies above 199.
float SolitaireStageViewHelperClass::ConvertSizeCard(bool isPortrait) const {
    const float rootWidth = CardItem::kCardSize.x;
    if (isPortrait) return std::min(sizeCardPortrait.x, sizeCardPortrait.y) / rootWidth;
    float s = sizeCardLandSpace.x / rootWidth;
    if (sizeCardLandSpace.x > 199) {
        const float screenHeight = ViewScreen::Size().y;
        const float t = s * CardItem::kCardSize.y * 4;
        if (t > 0.85f * screenHeight) {
            const float t2 = t / (0.9f * screenHeight);
            s = t2 >= 1 ? t2 : RatioResolution();
        }
    }
    return std::min(s, 1.2f);
}

// Stores the scale for other users and applies it to the 13 slots; the cards themselves are not
// touched here.
void SolitaireStageViewHelperClass::ScaleCard(bool isPortrait) {
    const float s = ConvertSizeCard(isPortrait);
    ViewSettings::CardScale() = s;
    auto scale = [s](CardItem* root) {
        if (root) root->transform()->SetLocalScale({s, s, 1});
    };
    for (CardItem* r : mTableuStacks) scale(r);
    for (CardItem* r : mFoundationStacks) scale(r);
    scale(mContainerStack);
    scale(mStockStack);
}

void SolitaireStageViewHelperClass::SetDistanceBetweenCard(bool resetLength) {
    for (CardItem* r : mTableuStacks)
        if (r)
            if (auto* spacing = r->GetComponent<BetweenDistanceCard>())
                spacing->CheckDistanceCard(resetLength);
}

// A missing slot still adds an empty group, so the positions stay fixed: 0 to 6 tableau, 7 to 10
// foundations, 11 stock, 12 waste.
std::vector<std::vector<CardItem*>> SolitaireStageViewHelperClass::SaveAllCardInMatch(CardItem*,
                                                                                      CardItem*) const {
    std::vector<std::vector<CardItem*>> groups;
    for (CardItem* r : mTableuStacks) groups.push_back(r ? r->getChildCardsList() : std::vector<CardItem*>{});
    for (CardItem* r : mFoundationStacks)
        groups.push_back(r ? r->getChildCardsList() : std::vector<CardItem*>{});
    for (CardItem* r : {mStockStack, mContainerStack})
        groups.push_back(r ? r->getChildCardsList() : std::vector<CardItem*>{});
    return groups;
}

// Missing slots are skipped, which is harmless to the layout because LayOutSavedTable finds each
// slot by the group's id and not by its position. A slot without a CardHeader gets one here, so
// this const method can still change the scene.
std::vector<DataCardResumeGroup> SolitaireStageViewHelperClass::SaveAllCardGroups() const {
    std::vector<DataCardResumeGroup> groups;
    std::vector<CardItem*> roots(mTableuStacks.begin(), mTableuStacks.end());
    roots.insert(roots.end(), mFoundationStacks.begin(), mFoundationStacks.end());
    roots.push_back(mStockStack);
    roots.push_back(mContainerStack);
    for (CardItem* r : roots) {
        if (!r) continue;
        CardHeader* header = r->GetComponent<CardHeader>();
        if (!header) {
            header = r->gameObject()->AddComponent<CardHeader>();
            header->Init(r->Id(), r);
        }
        groups.push_back(header->GetAllChildCard(false));
    }
    return groups;
}

// Each group names its slot and lists its cards bottom first, since every card is laid on the one
// before it. An unknown slot or card id throws, leaving the groups before it already laid out.
void SolitaireStageViewHelperClass::LayOutSavedTable(const std::vector<DataCardResumeGroup>& groups) {
    for (const DataCardResumeGroup& g : groups) {
        CardItem* below = FindCard(g.id);
        if (!below) throw std::logic_error("Can't find card with id " + std::to_string(g.id));
        for (const DataCardResume& saved : g.dataCardResumes) {
            CardItem* card = getCardById(saved.id);
            card->openCard(saved.isOpen);
            MoveCard(card, below, false, nullptr);
            below = card;
        }
    }
    // Only the top cards of the waste fan out, as after a draw.
    if (mContainerStack) {
        auto waste = mContainerStack->getChildCardsList();
        // Writing i + 2 < size keeps the unsigned arithmetic from wrapping on a waste of 0 or 1
        // cards. With five cards, indexes 0 to 2 are pulled flat and the top two keep their
        // offsets.
        for (size_t i = 0; i + 2 < waste.size(); ++i) waste[i]->transform()->SetLocalPosition({0, 0, 0});
    }
    // The special cards the player record keeps are marked again.
    if (const PlayerData* player = GameDataManager::Instance().mPlayerData.get())
        for (const SpecialCard& s : player->mSpecialCard)
            if (CardItem* card = FindCard(s.mID)) card->SetSpecialCard(s.mType);
    SetDistanceBetweenCard(false);
    // A saved game was played already: from here on every placement is kept, an undo or a draw
    // included.
    isNewGame = false;
}
