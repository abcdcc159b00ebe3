#include "hud/hud_keys.h"

#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/key_router.h"
#include "platform/world.h"

bool HudKeys::Press(Button* button) const {
    if (!button || !button->gameObject()->activeInHierarchy() || !button->IsInteractable()) return false;
    if (blocker && blocker->activeInHierarchy()) return false;
    button->onClick.Invoke();
    return true;
}

void HudKeys::Add(const Key& key, Button* button) {
    for (KeyButtons& k : keyButtons_)
        if (k.key.key == key.key && k.key.mods == key.mods) {
            k.buttons.push_back(button);
            return;
        }
    keyButtons_.push_back({key, {button}});
}

void HudKeys::Bind() {
    World* world = World::Current();
    if (!world || !bindings_.empty()) return;
    KeyRouter& keys = world->Service<KeyRouter>();
    for (const KeyButtons& k : keyButtons_) {
        std::vector<Ref<Button>> buttons(k.buttons.begin(), k.buttons.end());
        bindings_.push_back(keys.Bind(k.key.key, k.key.mods, [this, buttons] {
            for (const Ref<Button>& b : buttons)
                if (Press(b.get())) return;
        }));
    }
}

void HudKeys::Unbind() {
    World* world = World::Current();
    if (world)
        if (KeyRouter* keys = world->FindService<KeyRouter>())
            for (int id : bindings_) keys->Unbind(id);
    bindings_.clear();
}
