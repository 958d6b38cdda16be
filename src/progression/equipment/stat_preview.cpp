/*
 * Adds up the attack and health that the hero starts a battle with. Each worn piece feeds one of
 * two running stats, chosen by its part, with a flat value and a percentage, and learnt upgrades
 * then add to the same sums. The percentages are summed before they multiply the base, and
 * rounding to whole numbers happens once, at the end.
 */
#include "progression/equipment/stat_preview.h"

#include <array>
#include <cmath>

#include "backend/models/equipment_model.h"
#include "backend/models/upgrade_model.h"
#include "backend/rules/equipment_manager.h"
#include "data/config/remote_config.h"
#include "data/item/item_util.h"
#include "data/skill/skill_data.h"
#include "engine/text/number_text.h"

namespace ww {
namespace {

constexpr float kBaseAttack = 50, kBaseHealth = 200;
/// An attack this close to the next whole number only missed it by rounding.
constexpr float kRoundUpFrom = 0.99f;

struct Stat {
    float base = 0, bonus = 0;

    // Shares add up and do not compound: a base of 200 with shares of 0.1 and 0.2 gives 200 * 1.3
    // = 260.
    float Total() const { return base * (1 + bonus); }
};

/// The share that a piece's skill lines add to its stat.
float BonusOf(const EquipmentInfo& piece) {
    // A weapon goes by rank alone, and has to leave here because the table below has no row for
    // it.
    if (piece.part == EquipmentParts::Weapon) return piece.itemRank >= ItemRank::Unique1 ? 0.1f : 0;
    if (piece.itemRank < ItemRank::Rare) return 0;

    // From rare and at legend; then the same for the S design.
    using Row = std::array<float, 4>;
    static const OrderedMap<EquipmentParts, Row> bonuses = {{EquipmentParts::Necklace, {0.05f, 0.15f, 0.05f, 0.15f}},
                                                            {EquipmentParts::Gloves, {0.1f, 0.2f, 0.15f, 0.3f}},
                                                            {EquipmentParts::Armor, {0.1f, 0.3f, 0.15f, 0.4f}},
                                                            {EquipmentParts::Belt, {0.05f, 0.2f, 0.1f, 0.3f}},
                                                            {EquipmentParts::Shoes, {0.05f, 0.2f, 0.1f, 0.3f}}};
    // The id picks the pair and the rank the column within it. A legend armor whose id ends in 5
    // reads index 2 + 1, so 0.4; an epic one without that ending reads index 0, so 0.1.
    return bonuses.At(piece.part)[(piece.equipmentId.ends_with('5') ? 2 : 0) + (piece.itemRank == ItemRank::Legend)];
}

// The config array is read by the enum's numeric value, so its order must follow
// `InfinityAbilityType`.
float InfinityGain(const UpgradeModel& upgrades, InfinityAbilityType type) {
    return RemoteConfig::Get().InfinityAbilityLvRiseArr.at(static_cast<size_t>(type)) *
           static_cast<float>(upgrades.InfinityAbilityDic.At(type).Value());
}

// An ability counts in full as soon as its entry is not zero; the entry's value does not scale the
// share.
float AbilityShare(const UpgradeModel& upgrades, AbilityType type) {
    if (!upgrades.abilityDic.ValueOr(type)) return 0;
    return ParseFloat(SkillData::Get().AttributeLocaliztionDic.At(std::to_string(static_cast<int>(type))).At("{0}"));
}

}  // namespace

StatPreview StatPreview::Of(const EquipmentModel& equipment, const UpgradeModel& upgrades,
                            const EquipmentManager& rules) {
    Stat attack{kBaseAttack}, health{kBaseHealth};
    for (const auto& [part, piece] : equipment.EquippedEquipmentDic()) {
        // A slot without an id is empty and must add neither value nor share.
        if (piece->equipmentId.empty()) continue;
        Stat& stat = ItemUtil::IsAttackPart(part) ? attack : health;
        stat.base += static_cast<float>(rules.GetValue(*piece));
        stat.bonus += BonusOf(*piece);
    }
    attack.base += InfinityGain(upgrades, InfinityAbilityType::Damage);
    health.base += InfinityGain(upgrades, InfinityAbilityType::Hp);
    attack.bonus += AbilityShare(upgrades, AbilityType::Damage);
    attack.bonus += AbilityShare(upgrades, AbilityType::DoubleEdgedSword);
    health.bonus += AbilityShare(upgrades, AbilityType::Health);
    // Taken from the same sum, so it offsets the other shares directly: 0.3 gained and 0.1 lost
    // leave 1.2 times the base.
    attack.bonus -= AbilityShare(upgrades, AbilityType::DefenseCurl);

    // An attack of 109.995 has the whole part 109 and a rest of 0.995, so it shows as 110, while
    // 109.98 shows as 109. Health gets no such correction.
    const float whole = std::floor(attack.Total());
    return {ToInt(whole) + (attack.Total() - whole >= kRoundUpFrom), ToInt(health.Total())};
}

}  // namespace ww
