/*
 * A use calls craft one after another from shuffled directions. Events in each craft's clip drive
 * the rest: one starts the rain, and when the last drop has been released the closing clip plays,
 * whose event returns the craft and ends the use. Drops come from a pool owned by the craft but
 * live in the battle's space, so they need clearing up separately. Their damage goes through the
 * skill's `Strike`.
 */
#include "battle/flow/game_management.h"
#include "foundation/utils/collection_extensions.h"
#include "skills/active/active_skill.h"

namespace ww::skills {
namespace {

/// Hurts whoever stands where it lands, until its clip ends.
class NuclearRainDrop : public Component {
public:
    void Describe(Schema& schema) override { schema.Handler("OnEnd", this, &NuclearRainDrop::OnEnd); }

    void Init(SkillBase& skill, ObjectPool& pool, float damage) {
        _skill = &skill;
        _pool = &pool;
        _damage = damage;
        // A drop hangs on the battle and not on its craft, so it stays where it landed while an
        // evolved craft rides on.
        Self().SetParent(&Battle().Self());
        Self().SetLocalScale(Vec2(1));
    }

private:
    void OnTriggerStay(Collider& other) override {
        // This comes again for as long as the body stays inside, not just when it enters.
        if (const auto body = other.Get<EntityBase>()) _skill->Strike(*body, {.damage = _damage});
    }

    // The drop goes back to the pool of the craft that released it, not to the skill's own.
    void OnEnd() { _pool->ReturnObject(Self()); }

    Ref<SkillBase> _skill;
    Ref<ObjectPool> _pool;
    float _damage = 0;
};

/// A craft in a cloud, which rains on a square of ground below it.
class NuclearRainUFO : public Component {
public:
    struct Shower {
        float damage = 0;
        int count = 0;
        /// Between two drops.
        float delay = 0;
        /// The side of the square.
        float range = 0;
    };

    void Describe(Schema& schema) override {
        schema.Field("dropObjectPool", dropObjectPool);
        schema.Field("ufoAnim", _ufoAnim);
        schema.Field("anim", _anim);
        schema.Handler("OnStart", this, &NuclearRainUFO::OnStart);
        schema.Handler("OnEnd", this, &NuclearRainUFO::OnEnd);
    }

    void Init(SkillBase& skill, const Shower& shower) {
        _skill = &skill;
        _shower = shower;
        const bool evolved = skill.IsEvolved();
        // Evolved, the craft becomes a child of the skill and sits at its centre, so it moves
        // along with it. Otherwise it keeps the spot it was taken at.
        Self().SetParent(evolved ? &skill.Self() : &Battle().Self());
        if (evolved) Self().SetLocalPosition({});
        dropObjectPool->Init(20);
        _anim->Play(skill.ByForm("RainCloud_Start", "Evo"));
        _ufoAnim->Play(skill.ByForm("UFO"));
    }

    Ref<ObjectPool> dropObjectPool;

private:
    static constexpr float kHeight = 5.5f;

    void OnStart() { StartRoutine(RainRoutine()); }

    Routine RainRoutine() {
        for (int drop = 0; drop < _shower.count; ++drop) {
            Rain();
            // The multiplier is read anew for each drop, so a change takes effect during a shower.
            // The floor keeps the wait above zero: a delay of 0.01 at a multiplier of 0.5 would be
            // 0.005 and becomes 0.01.
            co_await Seconds(std::max(0.01f, _shower.delay * _skill->player->cooldownMultiply));
        }
        // Only the clip is started here; the craft leaves when that clip calls `OnEnd`. With a
        // count of zero this happens at once.
        _anim->Play(_skill->ByForm("RainCloud_End", "Evo"));
    }

    void Rain() {
        // Subtracting a half centres the square on the spot below the craft: with a range of 4,
        // drops land up to 2 away on either axis.
        const Vec2 scatter{Random::Value() - 0.5f, Random::Value() - 0.5f};
        const Vec2 spot = _ufoAnim->Position() - kUp * kHeight + scatter * _shower.range;
        dropObjectPool->GetObject<NuclearRainDrop>(spot).Init(*_skill, *dropObjectPool, _shower.damage);
    }

    void OnEnd() {
        _skill->ReturnObject(Self());
        _skill->isRunning = false;
    }

    Ref<SkillBase> _skill;
    Ref<Animator> _ufoAnim, _anim;
    Shower _shower;
};

/// Calls raining craft round the hero; evolved, they ride over him. It has no id, so no battle offers it.
class NuclearRain : public ActiveSkill {
public:
    NuclearRain() : ActiveSkill({.evolution = SkillID::IP_Damage, .isPassive = false, .ignoreFinalCooldown = true}) {}

    void DestroySkill() override {
        // Drops are not children of their craft, so returning the craft would not remove them.
        // They are called back first, while the craft can still be reached through the skill's
        // pool.
        skillObjectPool->DoAction<NuclearRainUFO>([](auto& craft) { craft.dropObjectPool->ReturnAllObject(); });
        ActiveSkill::DestroySkill();
    }

private:
    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        skillCooldown = row[1];
        _range = row[2];
        _rainDelay = row[3];
        _rainRange = row[4];
        // A longer duration means more drops, not wider gaps: 8 at a multiplier of 1.25 gives 10.
        // It is fixed when the row is applied.
        _rainCount = ToInt(row[5] * player->durationMultiply);
        _ufoDelay = row[6];
        // The cap matters because `ShootRoutine` uses the craft's number as an index into
        // `_directions`.
        _ufoCount = std::min(row.Count(7), static_cast<int>(_directions.size()));
    }

    void SkillFunction() override { StartRoutine(ShootRoutine()); }

    /// The use ends with the first craft that leaves.
    Routine ShootRoutine() {
        // Shuffling the array in place gives every craft of one use a different direction.
        CollectionExtensions::Shuffle(_directions);
        for (int craft = 0; craft < _ufoCount; ++craft) {
            Call(_directions[craft]);
            co_await Seconds(_ufoDelay);
        }
    }

    void Call(float direction) {
        // The craft appears at least 1 from the hero: a range of 3 at a multiplier of 1.5 gives 1
        // to 5.5.
        Take<NuclearRainUFO>(SpotNearHero(direction, 1, _range * player->rangeMultiply + 1))
            .Init(*this, {_damage * player->Damage, _rainCount, _rainDelay, _rainRange});
    }

    float _damage = 0, _range = 0, _rainDelay = 0, _rainRange = 0, _ufoDelay = 0;
    int _rainCount = 0, _ufoCount = 0;
    std::array<float, 7> _directions{0, 45, 90, 135, 180, 225, 270};
};

}  // namespace

WW_COMPONENT(NuclearRain);
WW_COMPONENT(NuclearRainDrop);
WW_COMPONENT(NuclearRainUFO);

}  // namespace ww::skills
