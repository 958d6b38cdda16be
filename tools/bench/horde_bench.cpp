#include <ctime>

#include <benchmark/benchmark.h>

#include "battle/item/drops.h"
#include "driver/sandbox.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame.h"

namespace ww {
namespace {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// One whole frame of the real battle, with one physics step, up to the filled batch of vertices and indices: N enemies
/// packed round the hero, N pickups on the ground, and six evolved weapons hitting. Nobody dies, so the load holds:
/// none of the six kills outright, as the evolved Kraken does, which would leave a small crowd emptied long before a
/// large one.
void HordeFrame(benchmark::State& state) {
    using enum SkillID;
    const int count = static_cast<int>(state.range(0));
    GameDriver driver({.seed = 1});
    Sandbox sandbox(driver);
    Battle().player->ToggleGodMode();
    // A closed arena, or the outer ranks of the largest crowd would count as stragglers and never stay packed.
    Battle().masterRect = {Rect::Around({}, Vec2(80))};
    sandbox.SpawnCrowd(count, {.health = 1e30f, .moveSpeed = 2 / 1.75f, .damage = 1}, 1, 0.8f);
    for (int i = 0; i < count; ++i)
        Battle().GenerateItemData(
            Drops::Exp(Direction(Random::Range(0.f, 360.f)) * Random::Range(4.f, 16.f), 1, "Exp1"));
    for (const SkillID id : {IA_Kunai, IA_Shield, IA_Defender, IA_Fireball, IA_IceBall, IA_ElectricBall})
        sandbox.Give(id, SkillBase::kEvolvedLevel);
    driver.Wait(6);

    DrawList list;
    std::vector<uint32_t> indices;
    std::vector<double> frames;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        World::Current().Advance(Time::kPhysicsStep);
        Frame::Compose(list);
        list.WriteIndices(indices);
        frames.push_back(ThreadSeconds() - start);
    }

    std::ranges::sort(frames);
    state.counters["p99OverMedian"] = frames[frames.size() * 99 / 100] / frames[frames.size() / 2];
    state.counters["quads"] = list.QuadCount();
    state.counters["drawCalls"] = list.DrawCalls();
    if (Errors::Count() > 0) state.SkipWithError("the battle had errors");
    if (std::ssize(Battle().TargetEntity()) != count) state.SkipWithError("the crowd thinned");
}
BENCHMARK(HordeFrame)->Arg(250)->Arg(1000)->Arg(2000)->Iterations(1500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ww
