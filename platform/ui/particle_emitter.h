#pragma once
// A small particle emitter drawn in the UI: sprite quads that fly out from the emitter's centre,
// fall with gravity, shrink and fade over their life. Particles live in the emitter's local
// space (they move with it). Deterministic: the random stream is seeded per emitter.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/graphic.h"

class ParticleEmitter : public Graphic {
public:
    ParticleEmitter() { raycastTarget = false; }

    std::string sprite;  // empty: solid squares of the colour
    float duration = 1;  // seconds of emission per play
    bool loop = false;
    float rate = 30;                       // particles per second while emitting
    int burst = 0;                         // particles emitted at once when playing starts
    float lifetime = 1;                    // seconds
    float speedMin = 200, speedMax = 500;  // world units per second
    float angle = 90, spread = 360;        // direction in degrees and the cone around it
    float gravity = -600;                  // world units per second squared (y)
    float startSize = 40, endSize = 10;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    int maxParticles = 200;
    bool playOnAwake = false;
    bool unscaledTime = false;

    void Awake() override;
    void Update() override;
    void Play();
    void Stop(bool clear = false);  // stops emitting; the flying particles finish unless cleared
    void Clear() { particles_.clear(); }
    void EmitParticles(int count);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    void Seed(uint32_t seed) { rng_.seed(seed); }

    void Emit(DrawList& out, const DrawState& state) const override;
    bool Raycast(Vector2) const override { return false; }

private:
    struct Particle {
        Vector2 pos, vel;
        float age = 0, life = 1;
    };
    float Random(float a, float b);
    std::vector<Particle> particles_;
    std::mt19937 rng_{12345};
    bool playing_ = false;
    int64_t playTicks_ = 0;
    float emitDebt_ = 0;
};
