/*
 * Adds up the daily diamonds of the running passes that can be collected now, shows the sum, and
 * grants it when the popup closes. SetData and Collect each work out the due passes from the
 * server's time, so the grant does not rest on what was shown. Collect stamps the passes, queues
 * that column, adds the diamonds and starts the save, with the loading state raised until it ends.
 */
#include "lobby/store/pass_attendance_popup.h"

#include "backend/items/item_data_manager.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/config/names.h"
#include "data/item/item_util.h"
#include "data/media/sprite_loader.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "foundation/popups/popup_manager2.h"
#include "lobby/system/loading_view.h"
#include "progression/widgets/item_generator_cell.h"

namespace ww {
namespace {

// With all three passes due this is 50 + 100 + 400 = 550; with none it is 0.
int DiaOf(const std::vector<PassEnum>& passes) {
    int dia = 0;
    for (const PassEnum pass : passes) dia += PassAttendancePopup::DailyDia(pass);
    return dia;
}

}  // namespace

WW_COMPONENT(PassAttendancePopup);

int PassAttendancePopup::DailyDia(PassEnum pass) {
    constexpr std::array kDia = {50, 100, 400};
    return kDia.at(static_cast<size_t>(pass));
}

void PassAttendancePopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("itemCell", _itemCell);
    schema.Required("passMarks", _passMarks);
}

void PassAttendancePopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    _itemCell->PreInitCell(*_spriteLoader);
}

void PassAttendancePopup::SetData() {
    const std::vector<PassEnum> due = DuePasses(_clock->GetServerUtcTime());
    for (const PassEnum pass : EnumValues<PassEnum>())
        _passMarks.at(static_cast<size_t>(pass))->SetActive(std::ranges::count(due, pass) > 0);
    _itemCell->UpdateCell(_items->GetItemData(ItemUtil::GetItemId(ItemType::Dia)), DiaOf(due));
}

void PassAttendancePopup::OnPressedBackKey() {
    // The pass may still be on its way to the back end, or have failed to get there. Saving the balance now would save
    // its diamonds without it.
    if (_loadingView->IsLoading() || _tables->HasWriteFailedSinceLoad()) return;
    _popupManager->HidePopup<PassAttendancePopup>();
    Collect();
}

std::vector<PassEnum> PassAttendancePopup::DuePasses(DateTime now) const {
    std::vector<PassEnum> due;
    for (const PassEnum pass : EnumValues<PassEnum>())
        if (_purchase->IsActive(now, pass) && _purchase->IsCanAttendance(now, pass)) due.push_back(pass);
    return due;
}

void PassAttendancePopup::Collect() {
    const DateTime now = _clock->GetServerUtcTime();
    // The list is taken before the stamps are written, and the same list gives the amount below,
    // so stamping cannot change what is paid.
    const std::vector<PassEnum> due = DuePasses(now);
    if (due.empty()) return;
    for (const PassEnum pass : due) _purchase->passAttendanceTimes.at(static_cast<size_t>(pass)) = now;
    _signalBus->Fire(LoadingSignal{true});
    _tables->QueueColumns(TableNames::purchase, {PurchaseParam::passAttendanceTimes});
    const ItemCounts granted = _items->AddItemValues({{ItemUtil::GetItemId(ItemType::Dia), DiaOf(due)}});
    // The loading state is lifted whether or not the save succeeds; the reward is announced on
    // success alone. The counts are captured by value, because the callback can run after Collect
    // has returned.
    _items->UpdateTable(true)
        .Finally(this, [this] { _signalBus->Fire(LoadingSignal{false}); })
        .Then(this, [this, granted] { _signalBus->Fire(RewardDictionarySignal{granted}); });
}

}  // namespace ww
