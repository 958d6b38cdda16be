/*
 * Advances the renderers that are awake, in the effects phase. `Wake` ends the idling and enters
 * one in the system's list; `Run` drops it and makes it idle once `Advance` returns false or it is
 * no longer live.
 */
#include "engine/render/moving_renderer.h"

#include "engine/scene/world.h"

namespace ww {

class MovingRendererSystem final : public System {
public:
    MovingRendererSystem() : System({Phase::Effects}) {}

    void Add(MovingRenderer& renderer) { _moving.emplace_back(&renderer); }

    void Run(Phase) override {
        std::erase_if(_moving, [](const Ref<MovingRenderer>& handle) {
            MovingRenderer* renderer = handle.Get();
            if (!renderer) return true;
            // `_moving` is still true while `Advance` runs, so a `Wake` from inside it adds no
            // second entry.
            renderer->_moving =
                renderer->IsLive() && renderer->Advance(renderer->unscaled ? Time::RealDelta() : Time::Delta());
            if (!renderer->_moving) renderer->SetIdle(true);
            return !renderer->_moving;
        });
    }

private:
    std::vector<Ref<MovingRenderer>> _moving;
};

void MovingRenderer::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Field("unscaled", unscaled);
}

void MovingRenderer::Wake() {
    SetIdle(false);
    if (!std::exchange(_moving, true)) World::Use<MovingRendererSystem>().Add(*this);
}

}  // namespace ww
