/*
 * Fires volleys of fans at the hero. Each fan takes its aim anew, so a volley follows him as he
 * moves. The shots spread from the aim outward, and the caster's rank decides their type, how long
 * they remain and whether the skill may fire at all from where it stands.
 */
#include "enemy_skills/shared/attack.h"
#include "enemy_skills/shared/gun.h"
#include "enemy_skills/shared/volley_settings.h"

namespace ww::enemy_skills {
namespace {

/// Fans of bullets, aimed at the hero. Those of a boss are spikes that cannot be swatted.
class Bullet : public Attack {
public:
    void Describe(Schema& schema) override {
        Attack::Describe(schema);
        _volley.Describe(schema);
        schema.Field("traceTime", _traceTime);
        schema.Field("rotateDegree", _rotateDegree);
        schema.Field("bounceCount", _bounceCount);
        schema.Field("useCustomBulletDuration", _useCustomBulletDuration);
        schema.Field("bulletDuration", _bulletDuration);
        schema.Field("wayCount", _wayCount);
        schema.Field("wayDegree", _wayDegree);
        schema.Field("bulletObject", _bulletObject);
    }

private:
    static constexpr float kLife = 1.75f, kBossLife = 10;

    void Awake() override {
        // A count left at zero means one shot straight along the aim, so the step between shots is
        // cleared too.
        if (_wayCount != 0) return;
        _wayCount = 1;
        _wayDegree = 0;
    }

    void StartSkill(Enemy& casterEnemy, Player& targetPlayer) override {
        Attack::StartSkill(casterEnemy, targetPlayer);
        Prefill(_bulletObject, 50);
    }

    void SkillFunction() override {
        // Types above `Special` skip the camera check. It is made once for each use, so a volley
        // that has begun is not cut short by it.
        if (caster->GetEnemyType() > EnemyType::Special || InGameUtil::CheckCameraPos(Position(), 0.05f))
            StartRoutine(Volley(_volley.maxCount, _volley.shootDelay, [this](int) { Shoot(); }));
    }

    void Shoot() {
        const bool boss = caster->IsBoss();
        const Shot shot{.damage = FinalDamage(),
                        .speed = _volley.shootSpeed,
                        .size = _volley.size,
                        .bounce = _bounceCount,
                        .traceTime = _traceTime,
                        .ignoreRemove = boss,
                        .type = boss ? BulletType::Spike : BulletType::Small,
                        .remain = _useCustomBulletDuration ? _bulletDuration
                                  : boss                   ? kBossLife
                                                           : kLife};
        // Outward from the aim, to either side in turn. An even fan leaves the middle free.
        for (int i = 0; i < _wayCount; ++i) {
            // With a step of 10 and no `_rotateDegree`, five shots have ranks 0, 1, 1, 2, 2 and go
            // to 0, -10, 10, -20, 20. Four have ranks 1, 1, 2, 2 and go to 10, -10, 20, -20.
            const int rank = (i + 2 - _wayCount % 2) / 2;
            // `_rotateDegree` is added before the side is chosen, so it moves both sides away from
            // the aim.
            const float angle = _rotateDegree + _wayDegree * static_cast<float>(rank);
            Gun(*this, _bulletObject).Fire(Rotated(ToTarget(), i % 2 == 0 ? angle : -angle), shot);
        }
    }

    VolleySettings _volley;
    float _traceTime = Projectile::kStraight;
    float _rotateDegree = 0, _wayDegree = 0;
    int _wayCount = 0, _bounceCount = 0;
    // When set, `_bulletDuration` replaces the boss's longer life as well as the common one.
    bool _useCustomBulletDuration = false;
    float _bulletDuration = kLife;
    Prefab _bulletObject;
};

}  // namespace

WW_COMPONENT(Bullet);

}  // namespace ww::enemy_skills
