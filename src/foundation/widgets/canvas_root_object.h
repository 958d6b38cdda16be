#pragma once

#include "engine/scene/component.h"

namespace ww {

class CanvasGroup;
class Tween;

/// Shows or hides everything on and below its object through the object's canvas group.
class CanvasRootObject : public Component {
public:
    void Describe(Schema& schema) override;

    /// Takes the canvas group of its object.
    virtual void PreInit();

    void SetAlpha(float alpha);
    /// Input follows at once, whatever the fade takes.
    void SetActiveCanvasGroup(bool enable, float fadeTime = 0);
    /// The same, and waits for the fade.
    Routine SetActiveCanvasGroupCo(bool enable, float fadeTime);

    Ref<CanvasGroup> canvasGroup;

private:
    CanvasGroup& Group();
    Tween Fade(bool enable, float fadeTime);

    /// Only the alpha changes; input is left alone.
    bool _isNotChangeGroupSetting = false;
};

}  // namespace ww
