#include "view/stage_deal_animation.h"

#include <memory>
#include <string>

#include "economy/game_data_manager.h"
#include "economy/player_data.h"
#include "sound/sound.h"
#include "table/continue_match_link.h"
#include "table/game_settings.h"
#include "table/i_stage_hud.h"
#include "table/player_pref_api.h"
#include "view/card_header.h"
#include "view/card_item.h"
#include "view/card_items_deck.h"
#include "view/card_move.h"
#include "view/smooth_movement_manager.h"
#include "view/stage_view_helper.h"
#include "view/view_settings.h"

void StageDealAnimation::InitRoot(CardItem* root, int id) {
    root->initCard(id, false, -1, -1);
    CardHeader* header = root->GetComponent<CardHeader>();
    // Slots outlive a deal, so the header is added the first time and reused afterwards.
    if (!header) header = root->gameObject()->AddComponent<CardHeader>();
    header->Init(id, root);
    root->child = nullptr;
    root->parent = nullptr;
    owner.cardsOnStage[id] = root;
}

void StageDealAnimation::Init(int null_card, int deck_stack_holder,
                              std::array<int, 4> foundation_stack_holder,
                              std::array<int, 7> tableau_stack_holder, const std::vector<Card>& startingCards,
                              const DealContract& contract) {
    SolitaireStageViewHelperClass& v = owner;
    (void)null_card;
    // A deal still being dealt would go on dealing from the new stock.
    // A new deal replaces a win still dancing; its dance ends without going on to the result.
    v.StopDance();
    v.StopCoroutine(v.dealRoutine);
    // A stopped routine never reaches its own line that clears this flag.
    v.dealing = false;
    RemoveCards();
    // Set before any card is laid, because setOffset would otherwise check spacing and save the
    // match for each card put in the stock.
    v.isNewGame = true;
    v.UpdateViewSettings();
    if (v.originCard) v.originCard->gameObject()->SetActive(true);
    v.builder_ = std::make_unique<CardItemsBuilder>(v.originCard, v.deckContainer->gameObject());
    v.mStockStack = v.deckContainer->initDeck(deck_stack_holder);
    v.deckContainer->SetDeckImage(true);
    v.mContainerStack = v.deckContainer->initDeckFaceUp(WASTE_SLOT_ID);
    // The slots are kept from deal to deal and must start without a link to a card of the last
    // one.
    v.mStockStack->child = v.mContainerStack->child = nullptr;
    v.cardsOnStage[deck_stack_holder] = v.mStockStack;
    v.cardsOnStage[WASTE_SLOT_ID] = v.mContainerStack;
    for (size_t i = 0; i < 4; ++i) InitRoot(v.mFoundationStacks[i], foundation_stack_holder[i]);
    for (size_t i = 0; i < 7; ++i) InitRoot(v.mTableuStacks[i], tableau_stack_holder[i]);

    const bool restoring = ContinueMatchLink::HasDataInMatch();
    // Laid in reverse, the first starting card ends on top of the stock and is dealt first: for a,
    // b, c the order laid is c, b, a.
    for (auto it = startingCards.rbegin(); it != startingCards.rend(); ++it) {
        CardItem* card = v.builder()->BuildNewCardItem(it->Id(), it->IsOpened(), it->Suit(), it->Rank());
        card->attachListener(&v);
        card->openCard(false);
        // For a restored match the cards only lie at the stock's position, unlinked;
        // StartLoadContinueMatch is called once they all exist.
        if (restoring)
            card->transform()->SetPosition(v.mStockStack->transform()->position());
        else
            v.MoveCard(card, v.mStockStack->TopItem(), false, nullptr);
        v.cardsOnStage[card->Id()] = card;
    }
    if (v.originCard) v.originCard->gameObject()->SetActive(false);
    const Vector3 a = v.mTableuStacks[0]->transform()->position();
    const Vector3 b = v.mTableuStacks[1]->transform()->position();
    // The reach is one and a half column steps, measured from the first two columns: columns 100
    // apart give 150.
    v.maxRadiusToAttach = 1.5f * Vector2::Distance(a.xy(), b.xy());
    v.dealContract = contract;
    if (restoring) {
        StageHudLink::Get().HideAutoCompleteButton();
        if (IContinueMatch* match = ContinueMatchLink::Get()) match->StartLoadContinueMatch();
    } else {
        v.dealRoutine = v.StartCoroutine(DealCards(v.dealContract, 0, nullptr));
    }
    if (ContinueMatchLink::LoadSuccess()) {
        GameSettings::Instance().countDeckTurn = 0;
        PlayerPrefAPI::Set();
    }
}

void StageDealAnimation::RemoveCards() {
    SolitaireStageViewHelperClass& v = owner;
    // Collected first, since the links that tie the cards together are cut before any of them is
    // destroyed.
    std::vector<CardItem*> cards;
    for (auto& [id, c] : v.cardsOnStage)
        if (!c->isRoot()) cards.push_back(c);
    for (auto& [id, c] : v.cardsOnStage) {
        c->child = nullptr;
        if (c->isRoot()) c->parent = nullptr;
    }
    GameObject* holder = v.deckContainer ? v.deckContainer->gameObject() : nullptr;
    for (CardItem* c : cards) {
        c->parent = c->child = nullptr;
        // Cards are parented one on another, so each is moved out to the deck's object before it
        // goes, rather than being destroyed as part of another card.
        c->gameObject()->SetParent(holder, false);
        c->gameObject()->SetActive(false);
        Object::Destroy(c->gameObject());
    }
    // This forgets the slots as well, so they have to be registered again, as Init does right
    // after.
    v.cardsOnStage.clear();
    v.tempItemList.clear();
    v.blinkCards.clear();
    v.hintCards.clear();
    v.clickedLast = v.lastParent = nullptr;
}

