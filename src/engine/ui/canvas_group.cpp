/*
 * Folds the enabled canvas groups on an object and its ancestors into one effect; a null object
 * gives the default effect.
 */
#include "engine/ui/canvas_group.h"

namespace ww {

WW_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Schema& schema) {
    schema.Field("alpha", alpha);
    schema.Field("interactable", interactable);
    schema.Field("blocksPointer", blocksPointer);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const Object* object) {
    Effect effect;
    for (; object; object = object->Parent().Get()) {
        const auto group = object->Get<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        // Each alpha is clamped before it multiplies, so a group at 2 cannot undo another at 0.5.
        effect.alpha *= Clamp01(group->alpha);
        effect.interactable &= group->interactable;
        effect.blocksPointer &= group->blocksPointer;
    }
    return effect;
}

}  // namespace ww
