#include "battle/util/unpaused.h"
#include "engine/core/random.h"
#include "skills/active/active_skill.h"
#include "skills/base/player_skill_object.h"

namespace ww::skills {
namespace {

/// Circles the hero until it finds an enemy, hunts it, and strikes once.
class BatSoul : public PlayerSkillObject {
public:
    void Init(SkillBase& skill, float damage, float speed, float searchRange) {
        Arm(skill, damage, {}, speed);
        _searchRange = searchRange;
        _traceTarget = nullptr;
        const float look = Random::Value();
        _anim->SetFloat("Alter", look);
        _sense = look < 0.5f ? 1 : -1;
        LeaveHero();
        Self().SetLocalScale(Vec2(1));
        TakeOrbit();
        StartRoutine(MoveCoroutine());
        StartRoutine(SearchCoroutine());
    }

private:
    static constexpr float kLife = 5;

    Routine MoveCoroutine() {
        for (_soulTime = kLife; _soulTime >= 0; _soulTime -= Time::kPhysicsStep) {
            co_await UnpausedStep();
            HasPrey() ? Hunt() : Circle();
        }
        FadeAndReturn(0.2f);
    }

    Routine SearchCoroutine() {
        while (_soulTime >= 0) {
            co_await Seconds(0.1f);
            if (!HasPrey()) Search();
        }
    }

    bool HasPrey() const { return _traceTarget && _traceTarget->Health > 0; }

    void Search() {
        const EnemyList nearest = InGameUtil::GetEntitiesInScreen(
            {.sort = InGameUtil::Sort::Nearest, .from = Position(), .maxCount = 1, .range = _searchRange});
        _traceTarget = nearest.empty() ? nullptr : nearest.front();
    }

    void Circle() {
        const Vec2 orbitPoint = _skill->player->Position() + Direction(_offset) * _radius;
        Turn(2 * kPi);
        SetPosition(Lerp(Position(), orbitPoint, 0.75f));
    }

    void Hunt() {
        SetPosition(Position() + Normalized(_traceTarget->HeartPos() - Position()) * (0.5f * _speed * Time::Delta()));
        TakeOrbit();
        Turn(6 * kPi);
    }

    /// Makes the orbit pass through where the soul is.
    void TakeOrbit() {
        const Vec2 fromHero = Position() - _skill->player->Position();
        _radius = Length(fromHero);
        _offset = Heading(fromHero);
    }

    /// One step along the orbit, at a speed in units a second.
    void Turn(float speed) {
        if (_radius >= 1e-5f) _offset += _sense * Time::kPhysicsStep * speed / _radius * kRadToDeg;
    }

    void OnTriggerEnter(Collider& other) override {
        if (_sprite->Alpha() < 1) return;
        PlayerSkillObject::OnTriggerEnter(other);
        if (!other.Get<EntityBase>()) return;
        StopAllRoutines();
        FadeAndReturn(0.1f);
    }

    Ref<Enemy> _traceTarget;
    float _searchRange = 0, _soulTime = 0;
    /// The orbit: its radius, the soul's heading as the hero sees it, and 1 for counter-clockwise or else -1.
    float _radius = 0, _offset = 0, _sense = 1;
};

/// A short swing that knocks enemies back and bullets out of the air. Evolved, it tears a soul out of every lesser
/// enemy that it hits. The legendary bat swings all the way round.
class Bat : public ActiveSkill {
public:
    Bat() : ActiveSkill(SkillID::IA_Bat, SkillID::IP_Defense) {}

    void Describe(Schema& schema) override {
        ActiveSkill::Describe(schema);
        schema.Field("sprite", _sprite);
        schema.Field("batCollider", _batCollider);
        schema.Field("legendCollider", _legendCollider);
        schema.Field("animator", _anim);
        schema.Field("batSoulSpeed", _batSoulSpeed);
        schema.Field("batSoulRange", _batSoulRange);
    }

    void StartSkill(Player& targetPlayer, int startLevel) override {
        ActiveSkill::StartSkill(targetPlayer, startLevel);
        _sprite->SetAlpha(0);
        _anim->SetBool("isLegend", specialAttack);
        Disarm();
        _isActivate = false;
        StartRoutine(DirRoutine());
    }

private:
    static constexpr int kMaxSouls = 75;

    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        skillCooldown = row[1];
        _size = row[2];
        _reach = row[3];
    }

    void OnUpgraded() override {
        _anim->SetBool("IsEvo", IsEvolved());
        StartRoutine(DirRoutine());
    }

    /// The bat is aimed only while it is in. Once out, it keeps its offset and its rotation.
    Routine DirRoutine() {
        while (true) {
            Self().SetLocalScale(Vec2(_size * player->rangeMultiply));
            co_await NextFrame();
            if (_isActivate)
                SetPosition(player->Position() + _additionalRange);
            else
                Aim();
        }
    }

    void Aim() {
        _additionalRange = specialAttack ? Vec2{} : player->Direction * _reach;
        if (!specialAttack) Self().SetRotation(Heading(player->Direction));
    }

    void SkillFunction() override { StartRoutine(SwingRoutine()); }

    Routine SwingRoutine() {
        Disarm();
        player->PlaySpecial(kSwingPose);
        SetActive(false);
        co_await NextFrame();

        SetActive(true);
        (specialAttack ? _legendCollider : _batCollider)->SetEnabled(true);
        PlayEffect(ByForm("Skill/BatSwing"));
        co_await Seconds(0.1f);

        Disarm();
        isRunning = false;
    }

    /// Brings the bat out, where it no longer hangs under the hero, or back in.
    void SetActive(bool activate) {
        _isActivate = activate;
        Self().SetParent(activate ? nullptr : &player->Self());
        if (!activate) return;
        SetPosition(player->Position() + _additionalRange);
        _anim->Restart(ByForm("Bat_Anim", "Evo") + (specialAttack ? "Legend" : ""));
    }

    void Disarm() {
        _batCollider->SetEnabled(false);
        _legendCollider->SetEnabled(false);
    }

    void OnTriggerStay(Collider& other) override {
        const auto body = Swat(other) ? nullptr : other.Get<EntityBase>();
        if (!body) return;
        const Vec2 knockBack = Normalized(other.Position() - Position()) * (static_cast<float>(level) * 0.25f + 2);
        if (Strike(*body, {.damage = MainDamage(_damage), .knockBack = knockBack}) <= 0 || !IsEvolved()) return;

        const auto enemy = other.Get<Enemy>();
        if (enemy && enemy->GetEnemyType() <= EnemyType::Special && skillObjectPool->PooledObjectCount() < kMaxSouls)
            Take<BatSoul>(enemy->HeartPos())
                .Init(*this, MainDamage(_damage), _batSoulSpeed * player->shotSpeedMultiply, _batSoulRange);
    }

    Ref<SpriteRenderer> _sprite;
    Ref<Collider> _batCollider, _legendCollider;
    Ref<Animator> _anim;
    float _batSoulSpeed = 10, _batSoulRange = 10;
    float _damage = 0, _size = 0, _reach = 0;
    /// From the hero to the bat, while it is out.
    Vec2 _additionalRange{};
    bool _isActivate = false;
};

}  // namespace

WW_COMPONENT(Bat);
WW_COMPONENT(BatSoul);

}  // namespace ww::skills
