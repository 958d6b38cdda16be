/*
 * Keeps a ring of spirits round the hero, each on its own cycle of waiting, claiming, darting and
 * returning. The skill owns the marks and the shared list of claimed enemies, and a SpiritObject
 * asks it for a target through Claim. When a spirit is spent or has left the view, End passes it
 * to ReturnSpirit, which frees the claim, gives the object back and starts the wait for that
 * slot's next spirit. FillSlots resets the whole ring at the start and after an upgrade.
 */
#include "battle/flow/game_management.h"
#include "battle/util/unpaused.h"
#include "engine/core/random.h"
#include "skills/active/active_skill.h"
#include "skills/base/player_skill_object.h"

namespace ww::skills {
namespace {

/// Spirits hover round the hero, one to a slot. Each spends itself on an enemy and comes back after the cooldown.
class Spirit : public ActiveSkill {
public:
    Spirit() : ActiveSkill(SkillID::IA_Spirit, SkillID::IP_Shotspeed) {}

    void Describe(Schema& schema) override {
        ActiveSkill::Describe(schema);
        schema.Field("summonDelay", _summonDelay);
        schema.Required("markSlot", _markSlot);
    }

    void StartSkill(Player& targetPlayer, int startLevel) override {
        ActiveSkill::StartSkill(targetPlayer, startLevel);
        Self().SetLocalPosition({0, -0.35f});
        FillSlots();
    }

    /// Reserves for a spirit at this place one of its three nearest enemies, but none that lies beyond the hero.
    Ref<Enemy> Claim(Vec2 from) {
        const Vec2 inward = Normalized(Position() + Vec2{0, 0.3f} - from);
        // An enemy must lie at least this angle away from the line to the hero, so spirits strike
        // outward. Three spirits give 120 degrees, a cosine of -0.5: a dot product of 0 is refused
        // and -0.8 passes. With one or two spirits the angle stops at 135, since 180 would leave
        // next to nothing to claim.
        const float blindCone = std::cos(std::min(360.f / static_cast<float>(_maxCount), 135.f) * kDegToRad);
        for (const Ref<Enemy>& enemy :
             InGameUtil::GetEntitiesInScreen({.sort = InGameUtil::Sort::Nearest, .from = from, .maxCount = 3})) {
            const bool isClaimed = std::ranges::find(_targetList, enemy) != _targetList.end();
            if (!isClaimed && glm::dot(inward, Normalized(enemy->HeartPos() - from)) <= blindCone)
                return _targetList.emplace_back(enemy);
        }
        return nullptr;
    }

    void ReturnSpirit(Object& spirit, int slot, const Ref<Enemy>& claimed) {
        // Frees the enemy for other spirits. `claimed` refers to a member of the spirit itself, so
        // it is used before the object goes back.
        std::erase(_targetList, claimed);
        ReturnObject(spirit);
        // The routine runs on the skill, so it goes on after the spirit has gone.
        StartRoutine(CreateSpiritCount(slot, skillCooldown));
    }

private:
    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        skillCooldown = row[1];
        // The row may ask for more spirits than there are marks; the cap keeps each slot a valid
        // index.
        _maxCount = std::min(row.Count(2), static_cast<int>(_markSlot.size()));
        _size = row[5];
    }

    void OnUpgraded() override { FillSlots(); }

    void FillSlots() {
        // Spirits taken back here do not pass through ReturnSpirit, so their claims are dropped
        // separately.
        _targetList.clear();
        skillObjectPool->ReturnAllObject();
        for (int slot = 0; slot < _maxCount; ++slot) {
            const int degrees = slot * (360 / _maxCount);
            _markSlot[slot]->SetLocalPosition(Rotated(kRight * 1.5f, static_cast<float>(degrees)));
            // The slots fill one after another: slot 3 waits 0.3 seconds longer than slot 0.
            StartRoutine(CreateSpiritCount(slot, static_cast<float>(slot) * 0.1f));
        }
    }

    Routine CreateSpiritCount(int slot, float cooldown);

    std::vector<Ref<Object>> _markSlot;
    EnemyList _targetList;
    float _summonDelay = 0, _damage = 0, _size = 0;
    int _maxCount = 0;
};

/// Waits in its slot, darts at the enemy it has claimed, and attacks wherever an enemy stops it.
class SpiritObject : public PlayerSkillObject {
public:
    void Describe(Schema& schema) override {
        PlayerSkillObject::Describe(schema);
        schema.Field("dartCollider", _dartCollider);
        schema.Field("stroke", _stroke);
        schema.Handler("Shoot", this, &SpiritObject::Shoot);
        schema.Handler("SetEvoState", this, &SpiritObject::SetEvoState);
        schema.Handler("End", this, &SpiritObject::End);
    }

