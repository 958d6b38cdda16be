/*
 * Records a press and passes it to the virtual `PlayButtonAni`; a release skips the check, so a
 * button disabled mid-press still gets its release call.
 */
#include "foundation/widgets/button_ani_base.h"

#include "engine/ui/button.h"

namespace ww {

void ButtonAniBase::OnPointerDown(const PointerEvent&) {
    if (!IsButtonInteractable()) return;
    isPressed = true;
    PlayButtonAni(true);
}

void ButtonAniBase::OnPointerUp(const PointerEvent&) {
    isPressed = false;
    PlayButtonAni(false);
}

bool ButtonAniBase::IsButtonInteractable() const {
    return Get<Button>()->Interactable();
}

}  // namespace ww
