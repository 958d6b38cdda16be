/*
 * Computes the share of a change that is done at a moment, from a few base shapes that start
 * slowly. `Eased` settles both ends itself and picks a shape for the times between, and the `Out`
 * and `InOut` templates derive the other variants by turning a base shape round.
 */
#include "engine/motion/ease.h"

#include "engine/core/math.h"

namespace ww {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    // The root needs `t` within 0 to 1, which `Eased` and both templates keep to.
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float kPull = 1.70158f;  // Overshoots by a tenth.
    // Below 0 until `t` is about 0.63, so callers must cope with shares outside 0 to 1.
    return t * t * ((kPull + 1) * t - kPull);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

/// A fall and three hops, each a quarter as high as the last.
float Bounce(float t) {
    // The arcs are 1, 1, 0.5 and 0.25 wide, 2.75 in all, and meet at height 1. Unlike the other
    // shapes this is already the "out" form, so `OutBounce` uses it directly.
    const float x = t * 2.75f;
    if (x < 1) return Quad(x);
    if (x < 2) return Quad(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
    return Quad(x - 2.625f) + 0.984375f;
}

// The shape run backwards and upside down: `Out<Quad>(0.25)` is 1 - 0.75 * 0.75 = 0.4375.
template <float (*In)(float)>
float Out(float t) {
    return 1 - In(1 - t);
}

// Two half-size copies that meet at 0.5: with `Quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
template <float (*In)(float)>
float InOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The shapes need not hit their ends: `Expo(0)` is about 0.001. `Step` gets its jump to 1 only
    // from here.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // clang-format off
    switch (ease) {
        case Ease::Linear:     return t;
        case Ease::Step:       return 0;
        case Ease::InSine:     return Sine(t);
        case Ease::OutSine:    return Out<Sine>(t);
        case Ease::InOutSine:  return InOut<Sine>(t);
        case Ease::InQuad:     return Quad(t);
        case Ease::OutQuad:    return Out<Quad>(t);
        case Ease::InOutQuad:  return InOut<Quad>(t);
        case Ease::InCubic:    return Cubic(t);
        case Ease::OutCubic:   return Out<Cubic>(t);
        case Ease::InOutCubic: return InOut<Cubic>(t);
        case Ease::InExpo:     return Expo(t);
        case Ease::OutExpo:    return Out<Expo>(t);
        case Ease::InCirc:     return Circ(t);
        case Ease::OutCirc:    return Out<Circ>(t);
        case Ease::InOutCirc:  return InOut<Circ>(t);
        case Ease::InBack:     return Back(t);
        case Ease::OutBack:    return Out<Back>(t);
        case Ease::InOutBack:  return InOut<Back>(t);
        case Ease::OutElastic: return Out<Elastic>(t);
        case Ease::OutBounce:  return Bounce(t);
    }
    // clang-format on
    return t;
}

}  // namespace ww
