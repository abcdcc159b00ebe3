#pragma once
// "ArtShowcase": a table on the default background with all 52 faces of the default skin in
// four fanned rows, a row of card backs, the currency icons and two buttons. It shows the art,
// serves screenshots and the renderer's benchmark (52 face-up cards and a background).
#include "platform/math.h"

class GameObject;

namespace showcase {
// Card (suit s, rank r) is centred here, in world units of the 1080 x 1920 view.
Vector2 CardCentre(int suit, int rank);
constexpr Vector2 kCardSize{140, 200};
}  // namespace showcase

// Registers the scene "ArtShowcase" (idempotent); RegisterGameArt must have run.
void RegisterArtShowcaseScene();
// Builds it now in the current world; returns the canvas object.
GameObject* BuildArtShowcase();
