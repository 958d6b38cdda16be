#pragma once

#include "engine/async/event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace ww {

class Image;

/// Something the player operates. It hears the pointer through the graphics on and below its object.
class Control : public UiComponent, public PressHandler {
public:
    void Describe(Schema& schema) override;

    /// Its own setting.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Its own setting and that of the canvas groups above.
    bool IsInteractable() const;

private:
    bool _interactable = true;
    /// Grey while the control's own setting is off.
    std::vector<Ref<Image>> _greyed;
};

class Button : public Control {
public:
    void Describe(Schema& schema) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
};

}  // namespace ww
