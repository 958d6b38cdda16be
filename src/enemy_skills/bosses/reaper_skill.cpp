#include "enemy_skills/objects/reaper_fire.h"
#include "enemy_skills/shared/hazard_pattern.h"
#include "engine/core/random.h"

namespace ww::enemy_skills {
namespace {

/// The caster stops and lights fires in pairs, on a circle (A) or a line (B), and sends them at the hero one by one.
/// The longer it has gone on attacking, the likelier it is to spend a use on a harmless gesture.
class ReaperSkill : public HazardPattern {
public:
    void Describe(Schema& schema) override {
        HazardPattern::Describe(schema);
        schema.Field("size", _size);
        schema.Field("shootSpeed", _shootSpeed);
        schema.Field("shootDelay", _shootDelay);
        schema.Field("releaseSubDelay", _releaseSubDelay);
        schema.Field("summonCountForA", _summonCountForA);
        schema.Field("summonRadius", _summonRadius);
        schema.Field("summonCountForB", _summonCountForB);
        schema.Field("summonStartDistance", _summonStartDistance);
        schema.Field("summonDistance", _summonDistance);
        schema.Field("nonShootAcc", _nonShootAcc);
        schema.Handler("OnShoot", this, &ReaperSkill::OnShoot);
    }

    void ReturnObject(Object& object) override {
        std::erase(_reaperFires, object.Get<ReaperFire>());
        HazardPattern::ReturnObject(object);
    }

private:
    static constexpr int kGesturePose = 1;

    void SkillFunction() override {
        HoldCaster();
        stopTimer = true;
        const bool rests = Random::Value() < _nonShootAcc;
        _nonShootAcc = rests ? 0.1f : _nonShootAcc + Random::Range(0.05f, 0.2f);
        Pose(rests ? kGesturePose : kWindUpPose);
    }

    void OnShoot() {
        Pose(kAttackPose);
        const bool circle = Random::Value() > 0.5f;
        StartRoutine(circle ? SummonRoutine(_summonCountForA, &ReaperSkill::OnCircle)
                            : SummonRoutine(_summonCountForB, &ReaperSkill::OnLine));
    }

    // Where the first fire of a pair stands; the second is opposite.
    Vec2 OnCircle(float pair) const {
        return Direction(90 - 180 / static_cast<float>(_summonCountForA) * pair) * _summonRadius;
    }
    Vec2 OnLine(float pair) const { return -kRight * (_summonStartDistance + _summonDistance * pair); }

    Routine SummonRoutine(int pairs, Vec2 (ReaperSkill::*layout)(float) const) {
        const Vec2 centre = Position();
        float turn = 1;
        const auto light = [&](int pair) {
            const Vec2 offset = (this->*layout)(static_cast<float>(pair));
            Summon(centre + offset, turn++ * _releaseSubDelay);
            Summon(centre - offset, turn++ * _releaseSubDelay);
        };
        co_await Volley(static_cast<float>(pairs), _shootDelay, light);
        for (const auto& fire : std::exchange(_reaperFires, {})) fire->Move();
        co_await Seconds(turn * _releaseSubDelay);
        co_await Recover();
    }

    /// A fire stays below the pool until it flies, so that none is left waiting for a caster that has gone.
    void Summon(Vec2 spot, float delay) {
        auto& fire = skillObjectPool->GetObject<ReaperFire>(spot);
        fire.Init(*this, FinalDamage(), _shootSpeed, _size / 2, delay);
        _reaperFires.emplace_back(&fire);
    }

    float _size = 1, _shootSpeed = 0, _shootDelay = 0, _releaseSubDelay = 0;
    int _summonCountForA = 0, _summonCountForB = 0;
    float _summonRadius = 0, _summonStartDistance = 0, _summonDistance = 0;
    /// The chance of the gesture.
    float _nonShootAcc = 0;
    /// Lit, and not yet released.
    std::vector<Ref<ReaperFire>> _reaperFires;
};

}  // namespace

WW_COMPONENT(ReaperSkill);

}  // namespace ww::enemy_skills
