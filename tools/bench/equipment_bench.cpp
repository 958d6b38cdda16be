/*
 * Times the sorting and the merging of an equipment bag as the bag grows. Both benchmarks sign in
 * to a game with a fixed seed and let FillBag replace the owned list directly in the model, then
 * call the rules on it. The size is also reported as N, from which the library fits how the time
 * grows.
 */
#include <benchmark/benchmark.h>

#include "backend/models/equipment_model.h"
#include "backend/rules/equipment_manager.h"
#include "driver/game_driver.h"
#include "engine/core/random.h"
#include "progression/equipment/merge_all.h"

namespace ww {
namespace {

/// Pieces of any design, of the ranks that a draw gives.
void FillBag(GameDriver& game, int64_t count) {
    auto& owned = game.Get<EquipmentModel>().equipmentList;
    owned.clear();
    while (std::ssize(owned) < count) {
        const auto part = static_cast<EquipmentParts>(Random::Range(0, EnumCount<EquipmentParts>()));
        // The part goes into both the item's name and its own field, so the two agree.
        owned.push_back(MakeEquipment({fmt::format("item_{}_{}", ToString(part), Random::Range(0, 6)),
                                       static_cast<ItemRank>(Random::Range(0, 4)), part, 1}));
    }
}

void EquipmentSort(benchmark::State& state, EquipmentSortType order) {
    GameDriver game({.seed = 1});
    game.SignIn();
    FillBag(game, state.range(0));
    const EquipmentManager& rules = game.Get<EquipmentManager>();
    for (auto _ : state) benchmark::DoNotOptimize(rules.GetSortedList(order, nullptr, true));
    state.SetComplexityN(state.range(0));
}

void EquipmentMergeAll(benchmark::State& state) {
    GameDriver game({.seed = 1});
    game.SignIn();
    for (auto _ : state) {
        // Refilling with the clock stopped gives each timed merge a bag of full size.
        state.PauseTiming();
        FillBag(game, state.range(0));
        state.ResumeTiming();
        benchmark::DoNotOptimize(MergeAll(game.Get<EquipmentModel>(), game.Get<EquipmentManager>()));
    }
    state.SetComplexityN(state.range(0));
}

void BagSizes(benchmark::internal::Benchmark* bench) {
    // Each size is four times the last, so linear work takes about 4 times as long and quadratic
    // work about 16 times.
    bench->Arg(500)->Arg(2000)->Arg(8000)->Arg(32000)->Complexity()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(EquipmentSort, Tab, EquipmentSortType::Rank)->Apply(BagSizes);
BENCHMARK_CAPTURE(EquipmentSort, Lab, EquipmentSortType::Merge)->Apply(BagSizes);
BENCHMARK(EquipmentMergeAll)->Apply(BagSizes);

}  // namespace
}  // namespace ww
