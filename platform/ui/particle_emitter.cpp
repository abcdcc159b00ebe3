/*
 * Simulates short-lived quads and hands them to the draw list. Play starts emission and fires the
 * burst; Update then ages and moves the particles, drops the expired ones and turns elapsed time
 * into new ones. Emit only reads that state. After Stop, Update still moves what is in flight.
 */
#include "platform/ui/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/time.h"
#include "platform/ui/draw_list.h"

void ParticleEmitter::Awake() {
    Graphic::Awake();
    if (playOnAwake) Play();
}

float ParticleEmitter::Random(float a, float b) {
    return a + (b - a) * std::uniform_real_distribution<float>(0, 1)(rng_);
}

// Calling it again mid-play restarts the duration and fires another burst; particles in flight
// stay.
void ParticleEmitter::Play() {
    playing_ = true;
    playTicks_ = 0;
    emitDebt_ = 0;
    EmitParticles(burst);
}

void ParticleEmitter::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleEmitter::EmitParticles(int count) {
    // At the cap the rest of the count is dropped, not queued for later.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        float a = (angle + Random(-spread / 2, spread / 2)) * 3.14159265f / 180.f;
        float v = Random(speedMin, speedMax);
        // The 0.01 s floor keeps life above zero, since Emit divides by it.
        particles_.push_back({{0, 0}, {std::cos(a) * v, std::sin(a) * v}, 0, std::max(0.01f, lifetime)});
    }
}

void ParticleEmitter::Update() {
    float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    for (auto& p : particles_) {
        p.age += dt;
        p.vel.y += gravity * dt;
        p.pos += p.vel * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!playing_) return;
    // Counted in clock ticks so a play of 0.2 s ends on its tenth 0.02 s frame exactly.
    playTicks_ += unscaledTime ? Time::State().unscaledDeltaTicks : Time::State().deltaTicks;
    if (!loop && playTicks_ >= SecondsToTicks(duration)) {
        playing_ = false;
        return;
    }
    emitDebt_ += rate * dt;
    int n = int(emitDebt_);
    // The fraction carries over: at rate 30 and 0.02 s frames the debt grows by 0.6, giving no
    // particle, then one with 0.2 kept.
    emitDebt_ -= float(n);
    EmitParticles(n);
}

void ParticleEmitter::Emit(DrawList& out, const DrawState& state) const {
    for (auto& p : particles_) {
        float t = std::clamp(p.age / p.life, 0.f, 1.f);
        float size = startSize + (endSize - startSize) * t;
        Color c{
            startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
            startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
        DrawQuad& q = AddQuad(out, state);
        q.color = q.color * c;
        q.kind = sprite.empty() ? DrawQuad::Kind::Solid : DrawQuad::Kind::Sprite;
        q.name = sprite;
        q.local = {p.pos.x - size / 2, p.pos.y - size / 2, size, size};
    }
}
