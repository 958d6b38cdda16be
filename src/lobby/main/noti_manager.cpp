/*
 * Dots are found once by slot and then switched from three sides: a timed refresh, signals that
 * name a slot, and the daily counters of the store. All of them end in `Set`, and the dot itself
 * keeps the state that `IsOn` reads back. `PreInit` makes the subscriptions, while the timed
 * refresh runs as long as the component is enabled.
 */
#include "lobby/main/noti_manager.h"

#include <algorithm>

#include "backend/models/daily_model.h"
#include "backend/models/player_model.h"
#include "backend/models/purchase_model.h"
#include "backend/online/back_end_util_manager.h"
#include "data/config/local_config.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "lobby/store/free_offer_face.h"
#include "lobby/store/products.h"

namespace ww {
namespace {

constexpr float kRefreshSeconds = 600;

}  // namespace

WW_COMPONENT(NotificationIcon);
WW_COMPONENT(NotiManager);

void NotificationIcon::Describe(Schema& schema) {
    schema.Required("slot", slot);
    schema.Field("notiIcon", _notiIcon);
}

void NotificationIcon::SetEnable(bool enable) {
    _notiIcon->Self().SetActive(enable);
    IsEnable = enable;
}

void NotiManager::Awake() {
    // Dots that are switched off are inactive, so a search without them would miss slots.
    for (const auto& icon : Self().GetAllInChildren<NotificationIcon>(Search::IncludeInactive))
        _notiDictionary.Add(icon->slot, icon);
}

void NotiManager::OnEnable() {
    StartRoutine(RefreshRoutine());
}

void NotiManager::PreInit() {
    _signals->Subscribe<NotiRefreshSignal>(this, &NotiManager::Refresh);
    _signals->Subscribe<NotiSignal>(this, &NotiManager::OnNotiSignal);
    // A counter that changes updates the store dots at once instead of at the next timed refresh.
    for (Observable<int>* counter : {&_daily->dailyDiaCount, &_daily->dailyAdGachaCount, &_daily->dailyGoldCount})
        counter->Subscribe(this, [this](int) { StoreNotiCheck(); });
}

Routine NotiManager::RefreshRoutine() {
    for (;;) {
        // Refreshing before the wait brings the dots up to date as soon as the component is
        // enabled.
        Refresh();
        co_await Seconds(kRefreshSeconds);
    }
}

void NotiManager::Refresh() {
    const TimeSpan filling = _clock->GetServerUtcTime() - _player->generatorReceivedTime;
    // This dot depends on passing time alone, so the timed refresh is what turns it on once the
    // generator has been filling for longer than the limit.
    Set(NotiType::Generator, filling > TimeSpan::FromHours(LocalConfig::MaxGenerateTime));
    StoreNotiCheck();
    Set(NotiType::Package, HasFreePackage());
}

void NotiManager::OnNotiSignal(const NotiSignal& signal) {
    Set(signal.NotiType, signal.IsSetNoti);
    // Menu sums up two other slots. If Post goes off while Quest is on, Menu stays on. `Set` has
    // to come first, because `IsOn` reads the dots as they stand.
    if (signal.NotiType == NotiType::Post || signal.NotiType == NotiType::Quest)
        Set(NotiType::Menu, IsOn(NotiType::Post) || IsOn(NotiType::Quest));
}

void NotiManager::StoreNotiCheck() {
    const bool dia = _daily->dailyDiaCount.Value() < FreeOfferFace::kDailyLimit;
    // One free gacha a day: a count of 0 lights the dot and 1 puts it out, while the other two
    // offers run up to a shared limit.
    const bool gacha = _daily->dailyAdGachaCount.Value() <= 0;
    const bool gold = _daily->dailyGoldCount.Value() < FreeOfferFace::kDailyLimit;
    Set(NotiType::FreeDia, dia);
    Set(NotiType::FreeGacha, gacha);
    Set(NotiType::FreeGold, gold);
    // The tab's dot goes out when all three offers are used up.
    Set(NotiType::ShopTab, dia || gacha || gold);
}

bool NotiManager::HasFreePackage() const {
    // One period with a free package is enough, and the search stops there.
    return std::ranges::any_of(EnumValues<PackagePeriod>(),
                               [&](PackagePeriod period) { return Products::HasFreePackage(*_purchase, period); });
}

bool NotiManager::IsOn(NotiType slot) const {
    // A slot without a dot counts as off, so it cannot light Menu.
    const Ref<NotificationIcon> icon = _notiDictionary.ValueOr(slot);
    return icon && icon->IsEnable;
}

void NotiManager::Set(NotiType slot, bool on) {
    if (const Ref<NotificationIcon> icon = _notiDictionary.ValueOr(slot)) icon->SetEnable(on);
}

}  // namespace ww
