#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace ww {

class Image;
class RectTransform;
class SignalBus;

/// The main scene's wait overlay, which also keeps the player from making a request twice: it stops taps, and the main
/// screen reads no back key while it is shown. `LoadingSignal` shows and hides it; shows are not counted.
class LoadingView final : public Component, public Lifecycle {
public:
    void Describe(Schema& schema) override;
    void Initialize() override;

    void Show();
    void Hide();
    bool IsLoading() const { return Self().ActiveSelf(); }

private:
    Routine AddDot();

    std::vector<Sprite> _charecterSprites;
    Ref<Image> _charecterImage;
    std::vector<Ref<RectTransform>> _dots;
    Inject<SignalBus> _signalBus;
};

}  // namespace ww
