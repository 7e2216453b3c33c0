/*
 * Computes each curve directly from progress and a shape setting, keeping no state between calls.
 */
#include "engine/core/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {

float in(float t, float rate) {
    return std::pow(t, rate);
}

float out(float t, float rate) {
    return std::pow(t, 1 / rate);
}

float inOut(float t, float rate) {
    const float doubled = t * 2;
    if (doubled < 1) {
        return 0.5f * std::pow(doubled, rate);
    }
    // Mirrors the first half: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return 1 - 0.5f * std::pow(2 - doubled, rate);
}

float backOut(float t) {
    constexpr float overshoot = 1.70158f;
    const float u = t - 1;
    return u * u * ((overshoot + 1) * u + overshoot) + 1;
}

float elasticOut(float t, float period) {
    // The formula misses the end slightly, giving about 1.0005 at t = 1 with period 0.3.
    if (t == 0 || t == 1) {
        return t;
    }
    const float shift = period / 4;
    return std::pow(2.0f, -10 * t) *
               std::sin((t - shift) * 2 * std::numbers::pi_v<float> / period) +
           1;
}

} // namespace engine::easing
