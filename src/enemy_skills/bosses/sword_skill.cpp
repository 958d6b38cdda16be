#include "battle/util/battle_sound.h"
#include "battle/util/in_game_util.h"
#include "enemy_skills/shared/attack.h"
#include "enemy_skills/shared/gun.h"
#include "enemy_skills/shared/hazard.h"

namespace ww::enemy_skills {
namespace {

/// The caster stops and swings, while its cooldown runs on. The blade is a trigger on this object, which the clips
/// switch. With `useAura` every other swing, from the first, is the one that sends out slashes.
class SwordSkill : public Pattern {
public:
    void Describe(Schema& schema) override {
        Pattern::Describe(schema);
        schema.Field("useTimer", _useTimer);
        schema.Field("useAura", _useAura);
        schema.Handler("ShakeCamera", this, &SwordSkill::ShakeCamera);
        schema.Handler("ShootSlash", this, &SwordSkill::ShootSlash);
    }

private:
    static constexpr int kSwingPose = 1, kAuraPose = 2;

    void SkillFunction() override {
        if (!_useTimer) return;
        if (_useAura) ++_useCount;
        HoldCaster();
        Pose(_useCount % 2 == 1 ? kAuraPose : kSwingPose);
    }

    void OnTriggerStay(Collider& other) override {
        if (!caster || !IsHero(other)) return;
        HurtHero(*this, {.damage = FinalDamage(),
                         .knockBack = Normalized(ToTarget()) * 4.f,
                         .delay = kContactLockout,
                         .knockBackPower = 25});
    }

    void ShakeCamera() {
        InGameUtil::ShakeCamera(0.3f, 1.5f);
        PlayEffectAt("Skill/ObsidianSword", Position(), 1, 0.7f);
    }

    void ShootSlash() {
        const Shot slash{.damage = FinalDamage(), .speed = 15, .size = 0.9f, .type = BulletType::Aura};
        Gun(*this, *skillObjectPool).At(caster->Position()).Ring(4, 0, slash);
    }

    bool _useTimer = true, _useAura = false;
    int _useCount = 0;
};

}  // namespace

WW_COMPONENT(SwordSkill);

}  // namespace ww::enemy_skills
