#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace ww {

/// A small generator (SplitMix64) whose sequence is the same on every platform.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

    uint32_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// Never `max`, unless the range is empty, which gives `min`.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();

private:
    uint64_t _state;
};

/// The one source that the simulation draws from. What is only seen or heard keeps a stream of its own.
struct Random {
    static void Seed(uint64_t seed) { Stream() = RandomStream(seed); }
    static RandomStream& Stream();

    static float Value() { return Stream().Value(); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
};

}  // namespace ww
