// The utility branch of the ability tree.
#include "battle/item/item.h"
#include "battle/util/sprite_table.h"
#include "engine/core/random.h"
#include "skills/attribute/attribute_skill.h"

namespace ww::skills {
namespace {

using enum SkillID;

// Yellow that starts three quarters opaque and fades to nothing. SpeedBall's trail renderer and
// Revival's trail particles both take it, so a change here shows in both.
const Gradient kGoldenTrail{Color::Hex(0xffeb04, 0.75f), Color::Hex(0xffeb04, 0)};

using SpeedUp = FlatAttribute<AU1_SpeedUp, Raise<&Player::moveSpeedMultiply>>;
using GoldUp = FlatAttribute<AU2_GoldUp, Raise<&Player::goldMultiply>>;
using ExpUp = FlatAttribute<AU2_ExpUp, Raise<&Player::expMultiply>>;
using CooldownDown = FlatAttribute<AU3_CooldownDown, Lower<&Player::cooldownMultiply>>;
using LevelSpeedUp = LevelAttribute<AU4_LevelSpeedUp, Raise<&Player::moveSpeedMultiply>>;

/// The cards favour the skills that complete an evolution.
struct Evolution : AttributeSkill {
    Evolution() : AttributeSkill(AU4_Evolution) {}
    void Begin(const SkillRow& row) override { Battle().betterRerollRate = row[0]; }
};

/// Better odds in chests.
struct Treasure : AttributeSkill {
    Treasure() : AttributeSkill(AU5_Treasure) {}
    // The three columns replace the battle's rates as a whole and in this order; nothing is added
    // to earlier values.
    void Begin(const SkillRow& row) override { Battle().treasureBoxRate = {row[0], row[1], row[2]}; }
};

/// Rerolls of the cards, filled up again every few levels.
struct Reroll : AttributeSkill {
    Reroll() : AttributeSkill(AU3_Reroll) {}

    // Fills the rerolls at once, then sets them back to the full count at each level that is a
    // multiple of the second column. Leftovers do not add up: with a count of 3 and a step of 5, a
    // hero who reaches level 10 with 1 left has 3, not 4. A step of 0 means no refills, and
    // testing it first keeps the modulo from dividing by zero.
    void Begin(const SkillRow& row) override {
        Battle().rerollCount = row.Count(0);
        player->OnLevelUp.Subscribe(this, [count = row.Count(0), every = row.Count(1)](Player& hero) {
            if (every != 0 && hero.Level % every == 0) Battle().rerollCount = count;
        });
    }
};

/// A chance to ignore a hit.
class Magnetic : public AttributeSkill {
public:
    Magnetic() : AttributeSkill(AU3_IgnoreDamage) {}

private:
    void Begin(const SkillRow& row) override {
        _chance = row[0];
        skillCooldown = row[1];
        player->OnEntityDamaged.Subscribe(this, &Magnetic::OnDamaged);
    }

    float OnDamaged(EntityBase&, EntityBase&, float amount, DamageCause) {
        // The order matters: healing and hits during the lockout leave before the dice are rolled.
        // A failed roll starts no lockout, so the very next hit may roll again.
        if (amount <= 0 || Time::Now() <= _time || !InGameUtil::RollTheDice(_chance)) return amount;
        _time = Time::Now() + skillCooldown;
        ShowStart();
        return 0;
    }

    float _chance = 0;
    /// The end of the lockout.
    float _time = 0;
};

/// Scatters balls round the hero, each worth experience, health and a burst of speed.
class SpeedBall : public AttributeSkill {
public:
    // With startOnUse off, SkillRoutine begins with a full cooldown, so the first balls come only
    // after one wait.
    SpeedBall() : AttributeSkill({.id = AU5_SpeedBall, .evolution = IP_Speed, .startOnUse = false}) {}

    void Describe(Schema& schema) override {
        AttributeSkill::Describe(schema);
        schema.Field("outlineColor", _outlineColor);
        // No code in this class calls EnableOutline directly; it is reached by this handler name,
        // so renaming the handler would cut off the outline and the trail.
        schema.Handler("PlayerEffect", this, &SpeedBall::EnableOutline);
    }

private:
    static constexpr float kOutlineSeconds = 0.5f;

    void Begin(const SkillRow& row) override {
        _increaseSpeed = row[0];
        _expShare = row[1];
        _regenerationHealth = row[2];
        _duration = row[3];
        skillCooldown = row[4];
        // A fraction counts as a whole ball: 2.2 gives 3.
        _summonCount = CeilToInt(row[5]);
        _summonRange = row[6];
    }

    void SkillFunction() override {
        for (int i = 0; i < _summonCount; ++i) Summon();
        // SkillRoutine sets this before the call and holds the timer while it stays set. The use
        // is over once the balls lie on the field, so the next cooldown does not wait for them to
        // be picked up.
        isRunning = false;
    }

    void Summon() {
        const float angle = Random::Range(0.f, 2 * kPi);
        // Each axis draws its own random part, so the balls do not lie on one exact circle. With a
        // range of 4 and two draws of 0.5, both axes reach 5 + 1.5 = 6.5.
        const Vec2 reach = Vec2(1.25f * _summonRange) + 3.f * Vec2{Random::Value(), Random::Value()};
        // The action runs at pickup, and OnGet reads the skill's fields then, so a ball gives what
        // those fields hold at that moment, not what they held when it was scattered.
        Battle().GenerateItemData({.Action = [skill = Ref<SpeedBall>(this)](Item&, Player&) { skill->OnGet(); },
                                   .Position = player->Position() + Vec2{std::sin(angle), std::cos(angle)} * reach,
                                   .Sprite = SpriteInfo::Get("Item", "SpeedBall"),
                                   .AnimatorType = ItemAnimatorType::SpeedBall});
    }

