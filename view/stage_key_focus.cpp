#include "view/stage_key_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/card.h"
#include "platform/input_queue.h"
#include "platform/time.h"
#include "platform/ui/event_system.h"
#include "platform/ui/key_router.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"
#include "sound/sound.h"
#include "table/game_settings.h"
#include "table/i_card_actions.h"
#include "table/stage_manager.h"
#include "table/stage_screens.h"
#include "view/card_item.h"
#include "view/card_items_deck.h"
#include "view/card_touch_handler.h"
#include "view/focus_ring.h"
#include "view/stage_view_helper.h"

namespace {
StageKeyFocus*& current() {
    static StageKeyFocus* focus = nullptr;
    return focus;
}

Rect worldRect(CardItem* card) {
    if (auto* rt = dynamic_cast<RectTransform*>(card->transform())) return rt->WorldRect();
    const Vector2 c = card->transform()->position().xy();
    // Without a RectTransform a card counts as 140 by 196 around its position: at (200, 300) the
    // corner is (130, 202).
    return {c.x - 70, c.y - 98, 140, 196};
}

// The card and every card lying on it.
Rect runRect(CardItem* card) {
    Rect r = worldRect(card);
    for (CardItem* c = card->Child(); c; c = c->Child()) r = FocusRing::Union(r, worldRect(c));
    return r;
}
}  // namespace

StageKeyFocus* StageKeyFocus::Instance() {
    return current();
}

void StageKeyFocus::Awake() {
    current() = this;
}

void StageKeyFocus::OnDestroy() {
    // Clears only its own registration, so a component that woke later stays the current one.
    if (current() == this) current() = nullptr;
}

void StageKeyFocus::OnEnable() {
    bindKeys();
}

// The pick is put back too, or the card would stay raised with no key left to lower it.
void StageKeyFocus::OnDisable() {
    unbindKeys();
    lower();
}

void StageKeyFocus::bindKeys() {
    World* world = World::Current();
    // A filled list means the keys are bound already, so enabling twice does not bind them twice.
    if (!world || !bindings.empty()) return;
    KeyRouter& keys = world->Service<KeyRouter>();
    bindings = {keys.BindFirst(Key::Left, 0, [this] { return Arrow(-1, 0); }),
                keys.BindFirst(Key::Right, 0, [this] { return Arrow(1, 0); }),
                keys.BindFirst(Key::Up, 0, [this] { return Arrow(0, 1); }),
                keys.BindFirst(Key::Down, 0, [this] { return Arrow(0, -1); }),
                keys.BindFirst(Key::Enter, 0, [this] { return Activate(); }),
                keys.BindFirst(Key::Space, 0, [this] { return Activate(); }),
                keys.BindFirst(Key::Escape, 0, [this] { return PutBack(); })};
}

// The world or its router may already be gone at teardown. The ids are dropped all the same,
// because bindKeys refuses to bind while the list is not empty.
void StageKeyFocus::unbindKeys() {
    if (World* world = World::Current())
        if (KeyRouter* keys = world->FindService<KeyRouter>())
            for (int id : bindings) keys->Unbind(id);
    bindings.clear();
}

// Index 0 is the stock, 1 the waste, 2 to 5 the foundations and 6 to 12 the columns. Index 8, for
// example, gives column entry 8 - 6 = 2, the third one. An index out of range, or no helper yet,
// gives null.
CardItem* StageKeyFocus::PileRoot(int index) const {
    if (!helper || index < 0 || index >= kPileCount) return nullptr;
    if (index == kStock) return helper->GetStockStack();
    if (index == kWaste) return helper->GetDeckStack();
    if (index < kFirstColumn) return helper->GetFoundationStacks()[size_t(index - kFirstFoundation)];
    return helper->GetTableuStacks()[size_t(index - kFirstColumn)];
}

bool StageKeyFocus::pileShown(int index) const {
    CardItem* root = PileRoot(index);
    return root && root->gameObject()->activeInHierarchy();
}

std::vector<CardItem*> StageKeyFocus::stops(int index) const {
    CardItem* root = PileRoot(index);
    if (!root) return {};
    if (isColumn(index)) {
        std::vector<CardItem*> open;
        for (CardItem* c = root->Child(); c; c = c->Child())
            if (c->isOppened()) open.push_back(c);
        if (!open.empty()) return open;
    }
    return {root->TopItem()};
}

