#pragma once

#include <vector>

#include "data/skill/ability_type.h"
#include "data/skill/skill_id.h"
#include "engine/async/container.h"

namespace ww {

class BackEndTableManager;
class ConsumableModel;
class SignalBus;
class UpgradeModel;

/// The rules of the ability tree. Each header has five tiers, bought from the bottom up, with at most one active option
/// in each. An id's digits are its header (from 3), its tier and its option. Changes stay in the models until `Save`.
class AbilityManager final : public Service {
public:
    static constexpr int kTierCount = 5;

    static AbilityType TypeOf(SkillID id) { return static_cast<AbilityType>(id); }
    static AbilityHeaderType HeaderOf(SkillID id) { return AbilitySetting::GetHeaderType(TypeOf(id)); }
    static int TierOf(SkillID id) { return static_cast<int>(id) / 10 % 10; }
    /// In ability points.
    static int CostOf(int tier) { return tier + 1; }
    /// In ascending order.
    static std::vector<SkillID> Options(AbilityHeaderType header, int tier);

    bool IsActive(SkillID id) const;
    /// No active option of its header lies higher.
    bool IsTop(SkillID id) const { return OpenTier(HeaderOf(id)) <= TierOf(id) + 1; }
    /// The active id of its tier, which may be itself, or -1.
    int FindOtherActiveTier(SkillID id) const;
    /// The tier that can be bought from: `kTierCount` when the header is complete.
    int OpenTier(AbilityHeaderType header) const;
    int ActiveCount(AbilityHeaderType header) const;
    bool CanAfford(int tier) const;
    /// What a reset gives back.
    int SpentPoints() const;

    /// Buys an option; tells the player when the points do not suffice.
    bool Active(SkillID id, int tier);
    /// Gives back an option, if it is active.
    void AbilityCancle(SkillID id, int tier);
    /// Takes the place of its tier's active option, for free.
    void AbilityChange(SkillID id);
    /// Gives back the whole tree.
    void RestoreAbility();
    /// Writes the tree and the points together, if anything changed since the last time.
    void Save();

private:
    std::vector<SkillID> ActiveIds() const;
    void SetActive(SkillID id, bool active);
    void AddPoints(int points);
    void Changed();

    Inject<UpgradeModel> _upgrade;
    Inject<ConsumableModel> _consumable;
    Inject<BackEndTableManager> _tables;
    Inject<SignalBus> _signals;

    bool _needsSave = false;
};

}  // namespace ww
