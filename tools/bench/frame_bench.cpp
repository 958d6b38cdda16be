/*
 * Times the composing of a draw list from a scene that is built once, before the clock starts, and
 * stays unchanged while it runs.
 */
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace ww {
namespace {

/// Culling, sorting and filling the batch for N figures that are all in view.
void ComposeFrame(benchmark::State& state) {
    World world;
    const Camera& camera = Object::Create("Camera").Add<Camera>();
    const std::vector<Sprite> sprites = Sprite::All("enemy/");
    for (int i = 0; i < state.range(0); ++i) {
        Object& figure = Object::Create("Figure");
        figure.SetPosition(camera.ViewportToWorld({Random::Value(), Random::Value()}));
        figure.Add<DrawGroup>();
        // The figures take the sprites in turn, which needs at least one sprite under that prefix,
        // as the remainder by zero is undefined.
        Object::Create("Body", &figure).Add<SpriteRenderer>().SetSprite(sprites[i % sprites.size()]);
    }

    DrawList list;
    for (auto _ : state) Frame::Compose(list);
    // The counters are read after the loop, so they describe the last frame composed.
    state.counters["quads"] = list.QuadCount();
    state.counters["drawCalls"] = list.DrawCalls();
}
BENCHMARK(ComposeFrame)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ww
