#pragma once
// The game's particle effects by name. An effect is set up from its preset in one call, so each
// one's numbers live in one place; a field a preset leaves out keeps the emitter's default.
#include "platform/ui/particle_emitter.h"

struct EmitterPreset {
    int burst = 0;
    float rate = 30;
    float duration = 1;
    float lifetime = 1;
    float speedMin = 200, speedMax = 500;
    float startSize = 40, endSize = 10;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};

    // Writes the preset into `emitter` (the other fields stay as they are).
    void ApplyTo(ParticleEmitter& emitter) const {
        emitter.burst = burst;
        emitter.rate = rate;
        emitter.duration = duration;
        emitter.lifetime = lifetime;
        emitter.speedMin = speedMin;
        emitter.speedMax = speedMax;
        emitter.startSize = startSize;
        emitter.endSize = endSize;
        emitter.startColor = startColor;
        emitter.endColor = endColor;
    }
};

namespace EmitterPresets {
// The burst of gold sparks over the win banner.
inline constexpr EmitterPreset kWinSparks{.burst = 90,
                                          .rate = 40,
                                          .duration = 1.5f,
                                          .lifetime = 1.6f,
                                          .speedMin = 400,
                                          .speedMax = 900,
                                          .startSize = 28,
                                          .endSize = 8,
                                          .startColor = Color::FromRGB(0xF5C542),
                                          .endColor = Color(1, 0.9f, 0.5f, 0)};
// The little puff of a card that salutes (a single burst, no stream).
inline constexpr EmitterPreset kCardSalute{
    .burst = 16, .rate = 0, .duration = 0.1f, .lifetime = 0.7f, .startSize = 26, .endSize = 6};
}  // namespace EmitterPresets
