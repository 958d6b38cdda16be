#pragma once

#include "engine/ui/ui_component.h"

namespace ww {

/// A background as high as the text of its first child.
class TextBG final : public UiComponent {
public:
    /// To be called after the text has changed.
    void setSize();
};

}  // namespace ww
