/*
 * Drops boulders around the hero in volleys. A use stops the timer and winds up; the `OnShoot`
 * handler then sets the attack pose, and each call of `Shoot` drops one boulder until the count is
 * used up and recovery begins. A separate routine may drop more for as long as the caster lives,
 * and both go through `Drop`.
 */
#include "enemy_skills/objects/yeti_rock.h"
#include "enemy_skills/shared/hazard_pattern.h"
#include "enemy_skills/shared/rock_fan.h"
#include "engine/core/random.h"

namespace ww::enemy_skills {
namespace {

constexpr RockFan kSplinters{
    .time = {0.4f, 0.75f}, .range = {3, 6}, .power = {1.4f, 2.5f}, .size = {0.8f, 1.1f}, .angle = {25, 45}};

/// Each throw of the caster's clip drops a boulder near where the hero is heading. In rock mode boulders splinter as
/// they land, and in barrier mode others keep falling right on him.
class YetiSkill : public HazardPattern {
public:
    void Describe(Schema& schema) override {
        HazardPattern::Describe(schema);
        schema.Field("maxCount", _maxCount);
        schema.Field("size", _size);
        schema.Field("range", _range);
        schema.Field("rockMode", _rockMode);
        schema.Field("rockObjectPool", _rockObjectPool);
        schema.Field("barrierMode", _barrierMode);
        schema.Field("barrierSize", _barrierSize);
        schema.Field("barrierDamage", _barrierDamage);
        schema.Field("barrierDelay", _barrierDelay);
        schema.Handler("OnShoot", this, &YetiSkill::OnShoot);
        schema.Handler("Shoot", this, &YetiSkill::Shoot);
    }

private:
    void OnStarted() override {
        // `Drop` subscribes `MiniShoot` under the same flag, so the splinter pool is touched only
        // when it has been set up here.
        if (_rockMode) _rockObjectPool->Init(50);
        if (_barrierMode) StartRoutine(SummonObj());
    }

    Routine SummonObj() {
        while (CasterLives()) {
            // `_barrierDamage` is a factor on the skill's damage. In rock mode these boulders
            // splinter too.
            Drop(target->Position(), FinalDamage() * _barrierDamage, _barrierSize);
            co_await Seconds(_barrierDelay);
        }
    }

    void SkillFunction() override {
        _shootCount = 0;
        stopTimer = true;
        Pose(kWindUpPose);
    }

    void OnShoot() { Pose(kAttackPose); }

    void Shoot() {
        // With a `_maxCount` of 3, the calls that find 0, 1, 2 and 3 each drop a boulder, and the
        // fifth starts the recovery. Calls that come while it runs must not start a second one.
        if (_shootCount > _maxCount) {
            if (!_ending.Running()) _ending = StartRoutine(Recover());
            return;
        }
        ++_shootCount;
        // The distance is drawn evenly, not the area, so boulders crowd toward the predicted spot.
        const float miss = Random::Value() * _range;
        Drop(TargetIn(0.5f) + Direction(Random::Range(0.f, 360.f)) * miss, FinalDamage(), _size);
    }

    void Drop(Vec2 spot, float amount, float size) {
        auto& rock = Place<YetiRock>(*skillObjectPool, spot);
        rock.Init(*this, amount, size);
        if (_rockMode) rock.exploded.Subscribe(this, &YetiSkill::MiniShoot);
    }

    void MiniShoot(Vec2 spot) {
        kSplinters.Throw(*this, *_rockObjectPool, spot, static_cast<float>(Random::Range(3, 5)));
    }

    /// A volley has one boulder more than `_maxCount`.
    float _maxCount = 0, _shootCount = 0;
    float _size = 1, _range = 0;
    bool _rockMode = true, _barrierMode = false;
    float _barrierSize = 1, _barrierDamage = 1, _barrierDelay = 1;
    Ref<ObjectPool> _rockObjectPool;
    RoutineHandle _ending;
};

}  // namespace

WW_COMPONENT(YetiSkill);

}  // namespace ww::enemy_skills
