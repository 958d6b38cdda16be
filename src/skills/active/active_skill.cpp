/*
 * Carries a weapon through its levels by handing the matching sheet row to `ApplyRow`, and gives
 * weapons shared helpers for volleys, aiming and swatting bullets. A volley runs as a routine and
 * clears `isRunning` when it is through.
 */
#include "skills/active/active_skill.h"

#include "battle/flow/game_management.h"
#include "enemy_skills/objects/enemy_projectile.h"
#include "engine/core/random.h"

namespace ww::skills {

void ActiveSkill::Describe(Schema& schema) {
    SkillBase::Describe(schema);
    schema.Field("poolSize", _poolSize);
}

void ActiveSkill::StartSkill(Player& targetPlayer, int startLevel) {
    if (VariableSheet().empty()) return;
    startLevel = std::clamp(startLevel, 1, kEvolvedLevel);
    player = &targetPlayer;
    if (skillObjectPool) skillObjectPool->Init(_poolSize);
    if (weaponSkill) targetPlayer.SetTargetSkill(*this);
    // Rows count from 0 and levels from 1, so level 1 takes row 0.
    ApplyRow(Row(startLevel - 1));
    SkillBase::StartSkill(targetPlayer, startLevel);
}

void ActiveSkill::UpgradeSkill() {
    if (IsEvolved() || VariableSheet().empty()) return;
    // `level` is still the old one here, which makes it the index of the next row: going from 3 to
    // 4 reads row 3, the fourth.
    ApplyRow(Row(level));
    SkillBase::UpgradeSkill();
    OnUpgraded();
}

void ActiveSkill::FireVolley(int count, float delay, std::function<void(int)> shoot) {
    StartRoutine(Volley(count, delay, std::move(shoot)));
}

Routine ActiveSkill::Volley(int count, float delay, std::function<void(int)> shoot) {
    for (int shot = 0; shot < count; ++shot) {
        while (Battle().IsPause()) co_await NextFrame();
        shoot(shot);
        co_await Seconds(delay);
    }
    // Reached only after the delay that follows the last shot, or at once when `count` is 0.
    isRunning = false;
}

Vec2 ActiveSkill::AimAt(const Ref<Enemy>& target) const {
    return target ? Normalized(target->HeartPos() - Position()) : player->Direction;
}

Vec2 ActiveSkill::SpotNearHero(float degrees, float nearest, float farthest) const {
    const Vec2 reach{Random::Range(nearest, farthest), Random::Range(nearest, farthest)};
    // The angle is negated because `Direction` counts counter-clockwise. The product is taken per
    // axis, so the spot can lie off the exact heading.
    return player->Position() + Direction(-degrees) * reach;
}

bool ActiveSkill::Swat(Collider& other) {
    const auto bullet = other.Get<enemy_skills::EnemyProjectile>();
    if (!bullet || bullet->IgnoreRemove) return false;
    bullet->ReturnBullet();
    return true;
}

}  // namespace ww::skills
