/*
 * Once a second while enabled, this turns the server time that has passed since a stored moment
 * into energy points, then redraws the countdown. That moment carries the progress: a refill moves
 * it forward by the time paid for, and falling from the cap restarts it. Changed columns are
 * queued for a later write. Refilling comes before drawing, so the countdown already reflects the
 * points just granted.
 */
#include "lobby/main/energy_clock.h"

#include <algorithm>
#include <cmath>

#include "backend/models/consumable_model.h"
#include "backend/models/player_model.h"
#include "backend/models/purchase_model.h"
#include "backend/models/upgrade_model.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/tables/back_end_table_manager.h"
#include "battle/util/clock_text.h"
#include "data/config/names.h"
#include "data/config/remote_config.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"

namespace ww {
namespace {

/// Nothing is granted sooner than this after the stored time, however short the interval.
constexpr int kThresholdSeconds = 900;
/// Seconds of the interval for each percent that Development has not taken off.
constexpr float kFactor = 9, kPlatinumFactor = 6;

}  // namespace

WW_COMPONENT(EnergyClock);

void EnergyClock::Describe(Schema& schema) {
    schema.Field("energyText", _energyText);
    schema.Field("energyObject", _energyObject);
}

void EnergyClock::Awake() {
    _consumable->energy.Subscribe(this, [this](int energy) { OnEnergyChanged(energy); });
}

void EnergyClock::OnEnable() {
    StartRoutine(Run());
}

Routine EnergyClock::Run() {
    for (;;) {
        const DateTime now = _clock->GetServerUtcTime();
        Refill(now);
        ShowWait(now);
        co_await Seconds(1);
    }
}

void EnergyClock::Refill(DateTime now) {
    const double elapsed = (now - _player->energyUpdateTime).TotalSeconds();
    const int energy = _consumable->energy.Value();
    if (elapsed < kThresholdSeconds || energy >= kCap) return;

    const int interval = Interval(now);
    // Limiting the value as a double before the cast keeps a very long absence from overflowing
    // the int. With an interval of 720, 900 elapsed seconds make 1.25, so 1 point.
    const int gained = static_cast<int>(std::min<double>(elapsed / interval, kCap - energy));
    // Below the cap the remainder counts on: 900 elapsed seconds less 720 paid for leave 180. At
    // the cap it is dropped.
    _player->energyUpdateTime = energy + gained == kCap ? now : _player->energyUpdateTime.AddSeconds(gained * interval);
    _consumable->energy = energy + gained;
    _tables->QueueColumns(TableNames::player, {PlayerParam::energyUpdateTime});
    _tables->QueueColumns(TableNames::consumable, {ConsumableParam::energy});
}

void EnergyClock::ShowWait(DateTime now) {
    const double elapsed = std::trunc((now - _player->energyUpdateTime).TotalSeconds());
    // Counts down to the threshold, not the interval: with 180 seconds carried over it shows 720.
    _energyText->SetText(ClockText(ToInt(std::max(kThresholdSeconds - elapsed, 0.0))));
    _energyObject->SetActive(_consumable->energy.Value() < kCap);
}

void EnergyClock::OnEnergyChanged(int energy) {
    const bool isFull = energy >= kCap;
    // The exchange records the new state even when the method returns here; just a drop from full
    // to below the cap goes on.
    if (!std::exchange(_wasFull, isFull) || isFull) return;
    // Time spent at the cap earns nothing.
    _player->energyUpdateTime = _clock->GetServerUtcTime();
    _tables->QueueColumns(TableNames::player, {PlayerParam::energyUpdateTime});
}

int EnergyClock::Interval(DateTime now) const {
    constexpr auto kAbility = InfinityAbilityType::Development;
    const float rise = RemoteConfig::Get().InfinityAbilityLvRiseArr.at(static_cast<size_t>(kAbility));
    const float bonus = rise * static_cast<float>(_upgrade->InfinityAbilityDic.At(kAbility).Value());
    const float factor = _purchase->IsActive(now, PassEnum::Platinum) ? kPlatinumFactor : kFactor;
    // A bonus of 20 gives 9 * 80 = 720 seconds, or 6 * 80 = 480 with the platinum pass. The lower
    // bound keeps `Refill` from dividing by zero; the upper one ensures that reaching the
    // threshold yields at least one point.
    return std::clamp(ToInt(factor * (100 - bonus)), 1, kThresholdSeconds);
}

}  // namespace ww