// Searches the pile's current stops, so a card that has left the pile or been turned face down is
// no longer found. That null is what makes clamp choose again.
CardItem* StageKeyFocus::FocusCard() const {
    for (CardItem* c : stops(pile))
        if (c->Id() == focusId) return c;
    return nullptr;
}

// A hidden pile gives way to the first shown one in index order. The focused card is kept while it
// is still a stop; otherwise the focus falls to the last stop, which is the pile's top card.
void StageKeyFocus::clamp() {
    if (!pileShown(pile)) {
        for (int i = 0; i < kPileCount; ++i)
            if (pileShown(i)) {
                pile = i;
                break;
            }
    }
    if (FocusCard()) return;
    std::vector<CardItem*> s = stops(pile);
    focusId = s.empty() ? 0 : s.back()->Id();
}

Vector2 StageKeyFocus::pileCentre(int index) const {
    CardItem* root = PileRoot(index);
    return root ? root->transform()->position().xy() : Vector2{};
}

int StageKeyFocus::pileToward(Vector2 dir) const {
    // The nearest shown pile in that direction on the screen, a sideways step costing double, so
    // the row (or column) the focus is in is kept where it goes on.
    const Vector2 from = pileCentre(pile);
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (int i = 0; i < kPileCount; ++i) {
        if (i == pile || !pileShown(i)) continue;
        const Vector2 d = pileCentre(i) - from;
        const float along = d.x * dir.x + d.y * dir.y;
        // Skips piles behind the focus, level with it, or less than 10 units ahead.
        if (along < 10) continue;
        const float aside = std::fabs(d.x * dir.y - d.y * dir.x);
        // Going right, a pile at (100, 0) scores 100 and one at (80, 30) scores 80 + 2 * 30 = 140,
        // so the pile in the same row wins although the other is nearer.
        const float score = along + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

bool StageKeyFocus::KeysAllowed() const {
    StageManager* sm = StageManager::Instance();
    if (!sm || !helper || !sm->GetSolitaire()) return false;
    if (sm->IsTableDealing() || sm->isDealing || sm->IsReplayingSolution() || sm->GetManagerLogic().isGameWin)
        return false;
    if (StageScreens::HasTopLayerScreen() || StageScreens::HasStackScreen()) return false;
    // The automatic completion and a drag of the mouse own the cards meanwhile.
    if (helper->activeAutoMove || helper->clickedLast) return false;
    // The first column being shown stands for the whole table being on the screen.
    return pileShown(kFirstColumn);
}

void StageKeyFocus::GiveKeysToHud() {
    lower();
    hudHasKeys = true;
    shown = true;
}

void StageKeyFocus::dropStalePick() {
    CardItem* card = picked.get();
    if (!picked) return;
    StageManager* sm = StageManager::Instance();
    const bool moved = !card || card->Parent() != pickedParent.get() || !pickedParent;
    if (moved || !sm || sm->TableChanges() != pickedChanges) lower();
}

bool StageKeyFocus::Arrow(int dx, int dy) {
    dropStalePick();
    if (!KeysAllowed()) return false;
    hudHasKeys = false;
    if (!shown) {
        // The first key only shows where the focus is.
        shown = true;
        clamp();
        return true;
    }
    clamp();
    lastActivate = -1e9;
    if (!picked && isColumn(pile) && dy != 0) {
        // Up goes towards the column's slot (its cards fan downwards), Down towards its top card.
        std::vector<CardItem*> s = stops(pile);
        auto at = std::find_if(s.begin(), s.end(), [&](CardItem* c) { return c->Id() == focusId; });
        const long index = at == s.end() ? long(s.size()) - 1 : long(at - s.begin());
        const long next = index - dy;
        if (next >= 0 && next < long(s.size())) {
            focusId = s[size_t(next)]->Id();
            return true;
        }
    }
    const int target = pileToward({float(dx), float(dy)});
    if (target >= 0) {
        pile = target;
        focusId = 0;
        clamp();
    }
    return true;
}

bool StageKeyFocus::Activate() {
    dropStalePick();
    if (!KeysAllowed() || hudHasKeys) return false;
    if (!shown) {
        shown = true;
        clamp();
        return true;
    }
    clamp();
    // A press while cards are still gliding would pick a card that is not where it shows.
    if (!helper->IsSettled()) return true;
    const double now = Time::realtimeSinceStartup();
    if (CardItem* card = picked.get()) {
        if (pile != pickedPile) {
            drop(pile);
        } else if (now - lastActivate <= kDoublePress) {
            lower();
            tap(card);
        } else {
            lower();
        }
        lastActivate = -1e9;
        return true;
    }
    if (pile == kStock) {
        if (CardItemsDeck* deck = helper->GetDeckContainer()) deck->OnPress();
        return true;
    }
    CardItem* card = FocusCard();
    if (card && !card->isRoot() && card->isOppened()) {
        pick(card);
        lastActivate = now;
    }
    return true;
}

bool StageKeyFocus::PutBack() {
    dropStalePick();
    if (!picked) return false;
    lower();
    return true;
}

void StageKeyFocus::pick(CardItem* card) {
    // The press of a pointer comes first with the mouse too: it ends a hint's blinking and starts
    // the game's clock.
    helper->pressByCard(card);
    if (GameSettings::Instance().isSoundSet) Sound::Instance()->TouchCard();
    picked = Ref<CardItem>(card);
    pickedParent = Ref<CardItem>(card->Parent());
    pickedPile = pile;
    pickedChanges = StageManager::Instance() ? StageManager::Instance()->TableChanges() : -1;
    pickedLocal = card->transform()->localPosition();
    card->transform()->SetLocalPosition(pickedLocal + Vector3{0, kLift, 0});
}

void StageKeyFocus::lower() {
    CardItem* card = picked.get();
    // Under a new parent the remembered local position means nothing, so then only the pick is
    // forgotten. With nothing picked this is harmless, which lets LateUpdate call it on every
    // frame without keys.
    if (card && card->Parent() == pickedParent.get()) card->transform()->SetLocalPosition(pickedLocal);
    picked = nullptr;
    pickedParent = nullptr;
    pickedPile = -1;
}

void StageKeyFocus::drop(int target) {
    dropStalePick();
    CardItem* card = picked.get();
    CardItem* parent = pickedParent.get();
    lower();
    if (!card || !helper->manager) return;
    // A drag's drop is offered the piles near where it is let go; a key's, the focused pile alone.
    // The stock and the waste take no card, so a drop there is refused as a drag's would be.
    std::vector<int> candidates;
    if (target >= kFirstFoundation) candidates.push_back(PileRoot(target)->TopItem()->Id());
    helper->isNewGame = false;
    GameSettings::Instance().isSolutionMode = false;
    helper->manager->OnDropCard(card->Id(), parent ? parent->Id() : NULL_CARD, candidates, card);
    focusId = 0;
    clamp();
}

void StageKeyFocus::tap(CardItem* card) {
    // The card's own touch handler, as a press and a release of the pointer on it.
    if (auto* handler = card->gameObject()->GetComponent<CardTouchHandler>()) {
        handler->OnPress();
        handler->OnRelease();
    }
}

void StageKeyFocus::LateUpdate() {
    dropStalePick();
    if (World* world = World::Current())
        if (EventSystem* events = world->FindService<EventSystem>()) {
            if (pointerUses >= 0 && events->pointerUses() != pointerUses) {
                shown = false;
                lower();
            }
            pointerUses = events->pointerUses();
        }
    const bool allowed = KeysAllowed();
    if (!allowed) lower();
    if (allowed) clamp();
    layRings();
}

void StageKeyFocus::layRings() {
    // The rings are made once, as soon as the stock's stack exists to give them a parent. The pick
    // ring is created first, so a set focusRing means both are there.
    if (!focusRing && helper && helper->GetStockStack()) {
        GameObject* stacks = helper->GetStockStack()->gameObject()->parent();
        pickRing = FocusRing::Create(stacks, "KeyPickRing", FocusRing::Picked());
        focusRing = FocusRing::Create(stacks, "KeyFocusRing", FocusRing::Focus());
    }
    if (!focusRing) return;
    const bool visible = shown && !hudHasKeys && KeysAllowed();
    CardItem* card = visible ? FocusCard() : nullptr;
    CardItem* run = visible ? picked.get() : nullptr;
    if (run) {
        FocusRing::Lay(pickRing, runRect(run));
    } else {
        pickRing->SetActive(false);
    }
    // While a run is picked, the ring marks where it would go; over its own pile it is left out.
    if (card && !(run && pile == pickedPile)) {
        // With a run picked only the target pile's top card is framed; otherwise the focused card
        // with all the cards on it.
        FocusRing::Lay(focusRing, run ? worldRect(PileRoot(pile)->TopItem()) : runRect(card));
    } else {
        focusRing->SetActive(false);
    }
}
