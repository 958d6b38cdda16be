#pragma once

#include <fstream>

#include "battle/wave/wave_manager.h"
#include "enemy_skills/objects/enemy_projectile.h"
#include "support/battle_test.h"

namespace ww::enemy_skills {

/// An empty battle with one standing enemy, whose skill the test writes. The hero is at the origin and cannot die.
class SkillRig : public SandboxTest {
protected:
    static constexpr Vec2 kSpot{0, 6};
    static constexpr float kCasterDamage = 10, kCasterHealth = 1000;

    SkillRig() {
        Assets::AddRoot(_assets.Path());
        Hero().MaxHealth = Hero().Health = Sandbox::kSturdy;
    }

    /// `parts` go into the plain body; the one with the id "skill" is its whole rotation. It has just been started.
    void Arm(std::string_view parts, EnemyType type = EnemyType::Special,
             std::string_view lists = R"(<enemySkills><item skill="#skill"/></enemySkills>)") {
        const std::string name = fmt::format("rig{}", _records.size());
        std::filesystem::create_directories(_assets.Path() / "templates");
        std::ofstream(_assets.Path() / "templates" / (name + ".xml"))
            << fmt::format(R"(<use template="enemies/body:Enemy" clips="enemy_skills/carriers:Walker">
                                <Enemy>{}</Enemy>{}
                              </use>)",
                           lists, parts);

        EnemyData& data = _records.emplace_back();
        data.enemySprite = EnemyTable::Of(StageType::Default).Get(1000).enemySprite;
        data.enemyType = type;
        _pool = &ObjectPool::Create("Rig", Battle().Self(), Prefab(name));
        Bring();
    }

    /// Kills the enemy, and brings the same body back for a new life.
    void Respawn() {
        Strike(2 * Sandbox::kSturdy);
        WaitUntil([&] { return !foe->IsLive(); }, "it to go back to its pool");
        Bring();
    }

    /// Takes the enemy and all it has shot off the field, for the next case of a table.
    void Clear() {
        foe->Self().SetActive(false);
        for (const auto& bullet : All<Projectile>()) bullet->ReturnBullet();
        Wait(0.3f);
    }

    void WaitForUse() {
        WaitUntil([&, before = uses] { return uses > before; }, "a use", 20);
    }

    float Strike(float damage) {
        return foe->Damaged({.damage = damage, .damager = Battle().player, .damageID = DamageInfo::kUnblockableID});
    }

    static float HealthLost() { return Hero().MaxHealth - Hero().Health; }

    /// Those on the field, oldest first.
    template <class T>
    static std::vector<Ref<T>> All() {
        return Battle().Self().GetAllInChildren<T>();
    }

    /// Of the bullets in the air, in degrees counter-clockwise from `zero`.
    static std::vector<float> Headings(float zero = 0) {
        std::vector<float> headings;
        for (const auto& bullet : All<EnemyProjectile>()) headings.push_back(Heading(Rotated(bullet->Dir, -zero)));
        return headings;
    }

    static ObjectPool& PoolOf(std::string_view prefab) { return ObjectMgr::Instance().GetPool(Prefab(prefab)); }

    Ref<Enemy> foe;
    Ref<EnemySkillBase> skill;
    int uses = 0;

private:
    void Bring() {
        foe = &Battle().waveManager->SummonAt(*_pool, kSpot, _records.back(),
                                              {.health = kCasterHealth, .damage = kCasterDamage});
        skill = foe->Self().GetInChildren<EnemySkillBase>();
        uses = 0;
        skill->onUse.Subscribe(skill.Get(), [this] { ++uses; });
        WaitUntil([&] { return foe->IsSpawned(); }, "it to appear");
    }

    TempFolder _assets;
    std::deque<EnemyData> _records;
    Ref<ObjectPool> _pool;
};

MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "which is " << arg.x << " " << arg.y;
    return Distance(arg, point) <= tolerance;
}

}  // namespace ww::enemy_skills
