#pragma once

#include "engine/scene/component.h"

namespace ww {

/// A sheet that opens over the panel of its parent, a popup or another sheet, hides that panel while it is shown: one
/// panel shows at a time, as with the popups themselves, and no corner or close button of the one below peeks out.
class CoveringSheet final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Object> _covered;
};

}  // namespace ww
