#pragma once

#include "engine/scene/component.h"

namespace ww {

/// Settings for its object and all below it. They are independent: a group at alpha 0 still stops the pointer.
class CanvasGroup final : public Component {
public:
    void Describe(Schema& schema) override;

    struct Effect {
        float alpha = 1;
        bool interactable = true, blocksPointer = true;
    };
    /// What all groups on and above the object come to.
    static Effect EffectOn(const Object* object);

    /// Multiplies that of the groups above.
    float alpha = 1;
    /// Off, controls still stop the pointer but do not answer it.
    bool interactable = true;
    /// Off, the pointer passes through.
    bool blocksPointer = true;
};

}  // namespace ww
