#include "battle/util/battle_sound.h"
#include "battle/util/in_game_util.h"
#include "enemy_skills/objects/mole_dirt.h"
#include "enemy_skills/shared/hazard_pattern.h"
#include "engine/core/random.h"

namespace ww::enemy_skills {
namespace {

/// Rows of roots that grow outward along arms.
struct SummonInfo {
    void Describe(Schema& schema) {
        schema.Field("activateAcc", activateAcc);
        schema.Field("summonCount", summonCount);
        schema.Field("summonDelay", summonDelay);
        schema.Field("summonDegree", summonDegree);
        schema.Field("summonSize", summonSize);
        schema.Field("randomPower", randomPower);
        schema.Field("startLoc", startLoc);
        schema.Field("addLoc", addLoc);
    }

    /// The chance of the cross, which only the cross's own record gives.
    float activateAcc = 0;
    /// The rows, the seconds between two, and the degrees between two arms.
    float summonCount = 0, summonDelay = 0, summonDegree = 0;
    float summonSize = 1;
    /// How far a root may stray to either side.
    float randomPower = 0;
    /// The first row's place on an arm that points up, and the step to the next.
    Vec2 startLoc{}, addLoc{};
};

/// The caster stops and raises roots in a cross or in rings, while its cooldown runs on. In barrier mode single roots
/// also come up wherever the hero has just been.
class TreeSkill : public HazardPattern {
public:
    void Describe(Schema& schema) override {
        HazardPattern::Describe(schema);
        schema.Field("useTimer", _useTimer);
        schema.Field("warningAnim", _warningAnim);
        schema.Required("summonInfo", _summonInfo);
        schema.Field("barrierMode", _barrierMode);
        schema.Field("barrierDelay", _barrierDelay);
        schema.Field("barrierSize", _barrierSize);
        schema.Field("barrierDamage", _barrierDamage);
        schema.Handler("PreAnim", this, &TreeSkill::PreAnim);
        schema.Handler("SkillAttack", this, &TreeSkill::SkillAttack);
    }

private:
    static constexpr size_t kCross = 0, kCircle = 1;

    void OnStarted() override {
        if (_barrierMode) StartRoutine(SummonObj());
    }

    Routine SummonObj() {
        while (CasterLives()) {
            const Vec2 spot = target->Position();
            co_await Seconds(0.25f);
            Raise(spot, _barrierSize, _barrierDamage * FinalDamage());
            co_await Seconds(_barrierDelay);
        }
    }

    void SkillFunction() override {
        if (!_useTimer) return;
        HoldCaster();
        _summonType = Random::Value() < _summonInfo.at(kCross).activateAcc ? kCross : kCircle;
        _addAngle = Random::Range(0.f, 360.f);
        // The marker's cross is drawn as an X.
        _warningAnim->Self().SetLocalRotation(_addAngle + 45);
        Pose(kWindUpPose);
        _warningAnim->Play(_summonType == kCross ? "WarningCross" : "WarningCircle");
    }

    void PreAnim() { Pose(kAttackPose); }
    void SkillAttack() { StartRoutine(SummonWood(_summonInfo.at(_summonType), Position())); }

    /// A use that begins meanwhile turns the rows that are still to come.
    Routine SummonWood(SummonInfo rows, Vec2 base) {
        PlayEffectAt("Skill/Kraken", base, 0.9f, 0.6f);
        for (float row = 0; row < rows.summonCount; ++row) {
            for (float arm = 0; rows.summonDegree > 0 && arm < 360; arm += rows.summonDegree) {
                const Vec2 stray = kRight * Random::Range(-rows.randomPower, rows.randomPower);
                const Vec2 offset = Rotated(stray + rows.startLoc + rows.addLoc * row, arm + _addAngle);
                Raise(base + offset, rows.summonSize, FinalDamage());
            }
            InGameUtil::ShakeCamera(0.1f, 0.3f);
            co_await Seconds(rows.summonDelay);
        }
        RerunTimer();
    }

    void RerunTimer() override {
        HazardPattern::RerunTimer();
        Pose(kRecoverPose);
    }

    void Raise(Vec2 spot, float diameter, float amount) {
        Place<MoleDirt>(*skillObjectPool, spot).Init(*this, diameter / 2, amount);
    }

    bool _useTimer = true, _barrierMode = true;
    float _barrierDelay = 0.5f, _barrierSize = 1, _barrierDamage = 1;
    Ref<Animator> _warningAnim;
    std::vector<SummonInfo> _summonInfo;
    size_t _summonType = kCross;
    float _addAngle = 0;
};

}  // namespace

WW_COMPONENT(TreeSkill);

}  // namespace ww::enemy_skills
