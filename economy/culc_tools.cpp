#include "economy/culc_tools.h"

#include "engine/utils.h"
#include "frame/singleton.h"

namespace {
// One random source per world, made on first use, so a seeded run repeats its draws.
struct EconomyRandom : Singleton<EconomyRandom> {
    Utils utils;
};
}  // namespace

const std::vector<float>& CulcTools::levelGoup() {
    static const std::vector<float> bounds{50, 80, 110, 140, 160, 180, 190, 194, 196, 198, 199, 199.8f};
    return bounds;
}

const std::vector<float>& CulcTools::levelGetValueGroup1() {
    static const std::vector<float> values{1.5f,  1.3f,  1.0f,   0.5f,   0.2f,   0.08f,
                                           0.03f, 0.01f, 0.005f, 0.004f, 0.003f, 0.002f};
    return values;
}

int CulcTools::RandomInt(int minInclusive, int maxExclusive) {
    return EconomyRandom::Instance().utils.RandomInt(minInclusive, maxExclusive);
}

float CulcTools::RandomRange(float minInclusive, float maxExclusive) {
    constexpr int kSteps = 1 << 24;  // every step is exactly representable in a float
    float unit = float(RandomInt(0, kSteps)) / float(kSteps);
    float r = minInclusive + unit * (maxExclusive - minInclusive);
    return r < maxExclusive ? r : minInclusive;
}

float CulcTools::CulcCash(float curCash) {
    const auto& bound = levelGoup();
    const auto& value = levelGetValueGroup1();
    float v = value[11];
    if (curCash < bound[0]) {
        v = value[0];
    } else {
        for (size_t i = 0; i + 1 < bound.size(); ++i) {
            if (bound[i] <= curCash && curCash < bound[i + 1]) {
                v = value[i];
                break;
            }
        }
    }
    float r = RandomRange(0.5f, 1.5f);
    // Whole cents while money is low, tenths of a cent near the top.
    double scale = curCash < 194 ? 100.0 : 1000.0;
    float amount = float(int(double(v) * double(r) * scale)) / float(scale);
    if (curCash + amount >= 199.8f) return 0;
    return amount;
}
