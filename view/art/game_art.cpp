/*
 * Fills the sprite registry by running each family's registration in turn.
 */
#include "view/art/game_art.h"

#include "view/art/card_face_art.h"

void RegisterGameArt() {
    RegisterCardFaceArt();
    RegisterCardBackArt();
    RegisterBackgroundArt();
    RegisterIconArt();
    RegisterWidgetArt();
}