void StageDealAnimation::ResetView() {
    owner.blinkCards.clear();
    StageHudLink::Get().HideSolutionLayout();
}

void StageDealAnimation::Reset(const std::vector<int>& originCards, std::function<void()> callback) {
    SolitaireStageViewHelperClass& v = owner;
    v.isNewGame = true;
    v.StopDance();
    // Stops a running deal and the delayed turns with it, so none of them touches the gathered
    // cards.
    v.StopAllCoroutines();
    v.dealing = false;
    v.hintCards.clear();  // the deal gives the buttons back when it ends
    GameObject* under = v.bg ? v.bg : (v.deckContainer ? v.deckContainer->gameObject() : nullptr);
    // Each card is cut loose completely, flight, links and root, so that the moves below start
    // from single cards and don't drag old runs along.
    for (auto& [id, c] : v.cardsOnStage) {
        c->child = nullptr;
        if (c->isRoot()) continue;
        c->move()->Cancel();
        c->gameObject()->SetParent(under, false);
        c->openCard(false);
        // Parked far to the side; a card whose id is not in the list stays there.
        c->transform()->SetLocalPosition({10000, 0, 0});
        c->parent = nullptr;
        c->rootCard = nullptr;
    }
    // Reversed as in Init, so the first id is again the top of the stock.
    for (auto it = originCards.rbegin(); it != originCards.rend(); ++it) {
        CardItem* card = v.FindCard(*it);
        if (!card || card->isRoot()) continue;
        v.MoveCard(card, v.mStockStack->TopItem(), false, nullptr);
    }
    v.SetActiveCards(true);
    v.dealRoutine = v.StartCoroutine(DealCards(v.dealContract, 0, std::move(callback)));
}

void StageDealAnimation::DealOneCard(CardItem* card, CardItem* cardTo, bool isFaceUp) {
    Ref<CardItem> ref(card);
    owner.MoveCard(card, cardTo, true, [ref, isFaceUp]() {
        // The flip waits for the landing, and is skipped if the card is gone or was opened on the
        // way.
        if (CardItem* c = ref.get(); c && isFaceUp && !c->isOppened()) c->openCardAnim(true);
    });
}

Routine StageDealAnimation::DealCards(DealContract contract, float waitTime, std::function<void()> callback) {
    SolitaireStageViewHelperClass& v = owner;
    v.dealing = true;
    auto& hud = StageHudLink::Get();
    hud.VisibleButtonsAction(false);
    GameSettings::Instance().countDeckTurn = 0;
    if (v.movementManager) v.movementManager->SetMovingSpeed(Speed::Deal);
    v.activeAutoMove = false;
    Sound::Instance()->StartNew();
    hud.HideAutoCompleteButton();
    hud.UpdateGameMode();
    co_await Wait(waitTime);

    hud.ShowTriggerFull(true);
    for (auto& [id, c] : v.cardsOnStage)
        if (!c->isRoot()) c->Rest();
    v.tempItemList.clear();
    v._curGoldCard = v._curRedCard = 1;

    for (size_t i = 0; i < 7; ++i) {
        for (size_t j = 0; j < 7; ++j) {
            const std::string& cell = contract[j][i];
            if (cell != "0" && cell != "1") continue;
            CardItem* top = v.mStockStack->TopItem();
            if (top == v.mStockStack) break;
            const bool faceUp = cell == "1";
            DealOneCard(top, v.mTableuStacks[i]->TopItem(), faceUp);
            if (!faceUp) v.tempItemList.push_back(Ref<CardItem>(top));
            // At the instant speed every card sets off in the same frame.
            const double interval =
                SolitaireStageViewHelperClass::kDealInterval * ViewSettings::AnimationTimeScale();
            if (interval > 0) co_await Wait(interval);
        }
    }

    // The special cards: never the last face-down card dealt.
    std::vector<SpecialCard> specials;
    constexpr int goldCard = SolitaireStageViewHelperClass::goldCard;
    constexpr int redCard = SolitaireStageViewHelperClass::redCard;
    for (int n = 0; n < goldCard + redCard && v.tempItemList.size() >= 2; ++n) {
        const int index = v.utils.RandomInt(0, int(v.tempItemList.size()) - 1);
        CardItem* card = v.tempItemList[size_t(index)].get();
        v.tempItemList.erase(v.tempItemList.begin() + index);
        if (!card) continue;
        card->SetSpecialCard(n < goldCard ? eCardType::gold : eCardType::red);
        if (n < goldCard)
            ++v._curGoldCard;
        else
            ++v._curRedCard;
        specials.push_back({card->mCardType, card->Id()});
    }
    // Kept in the player record, so a restored game marks the same cards.
    if (PlayerData* player = GameDataManager::Instance().mPlayerData.get())
        player->SetSpecialCardData(specials);

    v.tempItemList.clear();
    hud.HideTriggerLess();
    hud.ShowTriggerFull(false);
    v.dealing = false;
    if (callback) callback();
    co_await Wait(0.1);
    hud.VisibleButtonsAction(true);
}
