/*
 * Keeps the ability tree and the ability points in step across two models. Changes go through
 * `SetActive`, with `AddPoints` where points move, and end in `Changed`, which marks them as
 * unsaved and tells the listeners. `Save` later writes both models in one transaction. Nothing is
 * cached: answers such as `OpenTier` and `SpentPoints` are worked out from the active ids.
 */
#include "progression/abilities/ability_manager.h"

#include <algorithm>
#include <utility>

#include "backend/models/consumable_model.h"
#include "backend/models/upgrade_model.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/config/names.h"
#include "engine/async/signal_bus.h"

namespace ww {

std::vector<SkillID> AbilityManager::Options(AbilityHeaderType header, int tier) {
    std::vector<SkillID> ids;
    for (const AbilityType type : EnumValues<AbilityType>())
        if (const auto id = static_cast<SkillID>(type); HeaderOf(id) == header && TierOf(id) == tier) ids.push_back(id);
    return ids;
}

bool AbilityManager::IsActive(SkillID id) const {
    return _upgrade->abilityDic.ValueOr(TypeOf(id));
}

int AbilityManager::FindOtherActiveTier(SkillID id) const {
    for (const SkillID option : Options(HeaderOf(id), TierOf(id)))
        if (IsActive(option)) return static_cast<int>(option);
    return -1;
}

int AbilityManager::OpenTier(AbilityHeaderType header) const {
    int open = 0;
    // One above the highest active tier: 0 with none active, 2 with tiers 0 and 1, 5 with tier 4.
    // Gaps are not looked for, so this relies on tiers being filled from the bottom.
    for (const SkillID id : ActiveIds())
        if (HeaderOf(id) == header) open = std::max(open, TierOf(id) + 1);
    return open;
}

int AbilityManager::ActiveCount(AbilityHeaderType header) const {
    return static_cast<int>(std::ranges::count(ActiveIds(), header, &HeaderOf));
}

bool AbilityManager::CanAfford(int tier) const {
    return _consumable->abilityPoint.Value() >= CostOf(tier);
}

int AbilityManager::SpentPoints() const {
    int points = 0;
    // Tiers 0, 1 and 2 add up to 1 + 2 + 3 = 6.
    for (const SkillID id : ActiveIds()) points += CostOf(TierOf(id));
    return points;
}

// The caller passes the id's own tier and makes sure that it is the open one; the checks here
// cover the points and the id itself.
bool AbilityManager::Active(SkillID id, int tier) {
    if (!CanAfford(tier)) {
        _signals->Fire(SystemSignal{"system_NotEnoughSP"});
        return false;
    }
    if (IsActive(id)) return false;
    AddPoints(-CostOf(tier));
    SetActive(id, true);
    Changed();
    _signals->Fire(AbilityActiveSignal{id});
    return true;
}

void AbilityManager::AbilityCancle(SkillID id, int tier) {
    // Keeps a second call from paying the points back again.
    if (!IsActive(id)) return;
    SetActive(id, false);
    AddPoints(CostOf(tier));
    Changed();
}

void AbilityManager::AbilityChange(SkillID id) {
    const int current = FindOtherActiveTier(id);
    if (current < 0) return;
    // Off before on: if `id` is itself the active one, it stays active, while the reverse order
    // would switch it off. Both options share a tier and so a cost, hence no points move.
    SetActive(static_cast<SkillID>(current), false);
    SetActive(id, true);
    Changed();
}

void AbilityManager::RestoreAbility() {
    // Must come first, since the sum counts the ids that are still active.
    AddPoints(SpentPoints());
    // `ActiveIds` returns its own list, so the loop can change the dictionary it was read from.
    for (const SkillID id : ActiveIds()) SetActive(id, false);
    Changed();
}

void AbilityManager::Save() {
    // Clears the flag while testing it, so saving again without a change writes nothing.
    if (!std::exchange(_needsSave, false)) return;
    _tables->AddTransactionUpdate(TableNames::upgrade, _upgrade->GetParam());
    _tables->QueueColumns(TableNames::consumable, {ConsumableParam::abilityPoint});
    _tables->RunTransactionWrite();
}

std::vector<SkillID> AbilityManager::ActiveIds() const {
    std::vector<SkillID> ids;
    for (const auto& [type, active] : _upgrade->abilityDic)
        if (active) ids.push_back(static_cast<SkillID>(type));
    return ids;
}

void AbilityManager::SetActive(SkillID id, bool active) {
    _upgrade->abilityDic.Set(TypeOf(id), active);
}

void AbilityManager::AddPoints(int points) {
    _consumable->abilityPoint = _consumable->abilityPoint.Value() + points;
}

void AbilityManager::Changed() {
    _needsSave = true;
    _signals->Fire<AbilityUpdateSignal>();
}

}  // namespace ww
