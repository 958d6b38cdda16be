// The skills that leave a patch or a trap on the ground.
#include "enemy_skills/common/barrage.h"
#include "enemy_skills/objects/enemy_barrier.h"
#include "enemy_skills/objects/enemy_trap.h"

namespace ww::enemy_skills {
namespace {

class GroundSkill : public Attack {
public:
    void Describe(Schema& schema) override {
        Attack::Describe(schema);
        schema.Field("range", _range);
        schema.Field("duration", _seconds);
        schema.Field("object", _object);
    }

protected:
    void DropBarrier(Vec2 spot) { Place<EnemyBarrier>(_object, spot).Init(*this, _range, FinalDamage(), _seconds); }

    /// The size and the life of what is left.
    float _range = 1, _seconds = 0;
    Prefab _object;

private:
    void StartSkill(Enemy& casterEnemy, Player& targetPlayer) override {
        Attack::StartSkill(casterEnemy, targetPlayer);
        Prefill(_object, 30);
    }
};

/// Scatters patches around the caster.
class SpreadBarrier : public GroundSkill {
public:
    void Describe(Schema& schema) override {
        GroundSkill::Describe(schema);
        schema.Field("count", _count);
    }

private:
    void SkillFunction() override {
        for (int i = 0; i < _count; ++i) DropBarrier(caster->Position() + Scatter(1.5f, 4.5f));
    }

    int _count = 0;
};

/// One patch at each use, so that a walker leaves a trail.
class Trace : public GroundSkill {
    void SkillFunction() override { DropBarrier(Position()); }
};

/// One trap at each use.
class TraceTrap : public GroundSkill {
public:
    void Describe(Schema& schema) override {
        GroundSkill::Describe(schema);
        schema.Optional("barrage", _barrage);
    }

private:
    void SkillFunction() override {
        Place<EnemyTrap>(_object, Position()).Init(*this, _range, FinalDamage(), _seconds, _barrage);
    }

    Ref<Barrage> _barrage;
};

}  // namespace

WW_COMPONENT(SpreadBarrier);
WW_COMPONENT(Trace);
WW_COMPONENT(TraceTrap);

}  // namespace ww::enemy_skills
