#pragma once

#include "engine/scene/component.h"

namespace ww {

/// Base of the scripts of the scenes that consist of screens and popups.
class ScreenScene : public Component {
public:
    void Describe(Schema& schema) override;
    void OnEnable() override;
    void Update() override;

protected:
    /// Registers the scene's screens, and shows the named one.
    void ShowFirstScreen(std::string name);

private:
    /// Fits the height on a wide screen and the width on a tall one.
    void AdjustScaleMatch();

    Ref<Object> _screenRoot, _popupRoot;
    /// What the canvases were last matched to.
    Vec2 _screenSize{};
};

}  // namespace ww
