/*
 * Runs two loops beside the normal cooldown: one brings minions in batches, the other pins the
 * caster to its starting spot. EnemyInit holds each new minion and lists it, and FreeEnemy empties
 * that list and lets the minions go. A use touches the batches only through _skip.
 */
#include "enemy_skills/shared/circle_summon.h"

namespace ww::enemy_skills {
namespace {

/// The caster stays where it is and gathers minions that stand still. Each use sets them all loose.
class HushSummon : public CircleSummon {
public:
    void Describe(Schema& schema) override {
        CircleSummon::Describe(schema);
        schema.Field("summonCooldown", _summonCooldown);
        schema.Handler("FreeEnemy", this, &HushSummon::FreeEnemy);
    }

private:
    void OnStarted() override {
        HoldCaster();
        ListAsTargets(*skillObjectPool);
        StartRoutine(Gather());
        StartRoutine(StayAt(caster->Position()));
    }

    void DestroySkill(bool) override {
        if (caster && !CasterLives()) UnlistAsTargets(*skillObjectPool);
    }

    void SkillFunction() override {
        _skip = true;
        Pose(1);
    }

    void FreeEnemy() {
        InGameUtil::ShakeCamera(0.2f, 1);
        // The list is swapped out first, so later minions wait for the next release. Minions
        // beaten in the meantime are still listed, hence the health test.
        for (const auto& minion : std::exchange(_summonedEnemyList, {}))
            if (minion && minion->Health > 0) SetHeld(*minion, false);
    }

    Routine Gather() {
        constexpr Vec2 kLift{0, 1.25f};
        while (true) {
            // A use during a batch does not cut it short, and several uses before this test cost
            // one batch. With 3 minions, a delay of 0.5 and a cooldown of 4, batches start 5.5
            // seconds apart; a skipped one takes only the 4.
            if (!std::exchange(_skip, false)) {
                for (float i = 0; i < _summonCount; ++i) {
                    CreateEnemy(caster->Position() + kLift + Scatter(_summonRadius, _summonRadius));
                    co_await Seconds(_summonDelay);
                }
            }
            co_await Seconds(_summonCooldown);
        }
    }

    // The spot is passed by value because the routine outlives the call that starts it.
    Routine StayAt(Vec2 spot) {
        while (CasterLives()) {
            caster->SetPosition(spot);
            co_await PhysicsStep();
        }
    }

    void EnemyInit(Enemy& minion) override {
        CircleSummon::EnemyInit(minion);
        SetHeld(minion, true);
        _summonedEnemyList.emplace_back(&minion);
    }

    /// Between two batches.
    float _summonCooldown = 0;
    /// A use has come, so the next batch is left out.
    bool _skip = false;
    EnemyList _summonedEnemyList;
};

}  // namespace

WW_COMPONENT(HushSummon);

}  // namespace ww::enemy_skills
