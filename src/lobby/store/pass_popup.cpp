/*
 * Fills a cell for each pass and lets a purchase through unless that pass has days left. The popup
 * redraws its cells on each showing and on PassPopupRefreshSignal. DaysLeft is the shared measure:
 * it picks the owned or not-owned look, greys the button and gates the press, so these stay in
 * step.
 */
#include "lobby/store/pass_popup.h"

#include "backend/online/back_end_util_manager.h"
#include "backend/signals.h"
#include "data/item/item_util.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "lobby/store/pass_attendance_popup.h"
#include "lobby/store/products.h"

namespace ww {

WW_COMPONENT(PassCell);
WW_COMPONENT(PassPopup);

void PassCell::Describe(Schema& schema) {
    StoreCell::Describe(schema);
    schema.Required("pass", _pass);
    schema.Field("nameText", _nameText);
    schema.Field("nowText", _nowText);
    schema.Field("dailyText", _dailyText);
    schema.Field("timeLeftText", _timeLeftText);
    schema.Field("timeLeftObject", _timeLeftObject);
    schema.Field("notOwnedObject", _notOwnedObject);
    schema.Field("buttonImage", _buttonImage);
}

void PassCell::Refresh() {
    const std::string productId = Products::PassId(_pass);
    UpdateData(_storeSetting->packageItemDic.Find(productId));
    _nameText->SetKey(Products::Title(productId));
    // This reads _info, so UpdateData has to come first. For a product that is not found,
    // UpdateData hides the cell and leaves the earlier _info in place.
    _nowText->SetArgument("value", _info.itemInfos.ValueOr(ItemUtil::GetItemId(ItemType::Dia)));
    _dailyText->SetArgument("value", PassAttendancePopup::DailyDia(_pass));

    const int daysLeft = DaysLeft();
    _timeLeftText->SetArgument("value", daysLeft);
    _timeLeftObject->SetActive(daysLeft >= 0);
    _notOwnedObject->SetActive(daysLeft < 0);
    // At 0 the time left is still shown but the button is not grey, in step with the check in
    // OnPressedBuyButton.
    _buttonImage->grey = daysLeft > 0 ? 1 : 0;
}

void PassCell::OnPressedBuyButton() {
    if (DaysLeft() <= 0) StoreCell::OnPressedBuyButton();
}

int PassCell::DaysLeft() const {
    // A pass started 3 days and 5 hours ago has run 3 whole days, which leaves kPassDays - 4.
    const TimeSpan running = _clock->GetServerUtcTime() - _purchase->passStartTimes.at(static_cast<size_t>(_pass));
    return PurchaseModel::kPassDays - 1 - running.Days();
}

void PassPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Required("cells", _cells);
    schema.Field("descriptionText", _descriptionText);
}

void PassPopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    _signalBus->Subscribe<PassPopupRefreshSignal>(this, &PassPopup::Refresh);
}

void PassPopup::ShowWill() {
    PopupBase2::ShowWill();
    Refresh();
}

void PassPopup::Refresh() {
    for (const Ref<PassCell>& cell : _cells) cell->Refresh();
    const bool anyActive = _purchase->AdRemove(_clock->GetServerUtcTime());
    _descriptionText->SetEntry(anyActive ? "PassPopup_AdActive" : "PassPopup_AdDesc");
}

}  // namespace ww
