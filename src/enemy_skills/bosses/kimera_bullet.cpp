/*
 * Fires a volley whose shots are each aimed and rolled on their own, with odds that depend on the
 * caster's health at that moment. A use holds the caster and the cooldown and sets a pose; OnShoot
 * then starts the volley, and the closing pose waits for its end.
 */
#include "enemy_skills/shared/attack.h"
#include "enemy_skills/shared/gun.h"
#include "enemy_skills/shared/volley_settings.h"
#include "engine/core/random.h"

namespace ww::enemy_skills {
namespace {

/// The caster stops and fires at where the hero is heading. Below half health, more and more shots are fast or homing.
class KimeraBullet : public Pattern {
public:
    void Describe(Schema& schema) override {
        Pattern::Describe(schema);
        _volley.Describe(schema);
        schema.Field("shootRandomRange", _shootRandomRange);
        schema.Field("bulletObject", _bulletObject);
        schema.Handler("OnShoot", this, &KimeraBullet::OnShoot);
    }

private:
    void SkillFunction() override {
        HoldCaster();
        stopTimer = true;
        Pose(4);
    }

    void OnShoot() { StartRoutine(ShootRoutine()); }

    Routine ShootRoutine() {
        const auto shoot = [this](int) { Shoot(); };
        co_await Volley(_volley.maxCount, _volley.shootDelay, shoot);
        Pose(5);
    }

    void Shoot() {
        const Vec2 aim = TargetIn(0.5f) - Position() + AimError(_shootRandomRange);
        // This is 1.5 at full health and 1 at half, where no draw can exceed it. At 20% health it
        // is 0.7, so about 30% of shots are fast and 30% homing. The draws are separate, so one
        // shot can be both.
        const float calm = caster->Health / caster->MaxHealth + 0.5f;
        const float haste = Random::Value() > calm ? 2 : Random::Range(0.f, 1.5f);
        const bool homes = Random::Value() > calm;
        Gun(*this, _bulletObject)
            .Fire(aim, {.damage = FinalDamage(),
                        .speed = _volley.shootSpeed + haste,
                        .size = _volley.size,
                        .traceTime = homes ? 75 : Projectile::kStraight});
    }

    VolleySettings _volley;
    float _shootRandomRange = 0;
    Prefab _bulletObject;
};

}  // namespace

WW_COMPONENT(KimeraBullet);

}  // namespace ww::enemy_skills
