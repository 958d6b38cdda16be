#include "skills/active/active_skill.h"

#include "battle/flow/game_management.h"

namespace ww::skills {

void ActiveSkill::Describe(Schema& schema) {
    SkillBase::Describe(schema);
    schema.Field("poolSize", _poolSize);
}

void ActiveSkill::StartSkill(Player& targetPlayer, int startLevel) {
    startLevel = std::clamp(startLevel, 1, kEvolvedLevel);
    player = &targetPlayer;
    if (skillObjectPool) skillObjectPool->Init(_poolSize);
    if (weaponSkill) targetPlayer.SetTargetSkill(*this);
    ApplyRow(Row(startLevel - 1));
    SkillBase::StartSkill(targetPlayer, startLevel);
}

void ActiveSkill::UpgradeSkill() {
    if (IsEvolved()) return;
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
    isRunning = false;
}

Vec2 ActiveSkill::AimAt(const Ref<Enemy>& target) const {
    return target ? Normalized(target->HeartPos() - Position()) : player->Direction;
}

}  // namespace ww::skills
