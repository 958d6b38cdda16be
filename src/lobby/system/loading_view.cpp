/*
 * Animates the wait overlay while it is shown: the dots start bouncing one after another, and then
 * the character image blinks in a loop. `Show` and `Hide` are driven by `LoadingSignal` or called
 * directly.
 */
#include "lobby/system/loading_view.h"

#include "backend/signals.h"
#include "engine/async/signal_bus.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace ww {
namespace {

/// The height at which the dots rest.
constexpr float kDefaultY = -30;
// The dots swing between -30 and -24, taking 0.75 seconds each way.
constexpr float kBounceHeight = 6;
constexpr float kBounceTime = 0.75f;
constexpr float kDotGap = 0.25f;
constexpr float kBlinkTime = 0.1f;
constexpr float kBlinkGap = 1;

}  // namespace

WW_COMPONENT(LoadingView);

void LoadingView::Describe(Schema& schema) {
    schema.Required("charecterSprites", _charecterSprites);
    schema.Field("charecterImage", _charecterImage);
    schema.Required("dots", _dots);
}

void LoadingView::Initialize() {
    _signalBus->Subscribe<LoadingSignal>(this, [this](const LoadingSignal& signal) { signal.show ? Show() : Hide(); });
}

void LoadingView::Show() {
    // A second call while shown must not start a second routine on the same dots.
    if (IsLoading()) return;
    Self().SetActive(true);
    StartRoutine(AddDot());
}

void LoadingView::Hide() {
    // The bounce loops without end, so it is stopped here, and each dot returns to its rest height
    // for the next `Show`.
    for (const Ref<RectTransform>& dot : _dots) {
        KillTweens(*dot);
        dot->SetAnchoredPosition({dot->AnchoredPosition().x, kDefaultY});
    }
    Self().SetActive(false);
}

Routine LoadingView::AddDot() {
    for (const Ref<RectTransform>& dot : _dots) {
        TweenAnchoredMoveY(*dot, kDefaultY + kBounceHeight, kBounceTime).SetLoops(-1, LoopType::Yoyo);
        co_await Seconds(kDotGap);
    }
    co_await Seconds(kBlinkGap);
    // Frames 0 to 2 last 0.1 seconds each and frame 3 a full second, with sprites 0, 1, 0, 1. At
    // least two sprites are needed.
    for (int frame = 0;; frame = (frame + 1) % 4) {
        _charecterImage->SetSprite(_charecterSprites.at(frame % 2));
        co_await Seconds(frame < 3 ? kBlinkTime : kBlinkGap);
    }
}

}  // namespace ww
