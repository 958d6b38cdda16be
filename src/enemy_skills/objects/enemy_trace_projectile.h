#pragma once

#include "enemy_skills/base/enemy_skill_base.h"

namespace ww::enemy_skills {

/// A simpler bullet than `EnemyProjectile`, which sets out straight and then homes until it expires.
class EnemyTraceProjectile : public Component {
public:
    void Describe(Schema& schema) override;

    void Init(EnemySkillBase& caster, Vec2 dir, float damage, float speed, int bounce, bool ignoreRemove);
    /// Goes back to its pool at once.
    void ReturnBullet() { _caster->ReturnObject(Self()); }
    /// Fades over `time`, and then returns.
    void RemoveBullet(float time);
    bool IsBoss() const { return _caster->caster->IsBoss(); }

    bool IgnoreRemove = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

    Routine MoveCoroutine();

    Ref<SpriteRenderer> _sprite;
    Ref<Rigidbody> _rigidbody;
    Ref<EnemySkillBase> _caster;
    Vec2 _dir{};
    float _damage = 0, _speed = 0;
    int _bounceCount = 0;
};

}  // namespace ww::enemy_skills
