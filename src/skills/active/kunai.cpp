/*
 * The normal form lists the enemies on screen once, nearest first, and fires a timed volley at
 * them; the evolved form throws one knife per use and has no cooldown. Each knife then flies by
 * its own routine. It goes back either when that routine ends or earlier, when a contact uses up
 * its count of bodies.
 */
#include "skills/active/active_skill.h"
#include "skills/base/player_skill_object.h"

namespace ww::skills {
namespace {

class KunaiBullet : public PlayerSkillObject {
public:
    void Describe(Schema& schema) override {
        PlayerSkillObject::Describe(schema);
        schema.Field("trail", _trail);
    }

    void Init(SkillBase& skill, Vec2 direction, float damage, float speed, float knockback) {
        Arm(skill, damage, direction, speed);
        _vel = direction * knockback;
        // With 2, the count falls to 1, 0 and -1, so the third body stops the knife. With 0, the
        // first one does.
        _ignoreCount = skill.specialAttack ? 2 : 0;
        _anim->SetBool("IsEvo", skill.IsEvolved());
        PlayEffect("Skill/Kunai2", 0.7f);
        Face(direction);
        LeaveHero();
        StartRoutine(MoveCoroutine());
    }

private:
    Routine MoveCoroutine() {
        // The trail stays off for the first 0.1 of the three seconds of flight, and again while
        // the knife fades.
        _trail->emitting = false;
        co_await Fly(0.1f);
        _trail->emitting = true;
        co_await Fly(2.9f);
        _trail->emitting = false;
        FadeAndReturn(0.25f, Ease::InSine);
    }

    void OnTriggerEnter(Collider& other) override {
        // The base handles the contact first, while the knife is still in use; returning it comes
        // last.
        PlayerSkillObject::OnTriggerEnter(other);
        // The count is lowered only for colliders that belong to an entity, so other triggers cost
        // the knife nothing.
        if (other.Get<EntityBase>() && --_ignoreCount < 0) ReturnObject();
    }

    Ref<TrailRenderer> _trail;
    /// How many more bodies it passes through.
    int _ignoreCount = 0;
};

/// The hero's first weapon: a volley of knives, one for each of the nearest enemies, or all for a strong one. Evolved,
/// it throws single knives without a break.
class Kunai : public ActiveSkill {
public:
    Kunai() : ActiveSkill(SkillID::IA_Kunai, SkillID::IP_Cooldown) {}

private:
    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        skillCooldown = row[1];
        _shootDelay = row[2];
        _shootSpeed = row[3];
        _maxCount = row.Count(4);
        _knockback = row[5];
    }

    void OnUpgraded() override {
        // Evolved, the skill doesn't wait for a cooldown, so the gauge is simply set to full.
        useSkillCooldown = !IsEvolved();
        if (IsEvolved()) player->SetSkillGauge(1);
    }

    void SkillFunction() override {
        const EnemyList enemies =
            InGameUtil::GetEntitiesInScreen({.sort = InGameUtil::Sort::Nearest, .from = Position(), .offset = 0.5f});
        // The list is captured by value because later shots run after this method has returned.
        // The priority target is picked once, here, and holds for the whole volley.
        FireVolley(_maxCount, FinalDelay(_shootDelay), [this, enemies, priority = PriorityTarget(enemies)](int shot) {
            // View is checked again for each shot, since an enemy may have moved off since the
            // list was made. With five knives and three enemies in view, shots 0 to 2 get one
            // each, and shots 3 and 4 pass null to `AimAt`.
            const bool hasOwnTarget = shot < std::ssize(enemies) && InView(*enemies[shot]);
            Shoot(priority ? priority : hasOwnTarget ? enemies[shot] : nullptr);
        });
    }

    void EvolutionSkillFunction() override {
        Shoot(InGameUtil::NearestInScreen(Position()));
        isRunning = false;
    }

    void Shoot(const Ref<Enemy>& target) {
        auto& knife = Take<KunaiBullet>(Position());
        knife.Self().SetLocalScale(Vec2(player->rangeMultiply));
        knife.Init(*this, AimAt(target), MainDamage(_damage - 1), _shootSpeed * player->shotSpeedMultiply, _knockback);
    }

    static bool InView(const Enemy& enemy) { return InGameUtil::CheckCameraPos(enemy.Position(), 0.1f); }

    static Ref<Enemy> PriorityTarget(const EnemyList& nearestFirst) {
        // The first match wins, so a nearer elite in view comes before a stronger enemy farther
        // off. Types above `Elite` qualify from anywhere in the list, which reaches beyond the
        // margin of `InView`.
        for (const auto& enemy : nearestFirst) {
            const EnemyType type = enemy->GetEnemyType();
            if (type > EnemyType::Elite || (type == EnemyType::Elite && InView(*enemy))) return enemy;
        }
        return nullptr;
    }

    float _damage = 0, _shootDelay = 0, _shootSpeed = 0, _knockback = 0;
    int _maxCount = 0;
};

}  // namespace

WW_COMPONENT(Kunai);
WW_COMPONENT(KunaiBullet);

}  // namespace ww::skills
