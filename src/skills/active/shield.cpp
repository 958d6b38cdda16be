#include "skills/active/active_skill.h"
#include "skills/aliment/aliments.h"

namespace ww::skills {
namespace {

/// A ring of lantern light that hurts everything inside it once per cooldown. Evolved, it also slows.
class Shield : public ActiveSkill {
public:
    Shield() : ActiveSkill(SkillID::IA_Shield, SkillID::IP_Range) {}

    void Describe(Schema& schema) override {
        ActiveSkill::Describe(schema);
        schema.Field("animator", _anim);
    }

    void StartSkill(Player& targetPlayer, int startLevel) override {
        ActiveSkill::StartSkill(targetPlayer, startLevel);
        Announce();
        Resize();
    }

private:
    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        _range = row[1];
        skillCooldown = row[2];
    }

    void OnUpgraded() override { Announce(); }

    void Announce() {
        PlayEffect("Skill/Shield", 0.6f, 1, 0.2f);
        _anim->SetBool("IsEvo", IsEvolved());
    }

    void Resize() { Self().SetLocalScale(Vec2(_range * player->rangeMultiply * 2)); }

    /// The cooldown only times the size; each body's lockout times the hits.
    void SkillFunction() override {
        Resize();
        isRunning = false;
    }

    void OnTriggerStay(Collider& other) override {
        const auto body = other.Get<EntityBase>();
        if (!body) return;
        const float dealt = Strike(*body, {.damage = _damage * player->Damage, .delay = FinalCooldown()});
        if (dealt > 0 && IsEvolved()) AlimentBase::AddAliment<Slow>(*body, -1, FinalCooldown(), 1);
    }

    Ref<Animator> _anim;
    float _damage = 0, _range = 0;
};

}  // namespace

WW_COMPONENT(Shield);

}  // namespace ww::skills
