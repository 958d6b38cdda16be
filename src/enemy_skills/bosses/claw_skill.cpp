#include "battle/util/battle_sound.h"
#include "enemy_skills/objects/claw.h"
#include "enemy_skills/shared/attack.h"

namespace ww::enemy_skills {
namespace {

struct ClawInfo {
    void Describe(Schema& schema) {
        schema.Field("claw", claw);
        schema.Field("parent", parent);
    }

    Ref<Claw> claw;
    /// The socket that it rests in.
    Ref<Object> parent;
};

/// The caster throws its claws after the hero. The cooldown stands still until the first is back.
class ClawSkill : public StartOnceAttack {
public:
    void Describe(Schema& schema) override {
        StartOnceAttack::Describe(schema);
        schema.Field("duration", _chaseSeconds);
        schema.Required("clawSlotList", _clawSlotList);
        schema.Handler("Shoot", this, &ClawSkill::Shoot);
    }

private:
    static constexpr int kThrowPose = 10, kClawlessPose = 11, kRegrowPose = 12;

    void OnStarted() override {
        for (const ClawInfo& slot : _clawSlotList) slot.claw->ended.Subscribe(this, [this, slot] { ReturnClaw(slot); });
    }

    void SkillFunction() override {
        stopTimer = true;
        Pose(kThrowPose);
    }

    void Shoot() {
        _noClaw = true;
        PlayEffectAt("Skill/BatSwing", Position(), 1, 0.7f);
        for (const ClawInfo& slot : _clawSlotList) slot.claw->Init(*this, FinalDamage(), _chaseSeconds);
        StartRoutine(NoClawRoutine());
    }

    Routine NoClawRoutine() {
        Pose(kClawlessPose);
        while (_noClaw) co_await PhysicsStep();
        Pose(kRegrowPose);
    }

    void ReturnClaw(const ClawInfo& slot) {
        stopTimer = _noClaw = false;
        Object& claw = slot.claw->Self();
        claw.SetParent(slot.parent, Keep::Local);
        // Its whole pose, or the squash of each throw would add to that of the last.
        claw.SetLocalPosition({});
        claw.SetLocalRotation(0);
        claw.SetLocalScale(Vec2(1));
    }

    float _chaseSeconds = 0;
    std::vector<ClawInfo> _clawSlotList;
    bool _noClaw = false;
};

}  // namespace

WW_COMPONENT(ClawSkill);

}  // namespace ww::enemy_skills
