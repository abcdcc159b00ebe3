// The keyboard on the whole table with the real HUD and screen manager: a card picked with Enter
// never comes down where the table no longer has it, whatever changed the table meanwhile (the
// wand, an undo, a hint), so the engine and the view agree after every key.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/debug_game.h"
#include "platform/input_queue.h"
#include "tests/hud/hud_world.h"
#include "view/stage_key_focus.h"
#include "view/stage_view.h"

namespace hudtest {
namespace {

// "" when the engine and the view list the same 52 cards, else what differs.
std::string Disagreement(HudWorld& w) {
    try {
        const int matched = DebugGame::RunTests(*w.scene.view, w.engine());
        return matched == 52 ? "" : std::to_string(matched) + " cards match";
    } catch (const std::exception& e) {
        return e.what();
    }
}

struct Keys {
    HudWorld& w;
    std::string pressed;
    void Press(int key, int mods = 0, const char* name = "?") {
        pressed += std::string(name) + " ";
        w.world.KeyPress(key, mods);
    }
    // Arrow keys towards the pile of card `id` as the piles lie on the screen, then along the pile.
    bool FocusOnCard(int id) {
        StageKeyFocus& focus = *w.scene.keyFocus;
        CardItem* root = w.card(id)->RootItem();
        for (int i = 0; i < 40 && focus.PileRoot(focus.FocusPile()) != root; ++i) {
            const Vector2 d = w.At(root->Id()) - w.At(focus.PileRoot(focus.FocusPile())->Id());
            if (std::abs(d.y) > 50)
                Press(d.y > 0 ? Key::Up : Key::Down, 0, d.y > 0 ? "up" : "down");
            else
                Press(d.x > 0 ? Key::Right : Key::Left, 0, d.x > 0 ? "right" : "left");
        }
        for (int i = 0; i < 20 && focus.FocusCard() && focus.FocusCard()->Id() != id; ++i) {
            bool above = false;
            for (CardItem* c = focus.FocusCard()->Child(); c; c = c->Child()) above |= c->Id() == id;
            Press(above ? Key::Down : Key::Up, 0, above ? "down" : "up");
        }
        return focus.FocusCard() && focus.FocusCard()->Id() == id;
    }
    // Lets every glide, turn and hint end; the table at rest is what both sides must agree on.
    void Rest() {
        w.world.StepUntil([&] { return w.view().IsSettled() && !w.view().IsDealing(); }, 45 * 20);
        w.world.Step(30);
        w.world.StepUntil([&] { return w.view().IsSettled(); }, 45 * 20);
    }
};

class TableKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Enough undos and wands that no key opens a shop instead.
        w.player().mUnDoTime = 10000;
        w.player().mMagicBanTime = 10000;
        w.hud->UpdateBarValue(ResourceType::None);
    }
    HudWorld w;
};

TEST_F(TableKeysTest, APickIsDroppedWhenTheWandChangesTheTableUnderIt) {
    Keys k{w, {}};
    StageKeyFocus& focus = *w.scene.keyFocus;
    k.Press(Key::Down, 0, "down");  // shows the ring
    k.Rest();
    // Picks the top card of some column, then lets the wand move a card.
    for (int i = 0; i < 7 && !focus.Picked(); ++i) {
        k.Press(Key::Enter, 0, "enter");
        k.Rest();
        if (!focus.Picked()) k.Press(Key::Right, 0, "right");
    }
    ASSERT_NE(focus.Picked(), nullptr);
    const int changes = w.stage().TableChanges();
    k.Press('w', 0, "w");
    k.Rest();
    ASSERT_NE(w.stage().TableChanges(), changes) << "the wand found nothing to move on this deal";
    EXPECT_EQ(focus.Picked(), nullptr) << k.pressed;
    k.Press(Key::Left, 0, "left");
    k.Press(Key::Enter, 0, "enter");
    k.Rest();
    EXPECT_EQ(Disagreement(w), "") << k.pressed;
}

TEST_F(TableKeysTest, AnUndoUnderAPickedCardDropsThePick) {
    Keys k{w, {}};
    StageKeyFocus& focus = *w.scene.keyFocus;
    // A move of the keyboard (a card sent home or to its best place by a double Enter) ...
    k.Press(Key::Down, 0, "down");
    bool moved = false;
    int movedCard = 0;
    for (int i = 0; i < 13 && !moved; ++i) {
        const size_t before = w.stage().Moves().RecordedCommandCount();
        k.Rest();
        movedCard = focus.FocusCard() ? focus.FocusCard()->Id() : 0;
        k.Press(Key::Enter, 0, "enter");
        k.Press(Key::Enter, 0, "enter");
        k.Rest();
        moved = w.stage().Moves().RecordedCommandCount() > before;
        if (!moved) k.Press(Key::Right, 0, "right");
    }
    ASSERT_TRUE(moved);
    // ... then the moved card picked up where it went.
    ASSERT_TRUE(k.FocusOnCard(movedCard)) << k.pressed;
    k.Press(Key::Enter, 0, "enter");
    k.Rest();
    ASSERT_EQ(focus.Picked(), w.card(movedCard));
    k.Press('z', KeyMod::Ctrl, "ctrl+z");
    k.Rest();
    EXPECT_EQ(focus.Picked(), nullptr) << k.pressed;
    k.Press(Key::Left, 0, "left");
    k.Press(Key::Enter, 0, "enter");
    k.Rest();
    EXPECT_EQ(Disagreement(w), "") << k.pressed;
}

// Random play by the keys alone, the table-changing keys mixed in: after every key both sides list
// the same cards. Each seed is a fresh table.
class RandomTableKeys : public TableKeysTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomTableKeys, WithUndoWandAndHintKeepEngineAndViewEqual) {
    struct Choice {
        int key;
        int mods;
        const char* name;
    };
    const Choice arrows[] = {
        {Key::Left, 0, "left"}, {Key::Right, 0, "right"}, {Key::Up, 0, "up"}, {Key::Down, 0, "down"}};
    // What changes the table under a picked card.
    const Choice changes[] = {
        {'z', KeyMod::Ctrl, "ctrl+z"}, {'w', 0, "w"}, {'h', 0, "h"}, {Key::Enter, 0, "enter"}};
    std::mt19937 rng(GetParam());
    Keys k{w, {}};
    auto press = [&](const Choice& c) {
        k.Press(c.key, c.mods, c.name);
        k.Rest();
        // A question (Esc's) or a shop is answered by closing it.
        if (GUIManager::Instance().topScreen()) {
            k.Press(Key::Escape, 0, "esc");
            k.Rest();
        }
        ASSERT_EQ(Disagreement(w), "") << "after the keys: " << k.pressed;
    };
    // Episodes of a player's keys: to a card, pick it, now and then something that changes the
    // table, on to another pile, drop; now and then Esc.
    for (int episode = 0; episode < 300 && !w.rules().isGameWin; ++episode) {
        for (auto i = rng() % 4; i > 0; --i) press(arrows[rng() % 4]);
        press({Key::Enter, 0, "enter"});
        for (auto i = rng() % 3; i > 0; --i) press(changes[rng() % 4]);
        for (auto i = 1 + rng() % 3; i > 0; --i) press(arrows[rng() % 4]);
        press({Key::Enter, 0, "enter"});
        if (rng() % 8 == 0) press({Key::Escape, 0, "esc"});
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTableKeys, ::testing::Range(1u, 17u));

}  // namespace
}  // namespace hudtest
