#include "enemy_skills/objects/mole_rock.h"

#include "battle/util/in_game_util.h"

namespace ww::enemy_skills {

WW_COMPONENT(MoleRock);

void MoleRock::Describe(Schema& schema) {
    Hazard::Describe(schema);
    schema.Field("shadow", _shadow);
}

void MoleRock::Init(EnemySkillBase& caster, const Leap& leap, float damage, ObjectPool& objPool) {
    Arm(caster, damage);
    _objPool = &objPool;
    Self().SetLocalScale({});
    TweenScale(Self(), leap.size, 0.15f * leap.time);
    TweenScale(Self(), 0, 0.2f * leap.time).SetDelay(0.95f * leap.time);

    const Vec2 landing = Position() + leap.dir * leap.range;
    InGameUtil::DOJump(Self(), landing, leap.power, leap.time).OnComplete(this, &MoleRock::ReturnObject);
    // Made after the leap, so that in each frame the shadow is put back on the ground once the rock has moved.
    _shadow->SetLocalPosition({});
    TweenMove(*_shadow, landing - kUp * 0.4f, leap.time);
}

void MoleRock::OnTriggerStay(Collider& other) {
    if (!IsHero(other)) return;
    Hurt({.delay = kContactLockout});
    ReturnObject();
}

}  // namespace ww::enemy_skills
