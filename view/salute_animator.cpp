/*
 * Sets up a particle emitter in a suit's picture and colour, wakes its object and plays it with a
 * sound. With effects off, a suit outside 0 to 3 or no emitter, nothing happens, the sound
 * included.
 */
#include "view/salute_animator.h"

#include "platform/render/sprite_registry.h"
#include "platform/ui/particle_emitter.h"
#include "sound/sound.h"
#include "table/game_settings.h"
#include "view/view_screen.h"

void SaluteAnimator::Show(int suit) {
    if (!GameSettings::Instance().isEffectSet || suit < 0 || suit > 3 || !suitParticle) return;
    Sound::Instance()->CardFound();
    const std::string& texture = suitTextures[size_t(suit)];
    suitParticle->sprite = SpriteRegistry::Has(texture) ? texture : "";
    const bool red = suit < 2;
    suitParticle->startColor = red ? Color::FromRGB(0xe23b3b) : Color::FromRGB(0x202020);
    // Same colour at zero alpha, so the burst changes only in opacity.
    suitParticle->endColor = {suitParticle->startColor.r, suitParticle->startColor.g,
                              suitParticle->startColor.b, 0};
    gameObject()->SetActive(true);
    suitParticle->Play();
}

bool SaluteAnimator::IsPlaying() const {
    return suitParticle && suitParticle->isAlive();
}
