#pragma once

#include "enemy_skills/skill_rig.h"

namespace ww::enemy_skills {

/// For trying one skill of a shipped carrier by itself.
class BossRig : public SkillRig {
protected:
    /// Brings the carrier, which stands still and whose touch is harmless, with all its skills stopped but the one of
    /// this class. That one has just been started.
    void Meet(int enemyID, std::string_view skillClass) {
        foe = &sandbox.Meet(enemyID);
        foe->spriteCollider->SetTrigger(true);
        foe->enemyMoveSet.front().speedMultiply = 0;
        foe->enemySkills.clear();
        foe->enemyPhaseSkills.clear();
        for (const auto& carried : foe->Self().GetAllInChildren<EnemySkillBase>()) {
            if (ComponentType::Find(skillClass)->matches(*carried))
                skill = carried;
            else
                carried->StopAllRoutines();
        }
        skill->StartSkill(*foe, Hero());
        skill->onUse.Subscribe(skill.Get(), [this] { ++uses; });
    }

    std::string_view Pose() const { return foe->baseEntityAnimator->CurrentState(BodyLayer::kSpecial); }

    void WaitForPose(int number, float seconds = 30) {
        const std::string name = fmt::format("EntitySP {}", number);
        WaitUntil([&] { return Pose() == name; }, name, seconds);
    }

    void Kill() {
        Strike(2 * Sandbox::kSturdy);
        // Its chest would pause the battle.
        Battle().expObjectPool->ReturnAllObject();
    }

    /// Well clear of a boss's body, inside its arena.
    static void StandAside() { Hero().SetPosition(Battle().finalRect().min + 1.f); }

    static void ClearBullets() {
        for (const auto& bullet : All<Projectile>()) bullet->ReturnBullet();
    }
};

}  // namespace ww::enemy_skills
