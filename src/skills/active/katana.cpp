#include <numeric>

#include "battle/flow/game_management.h"
#include "foundation/utils/collection_extensions.h"
#include "skills/active/active_skill.h"
#include "skills/base/player_skill_object.h"

namespace ww::skills {
namespace {

/// A sword wave, which cuts whatever it passes through.
class KatanaAura : public PlayerSkillObject {
public:
    void Init(SkillBase& skill, Vec2 direction, float damage, float speed, float size, bool isAlter) {
        Arm(skill, damage, direction, speed);
        Face(direction);
        _anim->SetFloat("RandomValue", isAlter ? 0 : 1);
        if (!skill.IsEvolved()) _anim->Play("A");
        LeaveHero();
        Self().SetLocalScale({});
        TweenScale(Self(), size * skill.player->rangeMultiply, 0.25f);
        _sprite->SetAlpha(0);
        TweenAlpha(*_sprite, 1, 0.25f);
        StartRoutine(MoveCoroutine());
    }

private:
    Routine MoveCoroutine() {
        co_await NextFrame();
        co_await Fly(3);
        FadeAndReturn(0.25f, Ease::InSine);
    }

    void OnTriggerStay(Collider& other) override {
        if (const auto body = other.Get<EntityBase>()) Hit(*body);
    }
};

/// Slashes a fan of waves along the hero's facing. Evolved, every third use is four fans, one to each side.
class Katana : public ActiveSkill {
public:
    Katana() : ActiveSkill(SkillID::IA_Katana, SkillID::IP_Speed) {}

    void Describe(Schema& schema) override {
        ActiveSkill::Describe(schema);
        schema.Required("shootSpeed", _shootSpeed);
    }

    void StartSkill(Player& targetPlayer, int startLevel) override {
        ActiveSkill::StartSkill(targetPlayer, startLevel);
        _evoCount = 0;
    }

private:
    /// Degrees between two waves of a fan.
    static constexpr float kSpread = 7.5f;

    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        skillCooldown = row[1];
        _count = row.Count(2);
        _size = row[3];
    }

    /// Whatever the sheet says, a wider fan takes longer.
    void OnUpgraded() override { skillCooldown = 2 + 0.2f * static_cast<float>(level - 1); }

    void SkillFunction() override { StartRoutine(Shoot(player->Direction)); }

    void EvolutionSkillFunction() override {
        StartRoutine(++_evoCount % 3 == 0 ? EvoRoutine(player->Direction) : Shoot(player->Direction));
    }

    /// One fan, its waves in a random order.
    Routine Shoot(Vec2 direction) {
        std::vector<float> places(_count + (specialAttack ? 2 : 0));
        std::iota(places.begin(), places.end(), (1 - static_cast<float>(places.size())) / 2);
        CollectionExtensions::Shuffle(places);
        _summonCount = 0;

        player->PlaySpecial(kSwingPose);
        const Vec2 forward = direction * 0.5f, side = Rotated(forward, 90);
        for (const float place : places) {
            const float angle = place * kSpread;
            Take<KatanaAura>(Position() + forward + side * (angle * 0.1f))
                .Init(*this, Rotated(direction, angle), MainDamage(_damage), _shootSpeed * player->shotSpeedMultiply,
                      _size, _summonCount++ % 2 == 1);
            PlayEffect("Skill/Katana", 0.8f);
            co_await Seconds(0.06f);
        }
        isRunning = false;
    }

    Routine EvoRoutine(Vec2 direction) {
        static constexpr float kTurns[] = {0, 180, 270, 90};
        player->PlaySpecial(kSwingPose);
        for (const float turn : kTurns) {
            co_await NextFrame();
            if (!Battle().isPlaying) continue;
            StartRoutine(Shoot(Rotated(direction, turn)));
            co_await Seconds(static_cast<float>(_count) * 0.075f);
        }
    }

    float _damage = 0, _shootSpeed = 0, _size = 0;
    int _count = 0;
    /// Waves since the last fan began; every other one has the second look.
    int _summonCount = 0;
    int _evoCount = 0;
};

}  // namespace

WW_COMPONENT(Katana);
WW_COMPONENT(KatanaAura);

}  // namespace ww::skills
