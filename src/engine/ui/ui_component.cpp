/*
 * Finds the object's rectangle on first use and passes on layout changes while active.
 */
#include "engine/ui/ui_component.h"

#include "engine/ui/layout.h"

namespace ww {

RectTransform& UiComponent::GetRect() const {
    if (!_rect) _rect = &RectTransform::Of(Self());
    return *_rect;
}

void UiComponent::InvalidateLayout() {
    if (Self().Active()) Layout::Invalidate(GetRect());
}

}  // namespace ww
