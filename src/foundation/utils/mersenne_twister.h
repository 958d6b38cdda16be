#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace ww {

/// A seeded MT19937 generator, for streams of numbers that must be replayed apart from the simulation's own.
class MersenneTwister {
public:
    /// Takes its seed from the simulation's random source.
    MersenneTwister();
    explicit MersenneTwister(int seed) : _seed(seed), _engine(static_cast<uint32_t>(seed)) {}
    /// The reference initialisation by array. Throws for an empty key.
    explicit MersenneTwister(std::span<const int> initKey);

    int GetSeed() const { return _seed; }

    uint32_t NextUInt32() { return static_cast<uint32_t>(_engine()); }
    /// Unlike `Next`, these two can give `maxValue` itself.
    uint32_t NextUInt32(uint32_t maxValue);
    uint32_t NextUInt32(uint32_t minValue, uint32_t maxValue);

    int Next();
    /// Below `maxValue`. A bound of 0 or 1 gives 0 and draws nothing; a negative one throws.
    int Next(int maxValue);
    /// Throws for an empty range.
    int Next(int minValue, int maxValue);
    void NextBytes(std::span<uint8_t> buffer);

    /// From 0, with 53 random bits.
    double NextDouble(bool includeOne = false);
    /// Never 0.
    double NextDoublePositive();
    float NextSingle(bool includeOne = false) { return static_cast<float>(NextDouble(includeOne)); }
    float NextSinglePositive() { return static_cast<float>(NextDoublePositive()); }

private:
    double Next53Bits();

    int _seed;
    std::mt19937 _engine;
};

using GameMersenneTwister = MersenneTwister;

}  // namespace ww
