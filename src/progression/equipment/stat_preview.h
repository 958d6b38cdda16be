#pragma once

namespace ww {

class EquipmentManager;
class EquipmentModel;
class UpgradeModel;

/// The hero's attack and health as a battle begins, from what he wears and has learnt.
struct StatPreview {
    static StatPreview Of(const EquipmentModel& equipment, const UpgradeModel& upgrades, const EquipmentManager& rules);

    int attack = 0;
    int health = 0;

    bool operator==(const StatPreview&) const = default;
};

}  // namespace ww
