#pragma once
// The burst of suit particles when a card reaches a foundation.
#include <array>
#include <string>

#include "platform/object.h"

class ParticleEmitter;

class SaluteAnimator : public Component {
public:
    // Plays the burst for the suit when effects are on (with the "CardFound" cue).
    void Show(int suit);
    bool IsPlaying() const;

    ParticleEmitter* suitParticle = nullptr;
    // One picture per suit, Diamonds, Hearts, Clubs, Spades.
    std::array<std::string, 4> suitTextures{"Cards/skin3/suit_d", "Cards/skin3/suit_h", "Cards/skin3/suit_c",
                                            "Cards/skin3/suit_s"};
};