    void Init(Spirit& skill, float damage, float size, int slot) {
        Arm(skill, damage);
        _spirit = &skill;
        _size = size;
        _slot = slot;
        // Objects are reused, so the target, state and stroke count of the last use are reset
        // before the search begins.
        _nextTarget = nullptr;
        _state = State::Idle;
        _evoState = 0;
        _dartCollider->SetEnabled(false);
        _stroke->SetLocalRotation(0);
        Self().SetLocalScale(Vec2(0.5f));
        _anim->Play(_skill->ByForm("Spirit"));
        if (skill.IsEvolved()) PlayEffectAt("Skill/Spirit_InitEvo", Position(), 0.25f);
        StartRoutine(SearchRoutine());
    }

private:
    enum class State { Idle, Darting, Attacking };

    Routine SearchRoutine() {
        while (!_nextTarget) {
            co_await Seconds(0.25f);
            if (!Battle().IsPause() && InView()) _nextTarget = _spirit->Claim(Position());
        }
        _anim->Play(_skill->ByForm("Spirit_Ready"));
    }

    void Shoot() {
        if (!_nextTarget) return End();
        const bool evolved = _skill->IsEvolved();
        // The direction is fixed at launch. The dart does not follow its target and may be stopped
        // by another enemy on the way.
        _dir = Normalized(_nextTarget->HeartPos() - Position());
        _speed = evolved ? 40 : 30;
        _state = State::Darting;
        _dartCollider->SetEnabled(true);
        LeaveHero();
        Self().SetRotation(Heading(_dir) + 90);
        Self().SetLocalScale({evolved ? 0.16f : 0.12f, 0.1f});
        TweenScale(Self(), {evolved ? 1.6f : 1.2f, 0.4f}, evolved ? 0.8f : 1.2f);
        _anim->Play(_skill->ByForm("Spirit_Shoot"));
        PlayEffectAt(_skill->ByForm("Skill/Spirit"), Position(), evolved ? 2 : 0.3f);
        StartRoutine(DartRoutine());
    }

    Routine DartRoutine() {
        while (InView()) {
            SetPosition(Position() + _dir * (_speed * Time::Delta()));
            co_await UnpausedFrame();
        }
        End();
    }

    void OnTriggerEnter(Collider& other) override {
        const auto enemy = other.Get<Enemy>();
        // This test comes before the next one on purpose: Attack changes the state, so in the
        // other order the contact that stops the dart would also count as a hit.
        if (enemy && _state == State::Attacking) Hit(*enemy);
        if (enemy && _state == State::Darting) Attack();
    }

    /// The clip switches on the trigger that hurts.
    void Attack() {
        _state = State::Attacking;
        _dartCollider->SetEnabled(false);
        // Ends DartRoutine, which would otherwise keep moving the spirit and call End once out of
        // view. The stretching tween must stop too, or it would overwrite the scale set below.
        StopAllRoutines();
        KillTweens(Self());
        Self().SetLocalScale(Vec2(_size * 1.2f));
        Self().SetRotation(_skill->IsEvolved() ? 0 : Self().Rotation() + Random::Range(80.f, 100.f));
        _anim->Play(_skill->ByForm("Spirit_Attack"));
    }

    /// Each stroke of the evolved attack comes from another side.
    void SetEvoState() {
        constexpr std::array kStrokeAngles{90.f, -220.f, -125.f};
        // Init sets the count to 0, so the strokes of an attack turn to 90, -220, -125 and then 90
        // again.
        _stroke->SetLocalRotation(kStrokeAngles[_evoState++ % kStrokeAngles.size()]);
    }

    void End() { _spirit->ReturnSpirit(Self(), _slot, _nextTarget); }
    bool InView() const { return InGameUtil::CheckCameraPos(Position(), 0.1f); }

    Ref<Spirit> _spirit;
    Ref<Collider> _dartCollider;
    Ref<Object> _stroke;
    Ref<Enemy> _nextTarget;
    State _state = State::Idle;
    float _size = 0;
    int _slot = 0;
    size_t _evoState = 0;
};

Routine Spirit::CreateSpiritCount(int slot, float cooldown) {
    co_await Seconds(_summonDelay + cooldown);
    auto& spirit = Take<SpiritObject>(_markSlot[slot]->Position());
    spirit.Self().SetParent(_markSlot[slot]);
    // Damage and size are worked out here, so a change in the hero's stats reaches a slot with its
    // next spirit.
    spirit.Init(*this, MainDamage(_damage), _size * player->rangeMultiply, slot);
}

}  // namespace

WW_COMPONENT(Spirit);
WW_COMPONENT(SpiritObject);

}  // namespace ww::skills
