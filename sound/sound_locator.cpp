/*
 * The position set is local, so a parent's offset still applies.
 */
#include "sound/sound_locator.h"

void SoundLocator::Start() {
    transform()->SetLocalPosition({0, 0, 0});
    gameObject()->DontDestroyOnLoad();
}
