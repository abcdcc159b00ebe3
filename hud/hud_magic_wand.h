#pragma once
// The magic wand: it turns up the face-down card that the foundations need soonest, lays it on top
// of its column and taps it there a moment later, so the stage manager sends it home.
#include "platform/object.h"
#include "platform/routine.h"

class CardItem;

class HudMagicWand {
public:
    static constexpr double kMagicDelay = 0.2;  // from the wand's choice to its tap
    // A wand move is pending (from the wand's choice until the stage manager's move).
    static inline bool pending = false;

    // `host` runs the tap's wait.
    explicit HudMagicWand(Component& host) : host_(host) {}

    // The card the wand takes: the lowest wanted rank, the lower id within a rank, face down in
    // a column; none when no card qualifies.
    int FindMagicWandCard() const;
    // The id that foundation -101 - k waits for (k = 0..3).
    int WantedByFoundation(int k) const;
    // Takes the card and taps it after kMagicDelay; false when there is none or one is under way.
    bool MagicWand();
    CardItem* CurrentCardItem() const { return currentCardItem_.get(); }

private:
    void takeCard(CardItem* card);
    Routine RunMagic();

    Component& host_;
    Ref<CardItem> currentCardItem_;  // the wand's card until its tap
};
