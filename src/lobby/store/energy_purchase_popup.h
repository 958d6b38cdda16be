#pragma once

#include "foundation/popups/popup_base2.h"

namespace ww {

class BackEndLogManager;
class ConsumableModel;
class DailyManager;
class DailyModel;
class ItemDataManager;
class LocalizedText;

/// Sells energy for a video or for diamonds, each a few times a day. What is bought may pass the cap.
class EnergyPurchasePopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;

private:
    void OnPressedAdButton();
    void OnPressedDiaButton();
    void BuyEnergy(int count, int price);
    void OnPurchaseFailed(int count, int price);

    Ref<LocalizedText> _adCountText, _diaCountText;
    Inject<DailyModel> _daily;
    Inject<DailyManager> _dailyManager;
    Inject<ConsumableModel> _consumable;
    Inject<ItemDataManager> _items;
    Inject<BackEndLogManager> _log;
};

}  // namespace ww
