/*
 * Shows short messages sent as `SystemSignal`: the text rises and fades in, stays, then rises
 * further and fades out. `Show` restarts the whole sequence for each signal, and `PopupTimer` ends
 * it.
 */
#include "lobby/system/system_popup.h"

#include "backend/signals.h"
#include "engine/async/signal_bus.h"
#include "engine/text/localized_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace ww {
namespace {

/// As it appears, and again as it leaves.
constexpr float kRise = 30;
// Counted from the start of the fade-in. With an effect time of 0.2 seconds, the message leaves at
// 2 seconds and is gone at 2.2.
constexpr float kHoldTime = 2;

}  // namespace

WW_COMPONENT(SystemPopup);

void SystemPopup::Describe(Schema& schema) {
    schema.Field("text", _text);
    schema.Field("effectTime", _effectTime);
}

void SystemPopup::Initialize() {
    _rect = Get<RectTransform>();
    _group = Get<CanvasGroup>();
    _signalBus->Subscribe<SystemSignal>(this, &SystemPopup::Show);
}

void SystemPopup::Show(const SystemSignal& signal) {
    SetData(signal);
    // The old timer and tweens would otherwise fade out or hide the new message too early.
    StopAllRoutines();
    KillTweens(*_rect);
    KillTweens(*_group);

    Self().SetActive(true);
    StartRoutine(PopupTimer());
    _rect->Stretch();
    TweenAnchoredMoveY(*_rect, kRise, _effectTime);
    _group->alpha = 0;
    TweenAlpha(*_group, 1, _effectTime);
}

void SystemPopup::SetData(const SystemSignal& signal) {
    if (!signal.smartString.empty()) _text->SetArgument("value", signal.smartString);
    _text->SetKey("SystemMessage", signal.localizeKey);
}

Routine SystemPopup::PopupTimer() {
    co_await Seconds(kHoldTime);
    // The target is 60, which is another 30 above where the first rise ended.
    TweenAnchoredMoveY(*_rect, 2 * kRise, _effectTime);
    // The move takes equally long, so waiting for the fade covers both.
    co_await TweenAlpha(*_group, 0, _effectTime);
    Self().SetActive(false);
}

}  // namespace ww
