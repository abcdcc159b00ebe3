/*
 * Moves the keyboard's focus over the HUD's buttons, lays a ring on the focused one and turns
 * Enter or Space into a press. OnEnable binds the keys to Tab and Press; Tab gives the keys to the
 * HUD and stores the chosen button, and LateUpdate places the ring from that state. The button
 * list is rebuilt at each use, so a stored button that is hidden or disabled stops counting as
 * focused.
 */
#include "hud/hud_focus.h"

#include <algorithm>
#include <cmath>

#include "hud/hud_controller.h"
#include "platform/input_queue.h"
#include "platform/ui/button.h"
#include "platform/ui/key_router.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"
#include "view/focus_ring.h"
#include "view/stage_key_focus.h"

namespace {
Rect rectOf(const Button* b) {
    if (auto* rt = dynamic_cast<RectTransform*>(b->gameObject()->transform())) return rt->WorldRect();
    return {};
}
}  // namespace

void HudFocus::OnEnable() {
    World* world = World::Current();
    // Bindings already held mean a repeated enable must not bind again; OnDisable empties the list
    // so that the next enable can.
    if (!world || !bindings.empty()) return;
    KeyRouter& keys = world->Service<KeyRouter>();
    bindings = {keys.BindFirst(Key::Tab, 0, [this] { return Tab(1); }),
                keys.BindFirst(Key::Tab, KeyMod::Shift, [this] { return Tab(-1); }),
                keys.BindFirst(Key::Enter, 0, [this] { return Press(); }),
                keys.BindFirst(Key::Space, 0, [this] { return Press(); })};
}

void HudFocus::OnDisable() {
    if (World* world = World::Current())
        if (KeyRouter* keys = world->FindService<KeyRouter>())
            for (int id : bindings) keys->Unbind(id);
    bindings.clear();
    if (ring) ring->SetActive(false);
}

std::vector<Button*> HudFocus::Buttons() const {
    std::vector<Button*> out;
    if (!hud || !hud->portraitLayout || !hud->portraitLayout->activeInHierarchy()) return out;
    for (Button* b : hud->portraitLayout->GetComponentsInChildren<Button>())
        if (b->gameObject()->activeInHierarchy() && b->IsInteractable()) out.push_back(b);
    // Rows from the top, each from the left; buttons whose centres are this close share a row.
    constexpr float kRow = 40;
    std::stable_sort(out.begin(), out.end(), [](const Button* a, const Button* b) {
        const Vector2 ca = rectOf(a).center(), cb = rectOf(b).center();
        if (std::fabs(ca.y - cb.y) > kRow) return ca.y > cb.y;
        return ca.x < cb.x;
    });
    return out;
}

Button* HudFocus::Focused() const {
    Button* b = focused.get();
    if (!b) return nullptr;
    const std::vector<Button*> all = Buttons();
    return std::find(all.begin(), all.end(), b) != all.end() ? b : nullptr;
}

bool HudFocus::hasKeys() const {
    StageKeyFocus* table = StageKeyFocus::Instance();
    return table && table->HudHasKeys() && table->KeyboardInUse() && table->KeysAllowed();
}

bool HudFocus::Tab(int step) {
    StageKeyFocus* table = StageKeyFocus::Instance();
    if (!table || !table->KeysAllowed()) return false;
    const std::vector<Button*> all = Buttons();
    if (all.empty()) return false;
    // Read before GiveKeysToHud changes who has the keys: a Tab that takes them from the table
    // starts at an end of the list, not at the old button.
    Button* now = hasKeys() ? Focused() : nullptr;
    table->GiveKeysToHud();
    auto at = std::find(all.begin(), all.end(), now);
    long index;
    // No current button: Tab starts at the first, Shift+Tab at the last. Otherwise adding the size
    // keeps the sum from going negative: with 5 buttons, -1 from index 0 gives (0 - 1 + 5) % 5 =
    // 4.
    if (at == all.end())
        index = step > 0 ? 0 : long(all.size()) - 1;
    else
        index = ((at - all.begin()) + step + long(all.size())) % long(all.size());
    focused = Ref<Button>(all[size_t(index)]);
    return true;
}

bool HudFocus::Press() {
    if (!hasKeys()) return false;
    Button* b = Focused();
    if (!b) return false;
    if (hud) hud->Press(b);
    return true;
}

void HudFocus::LateUpdate() {
    // Created here and not in OnEnable, because the layout sets hud only after adding this
    // component.
    if (!ring && hud) ring = FocusRing::Create(hud->gameObject(), "KeyFocusRing", FocusRing::Focus());
    if (!ring) return;
    Button* b = hasKeys() ? Focused() : nullptr;
    if (b)
        FocusRing::Lay(ring, rectOf(b), EnsureRectTransform(hud->gameObject())->WorldRect());
    else
        ring->SetActive(false);
}
