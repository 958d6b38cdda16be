/*
 * Both ways of showing or hiding run through `Fade`, which stops the old fade, switches input and
 * then sets or tweens the alpha.
 */
#include "foundation/widgets/canvas_root_object.h"

#include "engine/motion/tween.h"
#include "engine/ui/canvas_group.h"

namespace ww {

WW_COMPONENT(CanvasRootObject);

void CanvasRootObject::Describe(Schema& schema) {
    schema.Optional("canvasGroup", canvasGroup);
    schema.Field("isNotChangeGroupSetting", _isNotChangeGroupSetting);
}

void CanvasRootObject::PreInit() {
    canvasGroup = Get<CanvasGroup>();
    if (!canvasGroup) Fail("{} needs a CanvasGroup", Self().Path());
}

void CanvasRootObject::SetAlpha(float alpha) {
    Group().alpha = alpha;
}

void CanvasRootObject::SetActiveCanvasGroup(bool enable, float fadeTime) {
    Fade(enable, fadeTime);
}

Routine CanvasRootObject::SetActiveCanvasGroupCo(bool enable, float fadeTime) {
    const Tween fade = Fade(enable, fadeTime);
    // An instant change returns an empty tween, which leaves nothing to wait for.
    if (fade.Active()) co_await fade;
}

CanvasGroup& CanvasRootObject::Group() {
    // Fetched on first use, so callers need not run `PreInit` themselves.
    if (!canvasGroup) PreInit();
    return *canvasGroup;
}

Tween CanvasRootObject::Fade(bool enable, float fadeTime) {
    CanvasGroup& group = Group();
    // Comes before the instant path too: a fade still running would go on overwriting the alpha
    // set below.
    KillTweens(group);
    if (!_isNotChangeGroupSetting) group.interactable = group.blocksPointer = enable;
    const float alpha = enable ? 1 : 0;
    if (fadeTime > 0) return TweenAlpha(group, alpha, fadeTime);
    group.alpha = alpha;
    return {};
}

}  // namespace ww
