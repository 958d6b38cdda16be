/*
 * Runs a pooled monster from preparation to reward. `AdditionalInit` readies the body, and
 * `Spawned` builds its move sets and starts its skills. From then on each step of the base asks
 * for a velocity, then a mass, then a clamp, and the velocity call also advances the skill
 * rotation. Hits scale with the hero's multipliers and may start phase skills. `PreDead` ends the
 * fight and drops the reward, and `Dead` gives the body back to its pool.
 */
#include "battle/entity/enemy.h"

#include "battle/entity/player.h"
#include "battle/flow/game_management.h"
#include "battle/item/drops.h"
#include "battle/pool/object_pool.h"
#include "battle/util/battle_sound.h"
#include "battle/util/in_game_util.h"
#include "battle/util/sprite_table.h"
#include "battle/wave/wave_manager.h"
#include "enemy_skills/base/enemy_skill_base.h"
#include "engine/core/random.h"

namespace ww {
namespace {

constexpr MoveSetInfo kDefaultMoveSet{MoveSetID::Follow, -1, 1.75f};
constexpr float kLargestFloat = std::numeric_limits<float>::max();
/// A little more than the walking hero. With heavier far ranks, a large crowd crushes its middle into a heap.
constexpr float kHeaviestMonster = 2000;
/// A boss that falls with less of the stage left drops nothing, as there is no time to pick it up.
constexpr float kLootSeconds = 3;

// A weight of 5 gives a common monster 510 and an elite 15000. Common ones reach the cap at a
// weight of 19.9. A boss and a wall ignore the weight, and the wall stays the heavier of the two.
float MassOf(EnemyType type, float weight) {
    switch (type) {
        case EnemyType::Elite:
            return weight * 1000 + 10000;
        case EnemyType::Boss:
            return 0.95f * kLargestFloat;
        case EnemyType::Wall:
            return 0.99f * kLargestFloat;
        default:
            return std::min(weight * 100 + 10, kHeaviestMonster);
    }
}

}  // namespace

WW_COMPONENT(Enemy);

void SkillSetInfo::Describe(Schema& schema) {
    schema.Optional("skill", skill);
    schema.Field("duration", duration);
}

void PhaseSkillSetInfo::Describe(Schema& schema) {
    schema.Field("skill", skill);
    schema.Field("duration", duration);
    schema.Required("healthPercent", healthPercent);
}

void Enemy::Describe(Schema& schema) {
    EntityBase::Describe(schema);
    schema.Field("shadow", shadow);
    schema.Field("enemyMoveSet", enemyMoveSet);
    schema.Field("enemySkills", enemySkills);
    schema.Field("enemyPhaseSkills", enemyPhaseSkills);
    schema.Field("eventList", eventList);
    schema.Field("collisionDelay", collisionDelay);
    schema.Field("knockBackDir", knockBackDir);
    schema.Field("knockBackPower", knockBackPower);
    schema.Handler("RunEvent", this, &Enemy::RunEvent);
    schema.Handler("HugeEnemySound", this, &Enemy::HugeEnemySound);
    schema.Handler("ScaleUp", this, &Enemy::ScaleUp);
    schema.Handler("ScaleDown", this, &Enemy::ScaleDown);
}

void Enemy::AdditionalInit(Player& targetPlayer, const EnemyData& enemyData, ObjectPool& myObjectPool, Color color) {
    player = &targetPlayer;
    _enemyData = &enemyData;
    _enemyObjPool = &myObjectPool;
    _isDead = _isSpawned = forceOverrideVel = false;
    overrideVel = {};
    moveSpeedMultiply = 1;
    // `Init` has just turned collision on; it stays off from here until `Spawned`.
    SetUseCollision(false);
    SetOnceVelocity({});
    // `Destroy` clears the event at the end of a life, so each new life has to subscribe again.
    OnEntityDamaged.Subscribe(this, &Enemy::OnDamaged);

    if (!enemyData.ignoreMoveSet) enemyMoveSet = enemyData.moveSets;
    // The rotation is never empty after this, which the index arithmetic in `GetMoveVelocity`
    // relies on. The default entry has no time limit.
    if (enemyMoveSet.empty()) enemyMoveSet.push_back(kDefaultMoveSet);
    _moveSetClass.clear();

    if (enemyData.entityAnimatorInfo) baseEntityAnimator->SetController(enemyData.entityAnimatorInfo);
    entitySprite->SetColor(color);
    entitySprite->SetEnabled(true);
    entitySprite->Self().SetLocalPosition({});
    // A boss is drawn by its template; every other body may have been something else in its last life.
    if (!IsBoss()) {
        entitySprite->SetSprite(enemyData.enemySprite);
        spriteCollider->SetOffset({0, EntitySize() * 0.333f});
    }

    // The fade that `PreDead` starts may still be running when the body is reused, and would hide
    // the new shadow.
    KillTweens(*shadow);
    shadow->SetEnabled(enemyData.shadowSize > 0);
    shadow->Self().SetLocalScale(Vec2(enemyData.shadowSize));
    shadow->SetSprite(SpriteInfo::Get("InGame", IsBoss() ? "Shadow_Boss" : "Shadow_Normal"));
}

// Durations and speed factors stay as they are. `Spawned` builds the move set objects from these
// ids, so a later call would not reach them.
void Enemy::ChangeToRushOnce() {
    for (MoveSetInfo& entry : enemyMoveSet) entry.moveSetID = MoveSetID::RushOnce;
}

// Builds one object per entry, so that `_moveSetIndex` fits both lists. The base comes last
// because it starts the stepping, which needs the objects, indices and timers set here.
void Enemy::Spawned() {
    for (const MoveSetInfo& entry : enemyMoveSet)
        _moveSetClass.emplace_back(IMoveSetBase::GetNewMoveSet(entry.moveSetID))->Init(*this, *player);
    _moveSetIndex = _skillSetIndex = 0;
    _moveSetTimer = _skillSetTimer = 0;
    _isSpawned = true;
    SetUseCollision(true);
    shadow->SetColor(kWhite);

    for (PhaseSkillSetInfo& phase : enemyPhaseSkills) {
        phase.isActivated = false;
        // Later starts come from `OnDamaged`, so without this a phase marked 100 would wait for
        // the first hit.
        if (phase.healthPercent >= 100) StartPhase(phase);
    }
    if (!enemySkills.empty()) StartCurrentSkill();
    EntityBase::Spawned();
}

void Enemy::StartPhase(PhaseSkillSetInfo& phase) {
    // Marked before the start, so that a hit taken during it cannot start the phase a second time.
    phase.isActivated = true;
    phase.skill->StartSkillWithDuration(*this, *player, phase.duration);
}

void Enemy::StartCurrentSkill() {
    if (const auto& skill = enemySkills[_skillSetIndex].skill) skill->StartSkill(*this, *player);
}

// An entry without a limit stays for good, and one without a skill is a rest whose time still
// counts. When the time is up the timer restarts from 0, dropping any excess. A rotation of one
// timed entry wraps to itself: its skill is destroyed and started again.
void Enemy::SkillCheck() {
    if (enemySkills.empty()) return;
    const SkillSetInfo& entry = enemySkills[_skillSetIndex];
    _skillSetTimer += kRotationStep;
    if (entry.duration <= 0 || _skillSetTimer < entry.duration) return;

    if (entry.skill) entry.skill->DestroySkill(false);
    _skillSetTimer = 0;
    _skillSetIndex = (_skillSetIndex + 1) % enemySkills.size();
    StartCurrentSkill();
}

// Gives a direction with a speed factor, which the base multiplies by the body's move speed. A
// dead or disabled body gets zero and its skills stop advancing.
Vec2 Enemy::GetMoveVelocity() {
    if (Health <= 0 || !isEnable) return {};
    SkillCheck();

    _moveSetTimer += kRotationStep;
    const MoveSetInfo& entry = enemyMoveSet.at(_moveSetIndex);
    // The skill and move timers have already advanced, so time under an override counts towards
    // the entry's duration, and a change that fell due meanwhile comes with the first step after
    // it. A `Null` entry returns here before its duration is looked at.
    if (forceOverrideVel || entry.moveSetID == MoveSetID::Null) return overrideVel;
    if (entry.duration <= 0 || _moveSetTimer < entry.duration)
        return _moveSetClass.at(_moveSetIndex)->MoveFunction() * entry.speedMultiply;

    _moveSetTimer = 0;
    _moveSetIndex = (_moveSetIndex + 1) % enemyMoveSet.size();
    IMoveSetBase& next = *_moveSetClass.at(_moveSetIndex);
    next.Reset();
    ForceStop();
    // The first step of a new move set takes only its direction, at four fifths of its factor:
    // 1.75 gives 1.4.
    return Normalized(next.MoveFunction()) * enemyMoveSet[_moveSetIndex].speedMultiply * 0.8f;
}

void Enemy::SetMass() {
    // The far ranks of a crowd weigh more, so that they press the near ones onto the hero.
    const float speed = Length(vel);
    const float remoteness = Distance(Position(), player->Position()) / (0.2f * Battle().camera->size);
    // The exponent runs from 2 near the hero to 20 far away. At speed 2 the base lies between 1.5
    // and 3, so a near common monster weighs 2.25 to 9, a mass of 235 to 910. At remoteness 2 the
    // exponent is 4, and the upper end, 81, already meets the cap.
    const float weight = std::pow(Random::Range(0.75f * speed, 1.5f * speed), 2 * std::clamp(remoteness, 1.f, 10.f));
    // The base leaves a body that wants to stand the velocity it has, so a standing boss is
    // stopped here.
    if (IsBoss() && weight <= 0) {
        ForceStop();
        vel = {};
    }
    entityRigidbody->mass = MassOf(GetEnemyType(), weight);
}

// Replaces the base's test. After a true result `Step` returns before its own on-screen switch, so
// the sprite stays as it is set here.
bool Enemy::CheckClamp() {
    const auto inside = skipClamp ? std::nullopt : InGameUtil::NeedClampedPosLegacy(Position(), vel);
    if (!inside) return false;
    entitySprite->SetEnabled(InGameUtil::NeedClampedPos(Position(), vel, -10).has_value());
    StopAt(*inside);
    return true;
}

float Enemy::Damaged(DamageInfo hit) {
    if (!_isSpawned) return 0;
    if (IsStrong()) hit.knockBack = {};
    if (IsBoss() && hit.cause == DamageCause::Fatal) hit.cause = DamageCause::Hit;
    Player& hero = *player;
    // The bonuses add up instead of multiplying: 1.5 global and 1.25 default give 1.75, not 1.875.
    hit.damage *=
        hero.damageGlobalMultiply + (IsStrong() ? hero.damageSpecialMultiply : hero.damageDefaultMultiply) - 1;

    const float result = EntityBase::Damaged(std::move(hit));
    if (result > 0) PlayEffectAt("InGame/EnemyAttack", Position());
    // A fallen enemy leaves only its position, since its body goes back to the pool for another
    // life.
    if (Health > 0)
        hero.lastDamagedEnemy = this;
    else
        hero.lastDeadEnemy = Position();
    return result;
}

// Health has not fallen yet, so the share is worked out in advance: 120 of 200 with a hit of 30
// leaves 45 percent, which starts a phase marked 50 but not one marked 40. One hit can start
// several phases, and does so even under `isGodMode`, which only takes away the damage.
float Enemy::OnDamaged(EntityBase&, EntityBase&, float amount, DamageCause) {
    if (amount <= 0) return amount;
    const float percentLeft = (Health - amount) / MaxHealth * 100;
    for (PhaseSkillSetInfo& phase : enemyPhaseSkills)
        if (!phase.isActivated && phase.healthPercent >= percentLeft) StartPhase(phase);
    return isGodMode ? 0 : amount;
}

void Enemy::PreDead() {
    // A second call in the same life would drop the reward twice. `AdditionalInit` resets the
    // flag.
    if (std::exchange(_isDead, true)) return;
    EntityBase::PreDead();
    forceOverrideVel = true;
    overrideVel = {};
    if (IsBoss()) StartRoutine(InGameUtil::ExplodeEffect(Position(), 0.8f, 0.5f, 3));
    TweenAlpha(*shadow, 0, 0.4f);
    for (const SkillSetInfo& entry : enemySkills)
        if (entry.skill) entry.skill->DestroySkill(true);
    baseEntityAnimator->Play("EntityDead", BodyLayer::kBase);
    SummonReward();
}

void Enemy::SummonReward() {
    GameManagement& battle = Battle();
    if (IsBoss()) {
        battle.AddBossKillCount();
        battle.fenceObjectPool->ReturnAllObject();
        battle.AddScroll(Random::Range(0, 6));
        PlayMusic("BGM/InGameBGM");
        SoundManager::Instance()->ChangeBGMVolume(1, 0.25f, true);
        // The kill, the scroll and the music come before this, so a boss that falls late loses
        // only its pickups.
        if (battle.waveManager->RemainTime() <= kLootSeconds) return;
        // A boss may fall in a charge that has taken it out of the arena, where pickups are lost.
        const Vec2 spot = battle.finalRect().Clamp(Position(), -1);
        for (const auto drop : {Drops::Treasure, Drops::Heal, Drops::Magnet}) battle.GenerateItemData(drop(spot));
    } else if (GetEnemyType() == EnemyType::Elite) {
        battle.GenerateItemData(Drops::Treasure(Position()));
    } else if (!battle.isRecordingMode) {
        battle.GenerateItemData(Drops::EnemyExp(Position(), _enemyData->betterReward));
    }
}

// Every body counts as a kill here, so a boss counts in both tallies.
void Enemy::Dead() {
    SetUseCollision(false);
    ForceStop();
    _enemyObjPool->ReturnObject(Self());
    Battle().AddKillCount();
    EntityBase::Dead();
}

void Enemy::HugeEnemySound() {
    if (IsBoss() || GetEnemyType() == EnemyType::Wall) PlayEffect("InGame/BossAppear");
}

void Enemy::ScaleUp(float duration) {
    entitySprite->Self().SetLocalScale({});
    // `isEnable` rather than true, so that a body killed while it grows does not collide again.
    TweenScale(entitySprite->Self(), defaultScale, duration).OnComplete(this, [this] { SetUseCollision(isEnable); });
}

void Enemy::ScaleDown(float duration) {
    SetUseCollision(false);
    TweenScale(entitySprite->Self(), 0, duration);
}

}  // namespace ww
