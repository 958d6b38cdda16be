#include "enemy_skills/shared/attack.h"
#include "enemy_skills/shared/gun.h"
#include "enemy_skills/shared/volley_settings.h"

namespace ww::enemy_skills {
namespace {

/// Fans of three, the first straight down and each turned a little further, while the caster walks on.
class ThreeEyedSkill : public Pattern {
public:
    void Describe(Schema& schema) override {
        Pattern::Describe(schema);
        _volley.Describe(schema);
        schema.Field("bulletObject", _bulletObject);
        schema.Field("shootAngle", _shootAngle);
        schema.Field("addAngle", _addAngle);
        schema.Handler("OnShoot", this, &ThreeEyedSkill::OnShoot);
    }

private:
    void SkillFunction() override {
        stopTimer = true;
        Pose(kWindUpPose);
    }

    void OnShoot() { StartRoutine(ShootRoutine()); }

    Routine ShootRoutine() {
        const auto fan = [this](int index) {
            Shoot(180 + _addAngle * static_cast<float>(index));
            Pose(kAttackPose);
        };
        co_await Volley(_volley.maxCount, _volley.shootDelay, fan);
        co_await Recover();
    }

    void Shoot(float centre) {
        if (_shootAngle <= 0) return;
        const Shot shot{.damage = FinalDamage(), .speed = _volley.shootSpeed, .size = _volley.size};
        Gun(*this, _bulletObject).Fan(3, centre - _shootAngle, _shootAngle, shot);
    }

    VolleySettings _volley;
    Prefab _bulletObject;
    /// Degrees between the shots of a fan, and from one fan to the next.
    float _shootAngle = 0, _addAngle = 0;
};

}  // namespace

WW_COMPONENT(ThreeEyedSkill);

}  // namespace ww::enemy_skills
