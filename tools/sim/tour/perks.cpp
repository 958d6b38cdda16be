// What attributes, equipment and stage effects show in battle.
#include "driver/sandbox.h"
#include "sim/tour.h"

namespace ww::sim {
namespace {

// A small camera size brings the effects around the hero nearer.
constexpr float kCloseUp = 5;

// Describes a skill that works without an event to set it off. Callers that need another trigger
// or a limited count change the copy they get, as the blast does.
EquipmentSkillData Passive(SkillID skill, int argument = 1) {
    return {.trigger = EquipmentTriggerID::Passive,
            .executeRate = -1,
            .executeCount = -1,
            .targetFunction = skill,
            .functionVariable = argument};
}

}  // namespace

WW_TOUR(Attributes) {
    using enum SkillID;
    Sandbox sandbox(tour);
    sandbox.SpawnCrowd(8, {.health = Sandbox::kSturdy}, 2.2f);
    Battle().camera->size = kCloseUp;
    for (const SkillID id : {AO3_Rage, AO5_DrainShield, AO5_GameSpeedUp, AD3_Shield, AD5_TankerV2, AD5_ShieldV2,
                             AD5_MissProjectile, AU3_IgnoreDamage, AO5_RageV2, AU5_SpeedBall}) {
        // One attribute at a time: it is given, its start animation is played from here so that
        // the settle time counts from a known moment, and it is destroyed after the picture so
        // that it does not show in the next.
        SkillBase& skill = sandbox.Give(id, 1);
        skill.Get<Animator>()->Play("StartSkill");
        // These two are caught at 0.3 seconds, the others at 0.8.
        const bool brief = id == AD5_TankerV2 || id == AU3_IgnoreDamage;
        tour.Shot("attribute_" + ToString(id), brief ? 0.3f : 0.8f);
        skill.DestroySkill();
    }
}

WW_TOUR(EquipmentSkills) {
    using enum SkillID;
    Sandbox sandbox(tour);
    const struct {
        const char* name;
        EquipmentSkillData line;
        float seconds;
    } shots[] = {{"shield", Passive(EQ_Shield, 10), 0.6f},   {"fire", Passive(EQ_EffectField, 103), 1},
                 {"frost", Passive(EQ_EffectField, 201), 1}, {"stars", Passive(EQ_EffectFieldForS), 1},
                 {"chill", Passive(EQ_SlowNearby), 0.18f},   {"ring", Passive(EQ_Ring), 7.5f},
                 {"push", Passive(EQ_Push), 0.18f}};
    // They creep, as a body that stands keeps drifting after a push.
    sandbox.SpawnCrowd(14, {.health = Sandbox::kSturdy, .moveSpeed = 0.02f}, 1.8f, 1.5f);

    // The blast answers a hit instead of working by itself, so it is handled apart from the table:
    // it is equipped first, and then the hero deals one point of damage to an enemy. The crowd
    // must already stand there, as front() needs at least one target.
    EquipmentSkillData blast = Passive(EQ_Explode);
    blast.trigger = EquipmentTriggerID::Attacked;
    blast.executeCount = 1;
    sandbox.Equip({blast});
    Battle().TargetEntity().front()->Damaged({.damage = 1, .damager = Battle().player, .delay = 0});
    tour.Shot("equipment_blast", 0.12f);

    for (const auto& [name, line, seconds] : shots) {
        sandbox.Equip({line});
        tour.Shot(fmt::format("equipment_{}", name), seconds);
        // The skill is destroyed before its entry is removed, since the entry is the way to reach
        // it. Removal matters for fire and frost, which share one skill, and so one key, and
        // differ only in their argument.
        Battle().player->Equipments.At(line.targetFunction)->DestroySkill();
        Battle().player->Equipments.Remove(line.targetFunction);
    }
}

WW_TOUR(StageEffects) {
    Sandbox sandbox(tour, 14, StageType::Ranking);
    // Waits for the first fire to come out of the pool, so that the 0.55 seconds count from its
    // warning and not from the start of the battle.
    tour.WaitUntil([] { return Battle().volcanicPool->PooledObjectCount() > 0; }, "a fire");
    tour.Shot("volcanic_warning", 0.55f);
    Battle().player->SetPosition({2, 0});
    tour.Shot("volcanic_fire", 1.5f);
}

}  // namespace ww::sim
