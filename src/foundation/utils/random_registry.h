#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/per_run.h"
#include "foundation/utils/mersenne_twister.h"

namespace ww {

/// One generator for each value of an enumeration, all replayable from one base seed. `Tag` keeps registries apart.
template <class Tag>
class RandomRegistry {
public:
    /// The key at position p gets the seed `seed + p * randInterval`; a repeated key is skipped.
    template <class Enum>
    static void InitRandoms(int seed, const std::vector<Enum>& randomEnumArray, int randInterval = 1000) {
        State& state = PerRun<State>() = {seed, Generators()};
        for (int64_t position = 0; const Enum key : randomEnumArray)
            if (!state.generators->TryAdd(static_cast<int>(key), Seeded(seed + position++ * randInterval)))
                Log::Info("RandomEnumArray is wrong..!");
    }

    static int CurBaseSeed() { return PerRun<State>().baseSeed; }

    /// Never `max`. Gives 0 before `InitRandoms`, and throws for a key that is not registered.
    static int GetRange(int randomIdx, int min, int max) {
        auto& generators = PerRun<State>().generators;
        return generators ? generators->At(randomIdx).Next(min, max) : 0;
    }

    /// Restarts the key's stream from its seed plus one.
    static void SetNextSeed(int randomIdx) {
        MersenneTwister& generator = PerRun<State>().generators.value().At(randomIdx);
        generator = Seeded(int64_t{generator.GetSeed()} + 1);
    }

private:
    using Generators = OrderedMap<int, MersenneTwister>;

    struct State {
        int baseSeed = 0;
        std::optional<Generators> generators;
    };

    /// A seed beyond 32 bits wraps.
    static MersenneTwister Seeded(int64_t seed) { return MersenneTwister(static_cast<int>(seed)); }
};

using RandomUtil = RandomRegistry<struct RandomUtilTag>;
using MersenneRandom = RandomRegistry<struct MersenneRandomTag>;

}  // namespace ww
