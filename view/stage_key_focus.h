#pragma once
// Playing the table with the keyboard alone. The arrow keys move a ring over the piles (the stock,
// the waste, the four foundations and the seven columns, in the directions they lie on the screen)
// and up and down a column's face-up cards. Enter or Space picks the focused card with the cards on
// it and lifts them; the next Enter drops them on the pile the ring has moved to, or puts them back
// when the ring has stayed (a second Enter at once is a tap on the card: it goes to its best place).
// Enter on the stock draws, or recycles an empty stock. Esc puts a picked run back.
//
// Every key ends in the input the mouse gives: the stock's press, the card's tap, the stage
// manager's drop, so the rules, score, undo and saved game cannot tell the two apart. The ring shows
// only once the keyboard is used (that first key does nothing else) and hides as soon as the mouse
// is; keys pass on to the table's other bindings while the cards are dealt, the solution plays,
// after a win and under a window. Tab hands the keys to the HUD's focus (hud/hud_focus.h) until an
// arrow key takes them back.
#include <vector>

#include "platform/math.h"
#include "platform/object.h"

class CardItem;
class SolitaireStageViewHelperClass;

class StageKeyFocus : public Component {
public:
    // Piles in the order the focus knows them.
    static constexpr int kStock = 0;
    static constexpr int kWaste = 1;
    static constexpr int kFirstFoundation = 2;
    static constexpr int kFirstColumn = 6;
    static constexpr int kPileCount = 13;
    static constexpr double kDoublePress = 0.4;  // seconds: a second Enter within this is a tap
    static constexpr float kLift = 30;           // how far a picked run rises (reference units)

    // The one of the table scene; none outside it.
    static StageKeyFocus* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // The keys; each returns whether it took the press (else it goes on to older bindings).
    bool Arrow(int dx, int dy);
    bool Activate();  // Enter, Space
    bool PutBack();   // Esc: only while a run is picked

    // The table takes keys now: a stage manager, no deal, replay, win, window or drag under way.
    bool KeysAllowed() const;
    // The keyboard has been used since the mouse last was: the rings may show.
    bool KeyboardInUse() const { return shown; }
    // Tab: the HUD's focus has the keys until an arrow key; a picked run is put back.
    void GiveKeysToHud();
    bool HudHasKeys() const { return hudHasKeys; }

    int FocusPile() const { return pile; }
    CardItem* FocusCard() const;
    CardItem* Picked() const { return picked.get(); }
    CardItem* PileRoot(int index) const;
    GameObject* Ring() const { return focusRing; }
    GameObject* PickRing() const { return pickRing; }

    SolitaireStageViewHelperClass* helper = nullptr;

private:
    bool pileShown(int index) const;
    static bool isColumn(int index) { return index >= kFirstColumn; }
    // The cards the focus may rest on in a pile, bottom first: a column's face-up cards, else the
    // top card (or the empty slot).
    std::vector<CardItem*> stops(int index) const;
    // Keeps the focus on a shown pile and on one of its stops.
    void clamp();
    int pileToward(Vector2 dir) const;
    Vector2 pileCentre(int index) const;
    void pick(CardItem* card);
    void drop(int target);
    void tap(CardItem* card);
    // Puts the picked run back where it was lifted from, when it still lies there.
    void lower();
    // Drops the pick when the table changed under it (an undo, the wand, a hint, a deal, ...):
    // the place it was lifted from is no longer its place.
    void dropStalePick();
    void layRings();
    void bindKeys();
    void unbindKeys();

    int pile = kFirstColumn;
    int focusId = 0;  // the card (or slot) the ring is on
    bool shown = false;
    bool hudHasKeys = false;
    int pointerUses = -1;
    Ref<CardItem> picked;
    Ref<CardItem> pickedParent;
    int pickedPile = -1;
    int pickedChanges = -1;  // the stage manager's count of table changes at the pick
    Vector3 pickedLocal;
    double lastActivate = -1e9;  // when the last pick happened, for the double press
    GameObject* focusRing = nullptr;
    GameObject* pickRing = nullptr;
    std::vector<int> bindings;
};
