#include "enemy_skills/objects/enemy_bomb.h"
#include "enemy_skills/shared/attack.h"

namespace ww::enemy_skills {
namespace {

/// Drops a row of bombs along the caster's way.
class Bomber : public Attack {
public:
    void Describe(Schema& schema) override {
        Attack::Describe(schema);
        schema.Field("maxCount", _maxCount);
        schema.Field("shootDelay", _shootDelay);
        schema.Field("explodeTime", _explodeTime);
        schema.Field("size", _size);
        schema.Field("bombObject", _bombObject);
    }

private:
    void StartSkill(Enemy& casterEnemy, Player& targetPlayer) override {
        Attack::StartSkill(casterEnemy, targetPlayer);
        Prefill(_bombObject, 30);
    }

    void SkillFunction() override {
        StartRoutine(Volley(_maxCount, _shootDelay, [this](int) {
            Place<EnemyBomb>(_bombObject, Position()).Init(*this, _size, FinalDamage(), _explodeTime);
        }));
    }

    float _maxCount = 1, _shootDelay = 0, _explodeTime = 0, _size = 1;
    Prefab _bombObject;
};

/// The same, under the name that the strong ones' templates use.
class BossBomber : public Bomber {};

}  // namespace

WW_COMPONENT(Bomber);
WW_COMPONENT(BossBomber);

}  // namespace ww::enemy_skills
