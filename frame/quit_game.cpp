/*
 * Binds Escape to quitting for as long as the component lives. Without a current world nothing is
 * bound, and binding_ stays 0, which OnDestroy takes as nothing to undo.
 */
#include "frame/quit_game.h"

#include "platform/application.h"
#include "platform/input_queue.h"
#include "platform/ui/key_router.h"
#include "platform/world.h"

void QuitGame::Awake() {
    if (World* w = World::Current())
        binding_ = w->Service<KeyRouter>().Bind(Key::Escape, 0, [] { Application::Quit(); });
}

void QuitGame::OnDestroy() {
    if (!binding_) return;
    if (World* w = World::Current())
        if (auto* keys = w->FindService<KeyRouter>()) keys->Unbind(binding_);
    binding_ = 0;
}
