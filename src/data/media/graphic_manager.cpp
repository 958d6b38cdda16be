/*
 * Applies the stored graphics preferences to the device and the renderer, and shakes cameras.
 * Awake records the instance, subscribes SettingOption and then loads the preferences.
 * SettingOption and ShakeCamera both scale by the effect opacity, and the shake's tween is shared
 * by all cameras.
 */
#include "data/media/graphic_manager.h"

#include "data/config/global_value.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace ww {
namespace {

constexpr int kFrameRate = 60;
constexpr float kFaintestEffects = 0.2f;
constexpr int kShakeVibrato = 30;

struct GraphicState {
    Ref<GraphicManager> instance;
    Tween shakeTween;
};

float EffectStrength() {
    return static_cast<float>(GlobalValue::Get().EffectOpacity) / 100;
}

}  // namespace

WW_COMPONENT(GraphicManager);

Ref<GraphicManager> GraphicManager::Instance() {
    return PerRun<GraphicState>().instance;
}

void GraphicManager::ShakeCamera(Camera& targetCamera, float duration, float power, Ease ease) {
    if (EffectStrength() <= 0) return;
    Tween& tween = PerRun<GraphicState>().shakeTween;
    // Finishes the running shake before the next begins, so that two do not move a camera at once.
    tween.Complete();
    const Shake shake{.strength = EffectStrength() * power, .vibrato = kShakeVibrato};
    tween = TweenShakePosition(targetCamera.Self(), shake, duration).SetEase(ease);
}

void GraphicManager::Awake() {
    PerRun<GraphicState>().instance = this;
    Self().KeepAcrossScenes();
    Log::SetEnabled(false);
    Device::Get().targetFrameRate = kFrameRate;
    // Subscribes before the load below, so that an update raised by it reaches SettingOption.
    GlobalValue::Get().OnGlobalValueUpdated.Subscribe(this, &GraphicManager::SettingOption);
    GlobalValue::InitGlobalValue();
}

void GraphicManager::SettingOption() {
    Device::Get().quality = GlobalValue::Get().GraphicQuality;
    // Effects stay faintly visible: opacity 0 gives 0.2, and 50 gives 0.6. The shake, in contrast,
    // stops at 0.
    Renderer::SetEffectOpacity(Lerp(kFaintestEffects, 1.f, Clamp01(EffectStrength())));
}

}  // namespace ww
