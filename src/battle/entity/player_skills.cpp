// How the `Player` comes by his skills and bonuses.
#include "battle/entity/player.h"
#include "battle/flow/game_management.h"
#include "battle/stats/stats_manager.h"
#include "data/config/remote_config.h"
#include "skills/base/skill_base.h"

namespace ww {

// Each rise is a bonus per level, found in the array by the numeric value of the type, so the
// array must reach the highest type the dictionary holds: `at` throws otherwise. An empty array
// grants nothing, regeneration included. With a rise of 2 at level 5 the gain is 10: 10 more
// damage or health, but 0.10 more defense or move speed, which are kept as fractions.
void Player::AddInfAttribute(const UpgradeModel& upgrades) {
    const auto& rises = RemoteConfig::Get().InfinityAbilityLvRiseArr;
    if (rises.empty()) return;
    for (const auto& [type, observed] : upgrades.InfinityAbilityDic) {
        const int level = observed.Value();
        if (level <= 0) continue;
        const float gain = rises.at(static_cast<size_t>(type)) * static_cast<float>(level);
        switch (type) {
            case InfinityAbilityType::Damage:
                Damage += gain;
                break;
            case InfinityAbilityType::Defense:
                SetDefense(Defense() + gain * 0.01f);
                break;
            case InfinityAbilityType::Hp:
                MaxHealth += gain;
                Health += gain;
                break;
            case InfinityAbilityType::MovementSpeed:
                moveSpeedMultiply += gain * 0.01f;
                break;
            case InfinityAbilityType::RestoreHp:
                // The skill takes the bare level; the gain computed above plays no part here.
                Battle().SetSkill(SkillID::OD_Regeneration, level, false);
                break;
            case InfinityAbilityType::GoldenRiceBall:
                additionalHealAmount += gain;
                break;
            default:
                break;
        }
    }
}

// An `AbilityType` is cast straight to a `SkillID`, so both enums must give an ability the same
// number.
void Player::AddAttribute(const UpgradeModel& upgrades) {
    // By id, which settles the order of their hooks whatever order the row was stored in.
    for (const AbilityType type : EnumValues<AbilityType>())
        if (upgrades.abilityDic.ValueOr(type)) Battle().AddSkill(static_cast<SkillID>(type));
}

void Player::AddStageEffect(const std::vector<EffectID>& effects) {
    for (const EffectID id : effects) {
        SkillBase& effect = DataConverter::GenerateEffect(*attributeHolder, id);
        effect.StartSkill(*this, 1);
        stageEffects.emplace_back(&effect);
    }
}

// Folds the multipliers into the base stats. Each is reset to 1 as it is used, so a second call
// changes nothing: damage 100 at 1.5 becomes 150 at 1.
void Player::ConvertBuffToPassive() {
    Damage *= std::exchange(damageGlobalMultiply, 1);
    // Reads `healthMultiply` without resetting it, because the next line still needs it for
    // `Health`.
    MaxHealth *= healthMultiply;
    Health *= std::exchange(healthMultiply, 1);
}

void Player::Carry(SkillBase& skill) {
    skill.Self().SetParent(&Self());
    skill.SetPosition(Position());
}

// A skill already held is upgraded and the `skill` passed in is left unused. Attributes are in
// none of the maps searched, so one chosen again is started and appended again.
void Player::SelectSkill(SkillBase& skill, int skillLevel) {
    const SkillID id = skill.GetSkillID();
    const SkillKind kind = KindOf(id);
    const bool isPick = kind == SkillKind::Active || kind == SkillKind::Passive;
    SkillMap& held = !isPick ? Equipments : skill.IsPassive() ? PassiveSkills : ActiveSkills;
    if (const auto owned = held.ValueOr(id)) return owned->UpgradeSkill();

    Carry(skill);
    if (isPick) {
        Battle().statsManager->InitSlot(skill);
        held.Add(id, &skill);
        // An active that would start evolved starts one short, so that the upgrade that follows is the one that
        // evolves it: only that does what an evolution changes, as the gauge of a weapon that no longer waits.
        skill.StartSkill(*this, kind == SkillKind::Active ? std::min(skillLevel, SkillBase::kTopLevel) : skillLevel);
        // Runs for a new passive as well, so each fresh pick has been started and then upgraded
        // once.
        skill.UpgradeSkill();
        if (Battle().isRecordingMode) skill.specialAttack = true;
        return;
    }
    skill.StartSkill(*this, skillLevel);
    if (kind == SkillKind::Attribute) Attributes.emplace_back(&skill);
    if (kind == SkillKind::Equipment) Equipments.Set(id, &skill);
}

bool Player::HasSkill(SkillID id) const {
    return ActiveSkills.Contains(id) || PassiveSkills.Contains(id) || Equipments.Contains(id);
}

// Only the two pick maps are touched; equipment stays, and the skill object is not destroyed here.
void Player::RemoveSkill(SkillID id) {
    ActiveSkills.Remove(id);
    PassiveSkills.Remove(id);
}

// Actives are tested against the passives held and passives against the actives; actives come
// first in the list.
SkillList Player::UpgradeableSkills() const {
    const SkillList actives = ActiveSkills.Values(), passives = PassiveSkills.Values();
    SkillList upgradeable;
    for (const auto& skill : actives)
        if (skill->CanUpgrade(passives)) upgradeable.push_back(skill);
    for (const auto& skill : passives)
        if (skill->CanUpgrade(actives)) upgradeable.push_back(skill);
    return upgradeable;
}

void Player::SetTargetSkill(SkillBase& weapon) {
    targetSkill = &weapon;
    OnTargetSkill.Invoke(weapon);
}

void Player::SetSkillGauge(float value) {
    // The sprite covers what is still missing: a value of 0.25 leaves it 0.75 wide, and 1 or more
    // hides it.
    skillSprite->SetSize({Clamp01(1 - value), 1});
}

}  // namespace ww
