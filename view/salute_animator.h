#pragma once
// The burst of suit particles when a card reaches a foundation.
#include <array>
#include <string>
#include <vector>

#include "platform/object.h"

class SaluteAnimator : public Component {
public:
    struct Particle {
        Vector2 position, velocity;
        float life = 0;
    };

    void Update() override;
    // Plays the burst for the suit when effects are on (with the "CardFound" cue).
    void Show(int suit);
    bool IsPlaying() const { return !particles.empty(); }

    // One picture per suit, Diamonds, Hearts, Clubs, Spades.
    std::array<std::string, 4> suitTextures{"Sprites/suit_diamond", "Sprites/suit_heart", "Sprites/suit_club",
                                            "Sprites/suit_spade"};
    std::string currentTexture;
    std::vector<Particle> particles;
    int burstCount = 14;
    float lifetime = 0.6f;  // seconds
};
