#pragma once

#include "engine/async/container.h"
#include "engine/scene/component.h"

namespace ww {

class BackEndUtilManager;
class ConsumableModel;
class DailyManager;
class DailyModel;
class ItemGeneratorManager;
class LocalizedText;
class PurchaseModel;
class QuickGenerateScrollView;
class SignalBus;

/// Sells hours of the generator's work at once: a few times a day for energy, and once for a video.
class QuickGeneratePopupView final : public Component {
public:
    void Describe(Schema& schema) override;

    void PreInit();
    void Show();
    void Close() { Self().SetActive(false); }
    /// Shows the buttons that today's limits still allow. False when there is none.
    bool CheckActive();
    void OnPressedGenerateButton(bool isAd);

private:
    void UpdateData();
    void GetReward(bool isAd);
    /// The video's generation uses one up too.
    int EnergyGenerationsLeft() const;
    bool IsVideoLeft() const;

    Ref<QuickGenerateScrollView> quickGenerateScrollView;
    Ref<Object> _energyButton, _adButton;
    Ref<LocalizedText> countText;

    Inject<ItemGeneratorManager> _generator;
    Inject<DailyManager> _dailyManager;
    Inject<ConsumableModel> _consumable;
    Inject<DailyModel> _daily;
    Inject<PurchaseModel> _purchase;
    Inject<BackEndUtilManager> _clock;
    Inject<SignalBus> _signals;
};

}  // namespace ww
