/*
 * One routine runs the whole use as a series of dashes. During a dash the trigger collects and
 * reddens the bodies it meets, and when the wait is over everyone collected is struck together.
 * The trigger's enabled state doubles as the mark that a rush is under way.
 */
#include "skills/active/active_skill.h"

namespace ww::skills {
namespace {

/// The hero dashes through bodies, and hurts them at the end of each dash. It has no id, so no battle offers it.
class PlayerRush : public ActiveSkill {
public:
    PlayerRush() : ActiveSkill(SkillID::Null, SkillID::IP_Range) {}

    void Describe(Schema& schema) override {
        ActiveSkill::Describe(schema);
        schema.Field("collider", _collider);
    }

    void DestroySkill() override {
        // If the skill goes away in the middle of a rush, the routine's own ending can't be relied
        // on, so the hero's collision is restored here.
        if (_collider->Enabled()) SetDashing(false);
        ActiveSkill::DestroySkill();
    }

private:
    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        skillCooldown = row[1];
        Self().SetLocalScale(Vec2(row[2] * player->rangeMultiply));
        _rushPower = row[3];
        _rushCount = row.Count(4);
        _rushDelay = row[5];
    }

    void SkillFunction() override { StartRoutine(RushRoutine()); }

    Routine RushRoutine() {
        SetDashing(true);
        for (int dash = 0; dash < _rushCount; ++dash) {
            // Clearing the list for each dash lets the same body be hit again by the next one.
            _targetEnemy.clear();
            // The direction is read at the start of each dash, so the hero can turn between two of
            // them. A power of 3 gives a velocity of 15.
            player->SetOnceVelocity(player->Direction * (_rushPower * 5));
            co_await Seconds(FinalDelay(_rushDelay));
            Damaged();
        }
        player->SetOnceVelocity(Vec2(0));
        SetDashing(false);
        isRunning = false;
    }

    void SetDashing(bool dashing) {
        // The two switches are always opposite: while the hero passes through bodies, the trigger
        // is what notices them.
        player->SetUseCollision(!dashing);
        _collider->SetEnabled(dashing);
    }

    void OnTriggerEnter(Collider& other) override {
        const auto body = other.Get<EntityBase>();
        // A body that enters twice in one dash is listed, and later struck, only once.
        if (!body || std::ranges::find(_targetEnemy, body) != _targetEnemy.end()) return;
        _targetEnemy.push_back(body);
        body->entitySprite->SetColor(Color::Hex(0xff0000));
    }

    void Damaged() {
        // Bodies may have vanished since they were touched, hence the check. The push is measured
        // from where the skill stands now, at the end of the dash.
        for (const Ref<EntityBase>& body : _targetEnemy)
            if (body)
                Strike(*body,
                       {.damage = _damage * player->Damage, .knockBack = Normalized(body->HeartPos() - Position())});
    }

    Ref<Collider> _collider;
    std::vector<Ref<EntityBase>> _targetEnemy;
    float _damage = 0, _rushPower = 0, _rushDelay = 0;
    int _rushCount = 0;
};

}  // namespace

WW_COMPONENT(PlayerRush);

}  // namespace ww::skills
