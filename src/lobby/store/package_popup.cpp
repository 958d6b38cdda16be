/*
 * Shows one period's packages at a time and marks the tabs that still have a free one. Each
 * showing starts on the Daily tab; a press slides the highlight and runs ShowTab, which rewrites
 * the countdown and refills the same cells for the new period. The badges are refreshed apart from
 * the tabs, on each showing and on each NotiRefreshSignal.
 */
#include "lobby/store/package_popup.h"

#include "backend/online/back_end_util_manager.h"
#include "backend/signals.h"
#include "engine/async/signal_bus.h"
#include "engine/motion/tween.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "lobby/store/package_cell.h"

namespace ww {
namespace {

constexpr float kSlideTime = 0.3f;

// The periods count from 1 and the tabs and badges from 0, so Weekly, 2, becomes index 1.
size_t IndexOf(PackagePeriod period) {
    return static_cast<size_t>(period) - static_cast<size_t>(PackagePeriod::Daily);
}

}  // namespace

WW_COMPONENT(PackagePopup);

void PackagePopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Required("cells", _cells);
    schema.Required("tabs", _tabs);
    schema.Required("badges", _badges);
    schema.Field("highlight", _highlight);
    schema.Field("resetText", _resetText);
    schema.Required("cardSprites", _cardSprites);
    schema.Required("countSprites", _countSprites);
    schema.Handler("OnPressedTab", this, &PackagePopup::OnPressedTab);
}

void PackagePopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    for (const Ref<PackageCell>& cell : _cells) cell->PreInit();
    _signalBus->Subscribe<NotiRefreshSignal>(this, &PackagePopup::Refresh);
}

void PackagePopup::ShowWill() {
    PopupBase2::ShowWill();
    // A slide left over from an earlier press would go on moving the highlight away from the place
    // set here.
    KillTweens(*_highlight);
    _highlight->SetLocalPosition({TabX(PackagePeriod::Daily), _highlight->LocalPosition().y});
    ShowTab(PackagePeriod::Daily);
    Refresh();
}

void PackagePopup::Refresh() {
    for (const PackagePeriod period : EnumValues<PackagePeriod>())
        _badges.at(IndexOf(period))->SetActive(Products::HasFreePackage(*_purchase, period));
}

void PackagePopup::OnPressedTab(PackagePeriod period) {
    KillTweens(*_highlight);
    TweenLocalMoveX(*_highlight, TabX(period), kSlideTime).SetEase(Ease::OutCubic);
    ShowTab(period);
}

void PackagePopup::ShowTab(PackagePeriod period) {
    ShowCountdown(period);
    for (int card = 0; const Ref<PackageCell>& cell : _cells) {
        // The card number is raised inside the PackageId call below, so the look has to be picked
        // before it. On the Weekly tab the first cell gets look 0 and card 0, the second look 2
        // and card 1.
        const size_t look = card == 0 ? 0 : static_cast<size_t>(period);
        cell->cardImage->SetSprite(_cardSprites.at(look));
        cell->countImage->SetSprite(_countSprites.at(look));
        cell->UpdateData(_storeSetting->packageItemDic.Find(Products::PackageId(period, card++)));
    }
}

void PackagePopup::ShowCountdown(PackagePeriod period) {
    const DateTime now = _clock->GetServerUtcTime();
    // On a Wednesday at 18:30 the weekly reset is 4 days, 5 hours and 30 minutes away, passed on
    // as 4, 05 and 30.
    const TimeSpan left = Products::NextReset(period, now) - now;
    _resetText->SetArguments({{"day", left.Days()},
                              {"hour", fmt::format("{:02}", left.Hours())},
                              {"min", fmt::format("{:02}", left.Minutes())}});
    _resetText->SetEntry(period == PackagePeriod::Daily ? "PackagePopup_Reset" : "PackagePopup_DayReset");
}

float PackagePopup::TabX(PackagePeriod period) const {
    return _tabs.at(IndexOf(period))->LocalPosition().x;
}

}  // namespace ww
