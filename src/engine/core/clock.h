#pragma once

#include <cstdint>

#include "engine/core/per_run.h"

namespace ww {

/// The simulation's time, in seconds. Only the `World` advances it.
struct FrameClock {
    double now = 0;
    double realNow = 0;
    /// Where the physics steps have got to; never ahead of `now`.
    double stepNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frame = 0;
    bool inStep = false;
};

/// The clock as game code reads it. Inside a physics step, `Now` and `Delta` are the step's.
struct Time {
    static constexpr float kPhysicsStep = 0.02f;

    static float Now() { return static_cast<float>(State().inStep ? State().stepNow : State().now); }
    static float Delta() { return State().inStep ? kPhysicsStep : State().delta; }
    static float RealNow() { return static_cast<float>(State().realNow); }
    static float RealDelta() { return State().realDelta; }
    static int64_t Frame() { return State().frame; }

    static float Scale() { return State().scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { State().scale = scale > 0 ? scale : 0; }

    /// How far this frame lies between the last physics step (0) and the next (1).
    static float StepFraction() { return static_cast<float>(State().now - State().stepNow) / kPhysicsStep; }

private:
    static FrameClock& State() { return PerRun<FrameClock>(); }
};

}  // namespace ww
