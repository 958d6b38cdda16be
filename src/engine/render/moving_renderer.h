#pragma once

#include "engine/render/renderer.h"

namespace ww {

/// A renderer that changes by itself, after all else in the frame has moved. It shows nothing and costs nothing while
/// it sleeps.
class MovingRenderer : public Renderer {
public:
    MovingRenderer() { SetIdle(true); }
    void Describe(Schema& schema) override;

    /// Runs on real time, as anything over a paused battle must.
    bool unscaled = false;

protected:
    /// From now on `Advance` is called in every frame, until it returns false or the component is no longer live.
    void Wake();
    virtual bool Advance(float seconds) = 0;

private:
    friend class MovingRendererSystem;

    bool _moving = false;
};

}  // namespace ww
