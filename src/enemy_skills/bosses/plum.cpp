#include "battle/util/battle_sound.h"
#include "enemy_skills/shared/attack.h"
#include "enemy_skills/shared/gun.h"

namespace ww::enemy_skills {
namespace {

/// Twice it darts at the hero in a whirl of spikes; the third time it lets go of spikes that bounce about the arena.
class Plum : public StartOnceAttack {
public:
    void Describe(Schema& schema) override {
        StartOnceAttack::Describe(schema);
        schema.Field("bulletObject", _bulletObject);
        schema.Field("easyMode", _easyMode);
    }

private:
    void OnStarted() override { skillObjectPool->Init(30); }

    void SkillFunction() override { StartRoutine(++_skillCount % 3 == 0 ? DoubleRing() : DashSweep()); }

    Routine DashSweep() {
        const Shot spike{.damage = FinalDamage(), .speed = 12.5f, .size = 2.5f, .type = BulletType::Spike};
        PlayEffectAt("Skill/Bee_Init", Position(), 1, 0.6f);
        caster->SetOnceVelocity(Normalized(ToTarget()) * 12.5f);
        for (float angle = -180; angle < 180; angle += 36) {
            caster->SetOnceVelocity(caster->OnceVelocity() * 0.9f);
            Gun(*this, _bulletObject).Fire(Direction(angle), spike);
            co_await Seconds(0.05f);
        }
    }

    Routine DoubleRing() {
        const Shot spike{.damage = FinalDamage(),
                         .speed = 9,
                         .size = 2,
                         .bounce = _easyMode ? 1 : 7,
                         .type = BulletType::Spike,
                         .remain = _easyMode ? 5.f : 15.f};
        for (float ring = 0; ring < 2; ++ring) {
            Gun(*this, *skillObjectPool).Ring(_easyMode ? 4 : 6, -180 + 15 * ring, spike);
            co_await Seconds(0.35f);
        }
    }

    /// Of the sweep; the rings come from the skill's own pool.
    Prefab _bulletObject;
    bool _easyMode = false;
    int _skillCount = 0;
};

}  // namespace

WW_COMPONENT(Plum);

}  // namespace ww::enemy_skills
