#pragma once

#include "backend/signals.h"
#include "engine/async/container.h"
#include "engine/scene/component.h"

namespace ww {

class CurrencyBar;
class QuickGenerateScrollView;
class RectTransform;
class SignalBus;

/// Shows what a `RewardDictionarySignal` says was granted, over any popup. When it is dismissed, the icons of one
/// currency fly into the currency bar.
class RewardPopup final : public Component, public Lifecycle {
public:
    void Describe(Schema& schema) override;
    void Initialize() override;
    void OnDisable() override { StopFlyOut(); }

    bool IsShown() const { return _popupObject->Active(); }
    void Hide();

private:
    void Show(const RewardDictionarySignal& signal);
    void FitList();
    Routine FlyOut(CurrencyType type);
    void Launch(Object& icon, CurrencyType type, bool isLast);
    void StopFlyOut();

    Ref<Object> _popupObject;
    Ref<QuickGenerateScrollView> _quickGenerateScrollView;
    /// Holds the list, and the trimmings that follow its size.
    Ref<RectTransform> _scrollViewRectTransform;
    /// A group of icons each for gold, diamonds and energy.
    std::vector<Ref<Object>> _effectObject;

    /// Each icon scatters up to `_randomRange` and grows to `_scale` in `_firstTime`, stays, and flies for `_secTime`.
    float _randomRange = 0, _firstTime = 0, _stayDelay = 0, _secTime = 0;
    Vec2 _scale{1, 1};
    /// From one icon to the next.
    float _showDelay = 0;

    Inject<CurrencyBar> _currencyBar;
    Inject<SignalBus> _signals;

    ItemCounts _itemDic;
    Ref<Object> _flyingGroup;
};

}  // namespace ww
