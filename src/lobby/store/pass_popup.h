#pragma once

#include "backend/models/purchase_model.h"
#include "foundation/popups/popup_base2.h"
#include "lobby/store/store_cell.h"

namespace ww {

class BackEndUtilManager;
class Image;

/// One pass: what it gives, and how long it still runs. It can be bought again on its last day.
class PassCell final : public StoreCell {
public:
    void Describe(Schema& schema) override;
    void Refresh();
    void OnPressedBuyButton() override;

private:
    /// 0 on its last day, and negative once it has ended.
    int DaysLeft() const;

    PassEnum _pass = PassEnum::Silver;
    Ref<LocalizedText> _nameText, _nowText, _dailyText, _timeLeftText;
    Ref<Object> _timeLeftObject, _notOwnedObject;
    Ref<Image> _buttonImage;
    Inject<StoreSetting> _storeSetting;
    Inject<PurchaseModel> _purchase;
    Inject<BackEndUtilManager> _clock;
};

/// Sells the three passes.
class PassPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void ShowWill() override;

private:
    void Refresh();

    std::vector<Ref<PassCell>> _cells;
    Ref<LocalizedText> _descriptionText;
    Inject<PurchaseModel> _purchase;
    Inject<BackEndUtilManager> _clock;
};

}  // namespace ww
