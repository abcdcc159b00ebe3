#pragma once
// The whole table with the real HUD on it, headless, and a few ways to lay out the view's cards
// for the cases the HUD reads.
#include <string>

#include "economy/tip_panel.h"
#include "hud/hud_controller.h"
#include "hud/status_bar.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/support/table_world.h"

namespace hudtest {

struct HudWorld : stagetest::TableWorld {
    explicit HudWorld(stagetest::Mode mode = {}) : TableWorld(mode) {
        hud = HUDController::instance();
        world.Step(2);
    }

    GameObject* Find(const std::string& path) { return GameObject::Find("Canvas HUD/HUD/Portrait/" + path); }
    Button* ButtonAt(const std::string& path) {
        GameObject* go = Find(path);
        return go ? go->GetComponent<Button>() : nullptr;
    }
    void Click(const std::string& path) {
        world.ClickAt(TestWorld::WorldCenter(Find(path)));
        world.Step();
    }
    std::string Tip() {
        TipPanel* tip = TipPanel::Instance();
        return tip && tip->gameObject()->activeInHierarchy() ? tip->text->text() : "";
    }

    // Takes card `id` out of its pile (the cards above close up) and lays it on the top of the
    // pile `onto`, face up or down. Only the view changes: it is what the HUD reads.
    void Lay(int id, int onto, bool faceUp) {
        CardItem* c = card(id);
        if (c->parent) c->parent->child = c->child;
        if (c->child) {
            c->child->parent = c->parent;
            c->child->gameObject()->SetParent(c->parent->gameObject(), false);
        }
        CardItem* top = card(onto)->TopItem();
        top->child = c;
        c->parent = top;
        c->child = nullptr;
        c->gameObject()->SetParent(top->gameObject(), false);
        c->openCard(faceUp);
    }
    // Every card on the table face up.
    void OpenAll() {
        for (int id = 1; id <= 52; ++id)
            if (CardItem* c = card(id)) c->openCard(true);
    }
    int Column(int i) { return engine().GetStackHolderId().TABLEAU_STACK_HOLDER()[size_t(i)]; }
    int Stock() { return engine().GetStackHolderId().DECK_STACK_HOLDER(); }

    HUDController* hud = nullptr;
};

}  // namespace hudtest
