/*
 * Keeps a control's grey look in step with its own setting, and lets a click through only while
 * that setting and the canvas groups agree.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace ww {

WW_COMPONENT(Button);

void Control::Describe(Schema& schema) {
    schema.Field("greyed", _greyed);
    schema.Property<&Control::Interactable, &Control::SetInteractable>("interactable", this);
}

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Canvas groups play no part here, so a control that a group switches off keeps its colours.
    for (const Ref<Image>& image : _greyed) image->grey = interactable ? 0 : 1;
}

bool Control::IsInteractable() const {
    return _interactable && CanvasGroup::EffectOn(&Self()).interactable;
}

void Button::Describe(Schema& schema) {
    Control::Describe(schema);
    schema.Field("onClick", onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace ww
