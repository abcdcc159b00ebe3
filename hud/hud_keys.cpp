// The HUD's keys: each presses its button, so a key is refused whenever the button is hidden or
// takes no input (while dealing, during the replay, after a win).
#include "hud/hud_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/key_router.h"
#include "platform/world.h"

bool HUDController::Press(Button* button) {
    if (!button || !button->gameObject()->activeInHierarchy() || !button->IsInteractable()) return false;
    if (triggerFull && triggerFull->activeInHierarchy()) return false;
    button->onClick.Invoke();
    return true;
}

void HUDController::AddKeyButton(const Key& key, Button* button) {
    for (KeyButtons& k : keyButtons)
        if (k.key.key == key.key && k.key.mods == key.mods) {
            k.buttons.push_back(button);
            return;
        }
    keyButtons.push_back({key, {button}});
}

void HUDController::BindKeys() {
    World* world = World::Current();
    if (!world || !keyBindings.empty()) return;
    KeyRouter& keys = world->Service<KeyRouter>();
    for (const KeyButtons& k : keyButtons) {
        std::vector<Ref<Button>> buttons(k.buttons.begin(), k.buttons.end());
        keyBindings.push_back(keys.Bind(k.key.key, k.key.mods, [this, buttons] {
            for (const Ref<Button>& b : buttons)
                if (Press(b.get())) return;
        }));
    }
}

void HUDController::UnbindKeys() {
    World* world = World::Current();
    if (world)
        if (KeyRouter* keys = world->FindService<KeyRouter>())
            for (int id : keyBindings) keys->Unbind(id);
    keyBindings.clear();
}
