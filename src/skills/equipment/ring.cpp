#include "battle/flow/game_management.h"
#include "battle/util/battle_sound.h"
#include "skills/base/player_skill_object.h"
#include "skills/equipment/equipment_skill_base.h"

namespace ww::skills {
namespace {

struct RingInfo {
    float damage = 0, expandTime = 0;
    /// The diameter.
    float endSize = 0;
    /// The share of a hit that heals the hero.
    float regenerationRate = 0;
    /// It draws together again before it fades.
    bool canMinimize = false;
};

class RingObject : public PlayerSkillObject {
public:
    void Init(SkillBase& skill, const RingInfo& info) {
        Arm(skill, info.damage * skill.player->Damage);
        _info = info;
        _prevHeal = Time::Now();
        _anim->Play("Ring");
        PlayEffect("Skill/PulseBomb", 0.5f, 0.8f);
        StartRoutine(Expand());
    }

private:
    static constexpr float kHealSpacing = 0.5f;

    Routine Expand() {
        Self().SetLocalScale({});
        co_await TweenScale(Self(), _info.endSize, _info.expandTime).SetEase(Ease::Linear);
        if (_info.canMinimize) co_await TweenScale(Self(), 0, _info.expandTime * 0.35f).SetEase(Ease::InSine);
        _anim->Play("Disable");
    }

    void OnTriggerEnter(Collider& other) override {
        const auto body = other.Get<EntityBase>();
        if (!body) return;
        Player& hero = *_skill->player;
        _vel = Normalized(body->Position() - hero.Position());
        const float dealt = Hit(*body);
        if (_info.regenerationRate <= 0 || Time::Now() - _prevHeal < kHealSpacing) return;

        _prevHeal = Time::Now();
        hero.Damaged({.damage = -dealt * _info.regenerationRate,
                      .damager = &hero,
                      .damageID = -static_cast<int>(_skill->GetSkillID())});
    }

    RingInfo _info;
    float _prevHeal = 0;
};

/// Rings that spread from the hero on a timer of their own; a line only brings them into play. From level 2 they heal,
/// and from level 3 they return.
class Ring : public EquipmentSkillBase {
public:
    Ring() : EquipmentSkillBase(SkillID::EQ_Ring) {}

    /// A ring that starts further on starts one level short, and the upgrade that follows gives it what the levels up
    /// to its own give, as upgrades in the battle would have.
    void StartSkill(Player& targetPlayer, int startLevel) override {
        const bool further = startLevel > 1;
        EquipmentSkillBase::StartSkill(targetPlayer, further ? startLevel - 1 : startLevel);
        const SkillRow row = Row();
        _ring = {.damage = row[0], .expandTime = row[1], .endSize = row[4], .canMinimize = Battle().isRecordingMode};
        skillObjectPool->Init(2);
        StartRoutine(SummonRoutine(row[2]));
        if (further) UpgradeSkill();
    }

    void UpgradeSkill() override {
        if (level >= 1) _ring.regenerationRate = Row()[5];
        if (level >= 2) _ring.canMinimize = true;
        ++level;
    }

private:
    Routine SummonRoutine(float period) {
        while (true) {
            co_await Seconds(period);
            skillObjectPool->GetObject<RingObject>(Position()).Init(*this, _ring);
        }
    }

    RingInfo _ring;
};

}  // namespace

WW_COMPONENT(Ring);
WW_COMPONENT(RingObject);

}  // namespace ww::skills
