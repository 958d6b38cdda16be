// Two short pulses round the hero: one slows, the other pushes.
#include "battle/util/battle_sound.h"
#include "skills/aliment/aliments.h"
#include "skills/equipment/equipment_skill_base.h"

namespace ww::skills {
namespace {

/// Switches its trigger on for a moment, and then drops all firings for a while.
class Pulse : public FiredByUpgrade {
public:
    using FiredByUpgrade::FiredByUpgrade;

    void Describe(Schema& schema) override {
        FiredByUpgrade::Describe(schema);
        schema.Field("collider", _collider);
        schema.Field("animator", _anim);
    }

    // Both pulses share this gate and choose only what `Touch` does. A firing at second 10 opens
    // the collider until 10.4 and locks until 15: one at 12 is dropped and does not extend the
    // lock, one at exactly 15 passes. The argument is not used.
    void SkillFunctionWithVariable(int) final {
        if (Time::Now() < _lockedUntil) return;
        _lockedUntil = Time::Now() + kLockSeconds;
        _anim->Restart("Pulse");
        PlayEffect("Skill/Shield", 0.7f, 1.2f);
        _collider->SetEnabled(true);
        CallAfter(this, Seconds(kPulseSeconds), [this] { _collider->SetEnabled(false); });
    }

private:
    // The lock has to outlast the pulse, or the switch-off left from one pulse would cut the next
    // one short.
    static constexpr float kPulseSeconds = 0.4f, kLockSeconds = 5;

    virtual void Touch(EntityBase& body) = 0;

    void OnTriggerEnter(Collider& other) final {
        if (const auto body = other.Get<EntityBase>()) Touch(*body);
    }

    Ref<Collider> _collider;
    Ref<Animator> _anim;
    float _lockedUntil = 0;
};

struct SlowNearby : Pulse {
    static constexpr float kMarkSeconds = 0.3f;

    SlowNearby() : Pulse(SkillID::EQ_SlowNearby) {}

    void StartSkill(Player& targetPlayer, int startLevel) override {
        Pulse::StartSkill(targetPlayer, startLevel);
        if (!skillObjectPool->IsInit()) skillObjectPool->Init(20);
    }

    void Touch(EntityBase& body) override {
        AlimentBase::AddAliment<Slow>(body, -1, Row()[2], Row()[0]);
        Object& mark = skillObjectPool->GetObject(body.Position());
        mark.SetParent(&body.Self());
        // The callback captures the pool and not the skill, and checks it first, since the pool
        // may be gone when the 0.3 seconds are over.
        CallAfter(&mark, Seconds(kMarkSeconds), [pool = skillObjectPool, &mark] {
            if (pool) pool->ReturnObject(mark);
        });
    }
};

struct Push : Pulse {
    Push() : Pulse(SkillID::EQ_Push) {}

    void Touch(EntityBase& body) override {
        // The direction runs from the pulse to the body and has length 1, so distance does not add
        // to it: a body 3 right and 4 up is pushed along (0.6, 0.8).
        Strike(body, {.damage = 1,
                      .knockBack = Normalized(body.Position() - Position()),
                      .delay = FinalCooldown(),
                      .knockBackPower = Row()[1]});
    }
};

}  // namespace

WW_COMPONENT(SlowNearby);
WW_COMPONENT(Push);

}  // namespace ww::skills
