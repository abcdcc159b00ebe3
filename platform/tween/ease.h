#pragma once
// Easing curves: map the linear progress t in 0..1 to the eased progress. Every curve gives 0 at
// t = 0 and 1 at t = 1; back and elastic overshoot in between.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    OutBounce,
};

// The default of new tweens, as in the tween library the game was written against.
constexpr Ease kDefaultEase = Ease::OutQuad;

float EaseValue(Ease ease, float t);
