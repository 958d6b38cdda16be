// Fields that lie on the ground for a while, and hurt or slow whatever stands in them.
#include "battle/flow/game_management.h"
#include "skills/aliment/aliments.h"
#include "skills/base/player_skill_object.h"
#include "skills/equipment/equipment_skill_base.h"

namespace ww::skills {
namespace {

struct FieldInfo {
    float range = 0, damage = 0, duration = 0;
    /// The time between two hits on a body, and the length of the slow.
    float damageDelay = 0;
    bool canDamage = false, addSlow = false, canExplode = false;
    bool isEvo = false;
};

/// Goes on acting through its last clip, which is where a bursting field gets its blast from.
class EffectFieldObject : public PlayerSkillObject {
public:
    void Init(SkillBase& skill, const FieldInfo& info) {
        Arm(skill, info.damage);
        LeaveHero();
        _info = info;
        _delay = info.damageDelay;
        Self().SetLocalScale(Vec2(2 * info.range));
        _anim->SetBool("IsEvo", info.isEvo);
        _anim->SetBool("Hurts", info.canDamage);
        StartRoutine(RemainCoroutine());
    }

    void Describe(Schema& schema) override {
        PlayerSkillObject::Describe(schema);
        schema.Handler("OnAnimEnd", this, &EffectFieldObject::ReturnObject);
    }

private:
    Routine RemainCoroutine() {
        co_await Seconds(_info.duration);
        _anim->SetTrigger(_info.canExplode ? "Explode" : "Disable");
    }

    void OnTriggerStay(Collider& other) override {
        const auto body = other.Get<EntityBase>();
        if (!body) return;
        if (_info.canDamage) Hit(*body);
        if (_info.addSlow) AlimentBase::AddAliment<Slow>(*body, -1, _info.damageDelay, 1);
    }

    FieldInfo _info;
};

class FieldSkill : public EquipmentSkillBase {
public:
    using EquipmentSkillBase::EquipmentSkillBase;

    void StartSkill(Player& targetPlayer, int startLevel) final {
        EquipmentSkillBase::StartSkill(targetPlayer, startLevel);
        ReadRow(Row());
        UpgradeSkill();
        skillObjectPool->Init(100);
    }

protected:
    virtual void ReadRow(const SkillRow& row) = 0;

    /// Applies the hero's damage, range and duration to the field.
    void Summon(Vec2 position, FieldInfo field) {
        field.damage *= player->Damage;
        field.range *= player->rangeMultiply;
        field.duration *= player->durationMultiply;
        skillObjectPool->GetObject<EffectFieldObject>(position).Init(*this, field);
    }

    /// From now on all of the hero's hits gain this share against slowed bodies.
    void PunishSlowed(float bonus) {
        player->OnEntityAttacked.Subscribe(this, [bonus](EntityBase&, EntityBase& body, float amount, DamageCause) {
            return body.Aliments.Contains(AlimentID::Slow) ? amount * (1 + bonus) : amount;
        });
    }

    FieldInfo _field;
};

/// A line's argument picks a variant, whose flags stay for later firings. The level picks one bonus, which every
/// upgrade grants again.
class EffectField : public FieldSkill {
public:
    EffectField() : FieldSkill(SkillID::EQ_EffectField) {}

    void UpgradeSkill() override {
        const SkillRow row = Row();
        switch (level) {
            case kWider:
                _field.range *= 1 + row[5];
                break;
            case kLonger:
                _field.duration *= 1 + row[6];
                break;
            case kStronger:
                _field.damage *= 1 + row[7];
                break;
            case kPunishing:
                PunishSlowed(row[7]);
                break;
            case kHurtAndSlow:
                _overrideDamage = true;
                [[fallthrough]];
            case kBursting:
            case kHurtAtHeroThenRest:
            case kSlow:
                SetFlags(level);
                break;
        }
    }

    void SkillFunctionWithVariable(int variant) override {
        if (Time::Now() < _lockedUntil) return;
        SetFlags(variant);
        if (variant == kHurtAtHeroThenRest || variant == kHurtAtKillThenRest) _lockedUntil = Time::Now() + kRestSeconds;

        FieldInfo field = _field;
        field.addSlow |= _overrideAddSlow;
        field.canDamage |= _overrideDamage;
        Summon(variant == kHurtAtKill || variant == kHurtAtKillThenRest ? player->lastDeadEnemy : Position(), field);
    }

private:
    /// The sheet's numbers for variants and bonuses.
    enum Code {
        kWider = 2,
        kBursting = 3,
        kLonger = 4,
        kStronger = 5,
        kHurtAndSlow = 6,
        kPunishing = 7,
        kHurtAtHeroThenRest = 101,
        kHurtAtKillThenRest = 102,
        kHurtAtHero = 103,
        kHurtAtKill = 104,
        kSlow = 201,
    };
    static constexpr float kRestSeconds = 5;

    void ReadRow(const SkillRow& row) override {
        _field = {.range = row[1], .damage = row[0], .duration = row[3], .damageDelay = row[2]};
    }

    void SetFlags(int code) {
        if (code == kBursting) _field.canExplode = true;
        if (code == kHurtAndSlow) _field.addSlow = _field.canDamage = _overrideAddSlow = true;
        if (code == kSlow || (code >= kHurtAtHeroThenRest && code <= kHurtAtKill)) {
            _field.addSlow = code == kSlow;
            _field.canDamage = code != kSlow;
        }
    }

    /// These hold whatever the later variants say.
    bool _overrideAddSlow = false, _overrideDamage = false;
    float _lockedUntil = 0;
};

/// A wide, slowing field at the hero. Merely holding the skill makes him hit slowed enemies harder.
class EffectFieldForS : public FieldSkill {
public:
    EffectFieldForS() : FieldSkill(SkillID::EQ_EffectFieldForS) {}

    void UpgradeSkill() override {
        FieldSkill::UpgradeSkill();
        if (!std::exchange(_isAdded, true)) PunishSlowed(0.25f);
    }

    void SkillFunctionWithVariable(int) override {
        if (std::exchange(isRunning, true)) return;
        StartRoutine(CooldownRoutine());
        FieldInfo field = _field;
        field.damageDelay *= player->durationMultiply;
        Summon(Position(), field);
    }

private:
    void ReadRow(const SkillRow& row) override {
        _field = {.range = row[0], .duration = row[1], .damageDelay = row[3], .addSlow = true, .isEvo = true};
        skillCooldown = row[2];
    }

    Routine CooldownRoutine() {
        co_await Seconds(skillCooldown);
        isRunning = false;
    }

    bool _isAdded = false;
};

}  // namespace

WW_COMPONENT(EffectField);
WW_COMPONENT(EffectFieldForS);
WW_COMPONENT(EffectFieldObject);

}  // namespace ww::skills
