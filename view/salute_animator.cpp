#include "view/salute_animator.h"

#include <cmath>

#include "platform/time.h"
#include "table/game_settings.h"
#include "view/table_links.h"

void SaluteAnimator::Show(int suit) {
    if (!GameSettings::Instance().isEffectSet || suit < 0 || suit > 3) return;
    if (auto& play = TableLinks::Get().playSound) play("CardFound");
    currentTexture = suitTextures[size_t(suit)];
    particles.clear();
    // An even ring, so the burst looks the same every time and tests see the same thing.
    for (int i = 0; i < burstCount; ++i) {
        const float a = 6.2831853f * float(i) / float(burstCount);
        const float v = 260.f + 60.f * float(i % 3);
        particles.push_back({{0, 0}, {std::cos(a) * v, std::sin(a) * v}, lifetime});
    }
    gameObject()->SetActive(true);
}

void SaluteAnimator::Update() {
    if (particles.empty()) return;
    const float dt = Time::deltaTime();
    for (auto& p : particles) {
        p.position += p.velocity * dt;
        p.velocity.y -= 600.f * dt;  // a little fall
        p.life -= dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.life <= 0; });
}
