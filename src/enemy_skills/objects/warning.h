#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace ww::enemy_skills {

/// A mark on the ground that fills up as its time runs out.
class Warning : public Component {
public:
    void Describe(Schema& schema) override;

    /// Shows it for this many seconds.
    void Init(float time);

    /// Gives true when the time is up. Subscriptions last until the marker is put away.
    Event<bool> subject;

private:
    void OnDisable() override { subject.Clear(); }

    Routine Timer(float timeLimit);

    Ref<SpriteRenderer> _effect, _fill;
};

}  // namespace ww::enemy_skills
