/*
 * Adds to the common popup motion what popups of the second service share: the object is inactive
 * until it opens, can pulse as it opens, and asks over the signal bus for the currency bar to go
 * and return. A first opening runs `ShowWill`, then `OnShowBegun`; a re-opening skips `ShowWill`.
 * A final hide runs `HideWill` first and `OnHidden` last.
 */
#include "foundation/popups/popup_base2.h"

#include "engine/motion/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/popups/currency_bar_show_signal.h"

namespace ww {
namespace {

/// Each way.
constexpr float kPulseTime = 0.1f;

}  // namespace

WW_COMPONENT(PopupBase2);

void PopupBase2::Describe(Schema& schema) {
    PopupView::Describe(schema);
    schema.Field("currencyBarShow", currencyBarShow);
    schema.Field("splashPopup", splashPopup);
    schema.Field("effectScale", effectScale);
    schema.Field("effectCheck", effectCheck);
}

void PopupBase2::PreInit(RectTransform& popupCanvasTrs, float) {
    if (!Prepare(popupCanvasTrs)) return;
    if (_dimmingImg && _dimmingImg->Self().ChildCount() > 0)
        _dimmingTextCanvasGroup = _dimmingImg->Self().ChildAt(0).Get<CanvasGroup>();
    Self().SetActive(false);
}

void PopupBase2::ShowWill() {
    PopupView::ShowWill();
    if (effectCheck) {
        // A pulse that began in the middle of another would come to rest enlarged.
        CompleteTweens(Self());
        // Two loops of 0.1 s, up to `effectScale` and back, so 0.2 s in all.
        TweenScale(Self(), effectScale, kPulseTime).SetLoops(2, LoopType::Yoyo);
    }
    ShowCurrencyBar(false);
}

void PopupBase2::OnShowBegun(bool isReOpen) {
    Self().SetActive(true);
    // A `ScaleDown` hide ends with the panel at scale 0, and `Enter` sets a scale only for
    // `ScaleUp`.
    _popupTrs->SetLocalScale(_oriLocalScale);
    if (isReOpen) ShowCurrencyBar(false);
}

void PopupBase2::HideWill() {
    if (_dimmingTextCanvasGroup) KillTweens(*_dimmingTextCanvasGroup);
    ShowCurrencyBar(true);
}

void PopupBase2::OnPressedBackKey() {
    _popupManager->PopHidePopup();
}

void PopupBase2::ShowCurrencyBar(bool show) {
    if (!currencyBarShow && !splashPopup) _signalBus->Fire(CurrencyBarShowSignal{show});
}

}  // namespace ww