    void OnGet() {
        ShowStart();
        player->GetExp(Battle().TargetExp() * _expShare);
        player->Restore(player->MaxHealth * _regenerationHealth);
        _expiredTime = Time::Now() + _duration;
        // A ball taken during a boost only moves the end time, and the speed is not added twice.
        // With a duration of 5, pickups at 10 and 13 seconds end the boost at 18.
        if (!std::exchange(_isBoosted, true)) StartRoutine(EffectRoutine());
    }

    // The end time is read again each frame, which is how OnGet prolongs a running boost. The flag
    // falls only after the speed is taken back, so each routine adds and removes its gain once.
    Routine EffectRoutine() {
        player->moveSpeedMultiply += _increaseSpeed;
        while (Time::Now() < _expiredTime) co_await NextFrame();
        player->moveSpeedMultiply -= _increaseSpeed;
        _isBoosted = false;
        DisableOutline();
    }

    void EnableOutline() {
        FadeOutline(_outlineColor, true, kOutlineSeconds);
        player->trailRenderer->gradient = kGoldenTrail;
        player->trailRenderer->emitting = true;
    }

    void DisableOutline() {
        ShowEnd();
        // The trail goes on until the outline has faded, so both leave the hero together.
        FadeOutline(_outlineColor, false, kOutlineSeconds).OnComplete(this, [this] {
            player->trailRenderer->emitting = false;
        });
    }

    Color _outlineColor{1, 0.85f, 0.05f, 1};
    float _increaseSpeed = 0, _expShare = 0, _regenerationHealth = 0, _duration = 0, _summonRange = 0;
    int _summonCount = 0;
    bool _isBoosted = false;
    float _expiredTime = 0;
};

/// The hero rises again, and runs as a ghost for a while: fast, but harmless.
class Revival : public AttributeSkill {
public:
    // The hero starts without a revival at hand: the first SkillFunction, after one full cooldown,
    // makes it ready.
    Revival() : AttributeSkill({.id = AU5_Revival, .evolution = IP_Speed, .startOnUse = false}) {}

private:
    static constexpr int kPose = 1;

    void Begin(const SkillRow& row) override {
        _increaseSpeed = row[0];
        _duration = row[1];
        skillCooldown = row[2];
        _remainCount = row.Count(3);
        player->OnEntityAttacked.Subscribe(this, &Revival::OnAttacked);
        player->OnEntityDead.Subscribe(this, &Revival::OnDead);
        player->OnRevival.Subscribe(this, &Revival::OnRevival);
    }

    /// Stays in use until the ghost's run is over, so the cooldown counts from there.
    void SkillFunction() override { _canRevive = true; }

    bool OnDead(EntityBase&) {
        // The exchange stands last so that readiness is spent only when a revival really begins. A
        // death during a running revival, or with no revivals left, costs nothing.
        if (!player->revivng && _remainCount > 0 && std::exchange(_canRevive, false)) {
            --_remainCount;
            player->BeginRevival(kPose);
        }
        // Read anew after BeginRevival, so the answer reflects the state it leaves. A revival that
        // was already running gives false as well.
        return !player->revivng;
    }

    void OnRevival(Player&, int cause) {
        // The event also reports its cause; only a cause equal to this skill's ID refills the
        // health and starts the ghost's run.
        if (SkillID{cause} != GetSkillID()) return;
        player->Health = player->FinalHealth();
        StartRoutine(EffectRoutine());
    }

    Routine EffectRoutine() {
        _expiredTime = Time::Now() + _duration;
        player->moveSpeedMultiply += _increaseSpeed;
        player->SetUseCollision(false);
        // Twice the run, so that the particles' own duration does not end first: a run of 3
        // seconds sets 6, and Stop below ends them at 3.
        player->trailParticle->duration = 2 * _duration;
        player->trailParticle->colorOverLife = kGoldenTrail;
        player->trailParticle->Play();

        while (Time::Now() < _expiredTime) co_await NextFrame();
        player->moveSpeedMultiply -= _increaseSpeed;
        // Takes the hero's current state instead of plain true, so a hero who was disabled during
        // the run does not get his collision back.
        player->SetUseCollision(player->isEnable);
        player->trailParticle->Stop();
        isRunning = false;
    }

    float OnAttacked(EntityBase&, EntityBase&, float amount, DamageCause) {
        // The end time starts at 0, so hits keep their full amount until the first revival.
        return Time::Now() < _expiredTime ? 0 : amount;
    }

    float _increaseSpeed = 0, _duration = 0;
    int _remainCount = 0;
    bool _canRevive = false;
    float _expiredTime = 0;
};

}  // namespace

WW_COMPONENT(SpeedUp);
WW_COMPONENT(GoldUp);
WW_COMPONENT(ExpUp);
WW_COMPONENT(Reroll);
WW_COMPONENT(CooldownDown);
WW_COMPONENT(Magnetic);
WW_COMPONENT(Evolution);
WW_COMPONENT(LevelSpeedUp);
WW_COMPONENT(Treasure);
WW_COMPONENT(SpeedBall);
WW_COMPONENT(Revival);

}  // namespace ww::skills
