/*
 * Steps a 64-bit state and mixes it into 32-bit numbers, from which the other draws are derived.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace ww {

uint32_t RandomStream::Next() {
    uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the largest draw gives exactly 1.
    constexpr float kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 8) / kLargest;
}

int RandomStream::Range(int min, int max) {
    const int64_t span = int64_t{max} - min;
    // Scales 32 random bits to the span without a division: with a span of 10, a draw of
    // 0x80000000 gives 5.
    const auto offset = static_cast<int64_t>(Next() * static_cast<uint64_t>(std::abs(span)) >> 32);
    // A reversed range counts down from `min`: 5 to 2 gives 5, 4 or 3.
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

Vec2 RandomStream::InsideUnitCircle() {
    // The square root spreads points evenly over the area; without it they would crowd the centre.
    const float radius = std::sqrt(Value());
    return Direction(Range(0.f, 360.f)) * radius;
}

RandomStream& Random::Stream() {
    return PerRun<RandomStream>();
}

}  // namespace ww
