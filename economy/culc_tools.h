#pragma once
// The money-reward formula and the economy's random draws.
#include <vector>

class CulcTools {
public:
    // The money a red card, a gift box, a daily box or a wheel's money prize offers to a player who
    // holds `curCash` dollars: smaller the richer the player, and never enough to reach 199.8.
    static float CulcCash(float curCash);

    // Uniform integer in [minInclusive, maxExclusive). Repeatable after Utils::SetGlobalSeed.
    static int RandomInt(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxExclusive).
    static float RandomRange(float minInclusive, float maxExclusive);

    // The two tables of CulcCash: level bounds by current money, and the value of each level.
    static const std::vector<float>& levelGoup();
    static const std::vector<float>& levelGetValueGroup1();
};
