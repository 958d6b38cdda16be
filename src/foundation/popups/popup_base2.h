#pragma once

#include "engine/async/signal_bus.h"
#include "foundation/popups/popup_manager2.h"
#include "foundation/popups/popup_view.h"

namespace ww {

class CanvasGroup;

/// Base of the game's popups; their templates use "ui/popup". A popup exists once in its scene, is inactive while it is
/// closed, and is opened and closed only through the `PopupManager2`.
class PopupBase2 : public PopupView {
public:
    void Describe(Schema& schema) override;

    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void ShowWill() override;
    void HideWill() override;
    /// Closes the top popup, whichever that is.
    void OnPressedBackKey() override;

    /// Off, the popup covers the currency bar while it is open.
    bool currencyBarShow = true;
    /// It belongs to the start-up scene, which has no currency bar.
    bool splashPopup = false;
    /// The whole popup pulses to `effectScale` and back as it opens.
    bool effectCheck = true;
    Vec2 effectScale{1.05f, 1.05f};

protected:
    Inject<PopupManager2> _popupManager;
    Inject<SignalBus> _signalBus;
    /// That of the backdrop's first child, if any.
    Ref<CanvasGroup> _dimmingTextCanvasGroup;

private:
    void OnShowBegun(bool isReOpen) final;
    void OnHidden() final { Self().SetActive(false); }
    void ShowCurrencyBar(bool show);
};

}  // namespace ww
