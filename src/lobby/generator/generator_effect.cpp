/*
 * Runs the generator's glow and its flying pictures. Enabling starts an endless scale tween and
 * the routine that launches the pictures, two at a time and in turn. The routine paces itself by
 * time alone and never waits for a tween, so each launch first cancels whatever its picture was
 * still doing.
 */
#include "lobby/generator/generator_effect.h"

#include <algorithm>

#include "engine/async/routine.h"
#include "engine/motion/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace ww {

WW_COMPONENT(GeneratorEffect);

void GeneratorEffect::Describe(Schema& schema) {
    schema.Field("effectParentsObject", effectParentsObject);
    schema.Field("effectTime", effectTime);
    schema.Field("effectDelayTime", effectDelayTime);
    schema.Field("effectMinScale", effectMinScale);
    schema.Field("effectMaxScale", effectMaxScale);
    schema.Field("effectRadius", effectRadius);
    schema.Field("effectDegreeMin", effectDegreeMin);
    schema.Field("effectDegreeMax", effectDegreeMax);
    schema.Field("gradationTransform", gradationTransform);
    schema.Field("gradationMinScale", gradationMinScale);
    schema.Field("gradationMaxScale", gradationMaxScale);
    schema.Field("gradationTime", gradationTime);
}

void GeneratorEffect::OnEnable() {
    // The tween is given only its far end, so the near end is set here; otherwise enabling again
    // would start from wherever the last swing stopped.
    gradationTransform->SetLocalScale(Vec2(gradationMinScale));
    TweenScale(*gradationTransform, gradationMaxScale, gradationTime)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kEndless, LoopType::Yoyo);
    // Pictures stay invisible until their first launch turns them white.
    for (const Ref<Image>& picture : effectParentsObject->GetAllInChildren<Image>()) picture->SetColor(kClear);
    StartRoutine(Emit());
}

void GeneratorEffect::OnDisable() {
    KillTweensUnder(Self());
}

Routine GeneratorEffect::Emit() {
    const int pairs = effectParentsObject->ChildCount() / 2;
    // No pair is needed again before it has faded.
    const float pause = std::max(effectDelayTime, effectTime / pairs);
    for (int i = 0;; i = (i + 1) % pairs) {
        Launch(effectParentsObject->ChildAt(i), _random.Range(effectDegreeMin, effectDegreeMax + 1));
        Launch(effectParentsObject->ChildAt(i + pairs), -_random.Range(effectDegreeMin, effectDegreeMax + 1));
        co_await Seconds(pause);
    }
}

void GeneratorEffect::Launch(Object& picture, float degrees) {
    Image& image = *picture.Get<Image>();
    KillTweensUnder(picture);
    image.SetColor(kWhite);
    picture.SetLocalPosition({});
    picture.SetLocalScale(Vec2(effectMinScale));
    TweenLocalMove(picture, Rotated(-kUp, degrees) * effectRadius, effectTime);
    TweenScale(picture, effectMaxScale, effectTime);
    // InCubic keeps the picture nearly opaque at first and fades it late in the flight.
    TweenAlpha(image, 0, effectTime).SetEase(Ease::InCubic);
}

}  // namespace ww
