// What the engine adds to Box2D: EngineCrowdStep/1000 must cost no more processor time than BareCrowdStep/1000.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/assets.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"

namespace ww {
namespace {

// This is about twice the speed of the goal, so the walkers catch up with it and press together.
constexpr float kWalkSpeed = 2;
constexpr int kStepsToPack = 500;
/// The same for every crowd, so that all are measured over the same stretch of the walk.
constexpr int kMeasuredSteps = 1000;
constexpr int kBlades = 200;

/// A sunflower's seeds: evenly spread, about `spacing` apart.
Vec2 Spot(int index, float spacing) {
    // Radius grows with the square root of the index, so each seed gets about the same area. With
    // a spacing of 1, index 0 lies 0.4 from the centre and index 999 about 17.7.
    return Direction(137.50776f * index) * (0.56f * spacing * std::sqrt(index + 0.5f));
}

/// Goes round a circle at about one unit a second.
Vec2 Goal(int step) {
    return Direction(0.3f * step) * 4.f;
}

Vec2 WalkVelocity(Vec2 position, Vec2 goal) {
    return Normalized(goal - position) * kWalkSpeed;
}

// The step number runs on from the untimed steps into the timed ones, so the goal doesn't jump
// when timing begins: the warm-up takes steps 0 to 499 and the first timed step is 500.
void MeasurePacked(benchmark::State& state, auto step) {
    int steps = 0;
    while (steps < kStepsToPack) step(steps++);
    for (auto _ : state) step(steps++);
    // Errors are looked at after the loop, so they don't add to the measured time, and a run that
    // had one is reported as failed with the first message.
    if (Errors::Count() > 0) state.SkipWithError(Errors::Take().front().c_str());
}

void BareCrowdStep(benchmark::State& state) {
    b2World world(b2Vec2_zero);
    // A sleeping body would drop out of the simulation and make the step look cheaper than a
    // moving crowd is.
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(false);

    b2CircleShape circle;
    circle.m_radius = 0.4f;
    std::vector<b2Body*> walkers;
    for (int i = 0; i < state.range(); ++i) {
        b2BodyDef body;
        body.type = b2_dynamicBody;
        body.fixedRotation = true;
        body.position = ToBox2D(Spot(i, 1));
        // The fixture keeps its own copy of the shape, so one circle serves all walkers. The world
        // owns the bodies; the vector merely borrows them.
        walkers.emplace_back(world.CreateBody(&body))->CreateFixture(&circle, 1)->SetFriction(0);
    }

    MeasurePacked(state, [&](int step) {
        const Vec2 goal = Goal(step);
        // The velocity is set anew before each step, because the contacts solved in the last one
        // have changed it.
        for (b2Body* walker : walkers)
            walker->SetLinearVelocity(ToBox2D(WalkVelocity(FromBox2D(walker->GetPosition()), goal)));
        world.Step(Time::kPhysicsStep, 8, 3);
    });
}

class CrowdBlade final : public Component {
public:
    void OnTriggerStay(Collider&) override { ++touches; }

    int touches = 0;
};
WW_COMPONENT(CrowdBlade);

/// A whole frame of one step, while blades circle through the crowd.
void EngineCrowdStep(benchmark::State& state) {
    World world;
    Assets::AddRoot(WICKWARD_BENCH_ASSETS);
    std::vector<Rigidbody*> walkers;
    for (int i = 0; i < state.range(); ++i)
        walkers.emplace_back(&Prefab("crowd:Walker").Instantiate<Rigidbody>())->SetPosition(Spot(i, 1));
    std::vector<CrowdBlade*> blades;
    for (int i = 0; i < kBlades; ++i) blades.push_back(&Prefab("crowd:Blade").Instantiate<CrowdBlade>());

    MeasurePacked(state, [&](int step) {
        const Vec2 goal = Goal(step);
        for (Rigidbody* walker : walkers) walker->SetVelocity(WalkVelocity(walker->Position(), goal));
        for (int i = 0; i < kBlades; ++i) {
            // The whole pattern of blades follows the goal and turns by one degree a step, while
            // each blade spins by ten about itself. The outermost blade is about 11.9 from the
            // goal.
            blades[i]->SetPosition(goal + Rotated(Spot(i, 1.5f), step));
            blades[i]->Self().SetLocalRotation(10.f * step);
        }
        world.Advance(Time::kPhysicsStep);
    });

    double touches = 0;
    for (const CrowdBlade* blade : blades) touches += blade->touches;
    // The blades count from the first untimed step, so the total is divided by all 1500 steps.
    // This holds as long as the benchmark is registered with exactly kMeasuredSteps iterations.
    state.counters["contacts"] = touches / (kStepsToPack + kMeasuredSteps);
}

void RestingPickupsStep(benchmark::State& state) {
    World world;
    Assets::AddRoot(WICKWARD_BENCH_ASSETS);
    for (int i = 0; i < state.range(); ++i) Prefab("crowd:Pickup").Instantiate().SetPosition(Spot(i, 1));
    Object& eater = Prefab("crowd:Eater").Instantiate();

    // The loop moves the eater alone; the pickups are placed once and then left to the engine.
    MeasurePacked(state, [&](int step) {
        eater.SetPosition(Goal(step));
        world.Advance(Time::kPhysicsStep);
    });
}

BENCHMARK(BareCrowdStep)->Arg(250)->Arg(500)->Arg(1000)->Iterations(kMeasuredSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineCrowdStep)->Arg(1000)->Iterations(kMeasuredSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(RestingPickupsStep)->Arg(2000)->Iterations(kMeasuredSteps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ww
