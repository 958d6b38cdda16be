#pragma once

#include "engine/render/sprite.h"
#include "foundation/popups/popup_base2.h"
#include "lobby/store/products.h"

namespace ww {

class BackEndUtilManager;
class LocalizedText;
class PackageCell;
struct StoreSetting;

/// The daily, weekly and monthly packages, a tab for each period.
class PackagePopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void ShowWill() override;

private:
    /// Switches the tabs' badges.
    void Refresh();
    void OnPressedTab(PackagePeriod period);
    void ShowTab(PackagePeriod period);
    void ShowCountdown(PackagePeriod period);
    float TabX(PackagePeriod period) const;

    std::vector<Ref<PackageCell>> _cells;
    /// In the order of the periods.
    std::vector<Ref<Object>> _tabs, _badges;
    Ref<Object> _highlight;
    Ref<LocalizedText> _resetText;
    /// Each by the period's value; entry 0 is the free card's.
    std::vector<Sprite> _cardSprites, _countSprites;
    Inject<StoreSetting> _storeSetting;
    Inject<PurchaseModel> _purchase;
    Inject<BackEndUtilManager> _clock;
};

}  // namespace ww
