#pragma once
// Easing curves: t in [0, 1] → eased progress (may leave [0, 1] for back/elastic curves).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

constexpr float kBackOvershoot = 1.70158f;

float Evaluate(Ease ease, float t);
