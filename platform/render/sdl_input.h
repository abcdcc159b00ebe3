#pragma once
// Turns SDL's pointer, wheel and key events into the game's raw input events.
#include <SDL.h>

#include "platform/render/view_mapping.h"

class InputQueue;

// `windowWidth/Height` are the window's size in SDL's event coordinates; the view is in the
// renderer's pixels (they differ on high-density displays). Returns true when it queued something.
bool TranslateSdlEvent(const SDL_Event& e, const RenderView& view, int windowWidth, int windowHeight,
                       InputQueue& input);
// The game's key code of an SDL key (0 for keys the game does not know).
int GameKeyOf(SDL_Keycode key);
int GameModsOf(Uint16 mods);
