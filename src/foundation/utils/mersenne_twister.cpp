/*
 * Turns the raw 32-bit outputs of a standard MT19937 engine into bounded integers, bytes and
 * fractions. The signed integers and bytes go through NextDouble and so Next53Bits, which uses two
 * outputs a draw, while the NextUInt32 overloads use one. Replaying a stream therefore needs the
 * same calls with the same bounds, not just the same seed.
 */
#include "foundation/utils/mersenne_twister.h"

#include <algorithm>
#include <limits>

#include "engine/core/error.h"
#include "engine/core/random.h"

namespace ww {
namespace {

constexpr int kArraySeed = 19650218;
constexpr double kLargestOutput = std::numeric_limits<uint32_t>::max();
constexpr double kOnePlus53BitsOf1s = 1ull << 53;
constexpr double kInverse53BitsOf1s = 1 / (kOnePlus53BitsOf1s - 1);

/// A seed sequence that fills the state as the reference does from a key; the standard library has no such one.
struct KeySequence {
    using result_type = uint32_t;

    template <class Words>
    void generate(Words state, Words end) const {
        const size_t size = end - state;
        size_t i = 1;
        const auto mixed = [&](uint32_t factor) -> uint32_t { return (state[i - 1] ^ state[i - 1] >> 30) * factor; };
        const auto advance = [&] {
            // Index 0 is never mixed directly: on wrapping it takes the last word, so that word 1
            // still has a predecessor to mix with.
            if (++i < size) return;
            state[0] = state[size - 1];
            i = 1;
        };
        state[0] = kArraySeed;
        for (; i < size; ++i) state[i] = mixed(1812433253) + i;
        i = 1;
        // Runs over the longer of state and key, so a short key repeats and a key longer than the
        // state is still used whole.
        for (size_t step = 0; step < std::max(size, key.size()); ++step, advance())
            state[i] = (state[i] ^ mixed(1664525)) + key[step % key.size()] + step % key.size();
        for (size_t step = 1; step < size; ++step, advance()) state[i] = (state[i] ^ mixed(1566083941)) - i;
        state[0] = 0x80000000;
    }

    std::span<const int> key;
};

}  // namespace

MersenneTwister::MersenneTwister() : MersenneTwister(Random::Range(0, std::numeric_limits<int>::max())) {}

MersenneTwister::MersenneTwister(std::span<const int> initKey) : _seed(kArraySeed) {
    // An empty key has to stop here, since generate takes remainders by the key's size.
    if (initKey.empty()) Fail("initKey is missing");
    KeySequence sequence{initKey};
    _engine.seed(sequence);
}

uint32_t MersenneTwister::NextUInt32(uint32_t maxValue) {
    // Drawn before the test, so even a bound of 0 advances the stream, unlike in Next.
    const uint32_t raw = NextUInt32();
    return maxValue == 0 ? 0 : static_cast<uint32_t>(raw / (kLargestOutput / maxValue));
}

uint32_t MersenneTwister::NextUInt32(uint32_t minValue, uint32_t maxValue) {
    if (minValue >= maxValue) Fail("the range from {} to {} is empty", minValue, maxValue);
    // From 5 to 8 the width is 3, so the scaled draw runs from 0 to 3 and the result from 5 to 8.
    return static_cast<uint32_t>(NextUInt32() / (kLargestOutput / (maxValue - minValue)) + minValue);
}

int MersenneTwister::Next() {
    return Next(std::numeric_limits<int>::max());
}

int MersenneTwister::Next(int maxValue) {
    if (maxValue < 0) Fail("maxValue is negative: {}", maxValue);
    return maxValue <= 1 ? 0 : static_cast<int>(NextDouble() * maxValue);
}

int MersenneTwister::Next(int minValue, int maxValue) {
    // Subtracted in 64 bits, because a range such as -2000000000 to 2000000000 overflows an int.
    const int64_t count = int64_t{maxValue} - minValue;
    if (count <= 0 || count > std::numeric_limits<int>::max())
        Fail("cannot draw from {} to {}: the range is empty or too wide", minValue, maxValue);
    return Next(static_cast<int>(count)) + minValue;
}

void MersenneTwister::NextBytes(std::span<uint8_t> buffer) {
    for (uint8_t& byte : buffer) byte = static_cast<uint8_t>(Next(256));
}

double MersenneTwister::NextDouble(bool includeOne) {
    return Next53Bits() * (includeOne ? kInverse53BitsOf1s : 1 / kOnePlus53BitsOf1s);
}

double MersenneTwister::NextDoublePositive() {
    // The added half keeps a draw of all zero bits above 0.
    return (Next53Bits() + 0.5) * kInverse53BitsOf1s;
}

double MersenneTwister::Next53Bits() {
    // The top 27 bits of one output go above the top 26 of the next. Drawing the first in its own
    // statement fixes the order, which the operands of | would not.
    const uint64_t high = NextUInt32() >> 5;
    return static_cast<double>(high << 26 | NextUInt32() >> 6);
}

}  // namespace ww
