#pragma once

#include "engine/ui/ui_component.h"

namespace ww {

/// Sweeps a bright band across the image of its object, in unscaled time.
class ShineEffect final : public UiComponent {
public:
    void Describe(Schema& schema) override;

    /// From the start, also when it is playing. An inactive object begins once it is activated.
    void Play();
    void Stop();
    bool IsPlaying() const { return _elapsed.has_value(); }

    /// Seconds of one sweep, and of the rest between two.
    float duration = 0.6f, pause = 1.2f;
    bool loop = false, playOnEnable = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show();

    std::optional<float> _elapsed;
};

}  // namespace ww
