// The equipment skills that act on, or where, the hero has just hit or felled an enemy.
#include "battle/entity/enemy.h"
#include "battle/flow/game_management.h"
#include "battle/item/drops.h"
#include "battle/util/battle_sound.h"
#include "skills/base/player_skill_object.h"
#include "skills/equipment/equipment_skill_base.h"

namespace ww::skills {
namespace {

/// Finishes off the last ordinary enemy that survived a hit.
struct InstantKill : EquipmentSkillBase {
    InstantKill() : EquipmentSkillBase(SkillID::EQ_InstantKill) {}

    /// Only below this percentage of its health; 0 or less for any.
    void SkillFunctionWithVariable(int threshold) override {
        const Ref<Enemy> target = player->lastDamagedEnemy;
        if (!target || !target->isEnable || target->GetEnemyType() >= EnemyType::Elite) return;
        if (threshold > 0 && target->Health / target->FinalHealth() * 100 >= static_cast<float>(threshold)) return;
        target->Damaged({.damage = target->MaxHealth, .damager = player, .delay = 0, .cause = DamageCause::Fatal});
    }
};

/// Leaves a pickup where the last enemy died.
struct DropItem : EquipmentSkillBase {
    DropItem() : EquipmentSkillBase(SkillID::EQ_DropItem) {}

    void SkillFunctionWithVariable(int kind) override {
        Battle().GenerateItemData(Reward(player->lastDeadEnemy, kind));
    }

    static ItemInfo Reward(Vec2 at, int kind) {
        switch (kind) {
            case 1:
                return Drops::Treasure(at);
            case 2:
                return Drops::Heal(at);
            case 3:
                return Drops::Magnet(at);
            case 4:
                return Drops::Exp(at, 5, "Exp3");
            case 5:
                return Drops::Exp(at, 2.5f, "Exp2");
            case 6:
                return Drops::Exp(at, 1, "Exp1");
            default:
                return Drops::Crumb(at);
        }
    }
};

class ExplodeObject : public PlayerSkillObject {
public:
    void Describe(Schema& schema) override {
        PlayerSkillObject::Describe(schema);
        schema.Field("collider", _collider);
    }

    void Init(SkillBase& skill, float radius, float damage) {
        Arm(skill, damage);
        LeaveHero();
        _collider->SetRadius(radius);
        PlayEffectAt("Skill/Bee_Explode", Position(), 0.5f, 1.3f);
    }

private:
    void OnTriggerEnter(Collider& other) override {
        const auto body = other.Get<EntityBase>();
        if (!body) return;
        _vel = Normalized(body->HeartPos() - Position());
        Hit(*body);
    }

    Ref<CircleCollider> _collider;
};

/// A blast on the body whose death or hit fired the line.
struct Explode : EquipmentSkillBase {
    static constexpr float kRadius = 1, kDamageFactor = 1.5f;

    Explode() : EquipmentSkillBase(SkillID::EQ_Explode) {}

    void SkillFunctionWithVariable(int) override {
        if (!damagee) return;
        skillObjectPool->GetObject<ExplodeObject>(damagee->HeartPos())
            .Init(*this, kRadius, player->Damage * kDamageFactor);
    }
};

}  // namespace

WW_COMPONENT(InstantKill);
WW_COMPONENT(DropItem);
WW_COMPONENT(Explode);
WW_COMPONENT(ExplodeObject);

}  // namespace ww::skills
