/*
 * Turns the stick into the hero's movement and facing, takes his damage and experience, and
 * carries him through death and revival. When his health runs out, `PreDead` slows time to a halt
 * and only then lets the base class go on. `Destroy` offers the last chance once and loses the
 * battle the next time. `Revive` restores his speed, clears the lockouts and, after a delay, turns
 * the collider on again.
 */
#include "battle/entity/player.h"

#include "battle/entity/enemy.h"
#include "battle/flow/game_management.h"
#include "battle/input/virtual_joystick.h"
#include "battle/item/item_manager.h"
#include "battle/util/battle_sound.h"
#include "data/config/global_value.h"
#include "engine/device/device.h"
#include "skills/base/skill_base.h"

namespace ww {
namespace {

constexpr float kSlowMotionSeconds = 1.5f;
constexpr float kUntouchableSeconds = 2;
constexpr int kVibrationMilliseconds = 50;

}  // namespace

WW_COMPONENT(Player);

void Player::Describe(Schema& schema) {
    EntityBase::Describe(schema);
    schema.Field("itemEater", itemEater);
    schema.Field("attributeHolder", attributeHolder);
    schema.Field("spriteParent", spriteParent);
    schema.Field("arrow", arrowTransform);
    schema.Field("trailParticle", trailParticle);
    schema.Field("trailRenderer", trailRenderer);
    schema.Field("skillSprite", skillSprite);
    schema.Field("skillSlot", skillSlot);
    schema.Field("deadTimeEase", _deadTimeEase);
    schema.Handler("Revive", this, &Player::Revive);
    schema.Handler("ToggleGodMode", this, &Player::ToggleGodMode);
}

void Player::Start() {
    arrowTransform->SetActive(false);
}

void Player::Init(const Stats& stats) {
    Exp = 0;
    Level = 1;
    Gold = 0;
    ResetMultipliers();
    _lastChance = true;
    _godMode = false;
    Attributes.clear();
    stageEffects.clear();
    ActiveSkills.Clear();
    PassiveSkills.Clear();
    OnLevelUp.Clear();

    SetPosition({});
    Direction = kUp;
    joystick->ResetStick();
    Battle().SetItemRange(Battle().ItemRange());
    EntityBase::Init(stats);
    // `DirectionSetting` mirrors him with a negative x scale, which may be left from an earlier
    // battle; without `abs` it would reverse his facing.
    defaultScale = std::abs(spriteParent->LocalScale().x);
    baseEntityAnimator->SetEnabled(true);
    entitySprite->SetEnabled(true);
}

void Player::ResetMultipliers() {
    rangeMultiply = durationMultiply = cooldownMultiply = shotSpeedMultiply = goldMultiply = expMultiply = 1;
    moveSpeedMultiply = healthMultiply = damageGlobalMultiply = damageDefaultMultiply = damageSpecialMultiply = 1;
    additionalHealAmount = 0;
}

void Player::ResetStat(float health, float damage, float speed) {
    MaxHealth = Health = health;
    Damage = damage;
    MoveSpeed = speed;
    ResetMultipliers();
}

Vec2 Player::GetMoveVelocity() {
    if (SqrLength(Position() - _prevPos) >= 1e-10f) Battle().SetItemRange(Battle().ItemRange());
    _prevPos = Position();
    if (Health <= 0 || !isEnable) return {};

    const Vec2 stick = Normalized({joystick->Horizontal(), joystick->Vertical()});
    isMove = stick != Vec2{};
    if (isMove) Direction = stick;
    arrowTransform->SetRotation(Heading(Direction));
    // A centred stick keeps the last `Direction`. Forced movement still lets him aim, but returns
    // before `ForceStop`, which would cancel its velocity.
    if (isForceMode) return {};

    ForceStop();
    arrowTransform->SetActive(true);
    return stick;
}

void Player::DirectionSetting() {
    // Mirrors when the heading and the drawn side differ: a picture drawn facing right with
    // `Direction.x` at -1 gives -1. Straight up or down counts as right.
    const float side = (Direction.x < 0) == flipSprite ? 1.f : -1.f;
    spriteParent->SetLocalScale({side * defaultScale, spriteParent->LocalScale().y});
    trailParticle->Self().SetLocalScale({side, 1});
}

void Player::OnCollisionStay(Collider& other) {
    if (const auto enemy = other.Get<Enemy>()) {
        // Without an id of its own the hit uses the shared one, so one enemy's `collisionDelay`
        // also holds off the others that touch him.
        Damaged({.damage = enemy->Damage,
                 .damager = enemy,
                 .knockBack = enemy->knockBackDir,
                 .delay = enemy->collisionDelay,
                 .knockBackPower = enemy->knockBackPower});
    }
}

float Player::Damaged(DamageInfo hit) {
    if (_godMode && hit.damage >= 0) return 0;
    if (hit.damage > 0 && Device::Get().IsPhone() && GlobalValue::Get().IsVibration)
        Device::Get().Vibrate(kVibrationMilliseconds);

    const float result = EntityBase::Damaged(hit);
    if (result >= 0) return result;
    PlayEffect("InGame/HP_Heal");
    if (Health > 0) return result;

    Health = std::min(FinalHealth(), -result);
    Battle().DamageShow(Position(), result, hit.damager ? hit.damager->Damage : result, hit.cause);
    return -result;
}

void Player::GetExp(float addExp) {
    Exp += OnExpConsume.Run(expMultiply * addExp);
    PlayEffect("InGame/Exp", 0.5f);
    if (!Battle().CheckExp()) return;
    // Handlers still see the old `Level`, which goes up after they have run.
    OnLevelUp.Invoke(*this);
    ++Level;
}

void Player::PreDead() {
    SoundManager::Instance()->ChangeBGMVolume(0, 0.5f, false);
    // Saved here because the damage entry zeroes the factor next. If 1.3 is saved and a bonus of
    // 0.2 is taken off while he lies dead, the factor goes from 0 to -0.2 and `Revive` makes it
    // 1.1.
    _prevSpeedMul = moveSpeedMultiply;
    // Runs in unscaled time: it brings the time scale itself down to 0, and in scaled time it
    // would stall before `OnComplete`.
    _slowMotion = TweenFloat(*this, Battle().defaultTimeScale, 0, kSlowMotionSeconds, Time::SetScale)
                      .SetEase(_deadTimeEase)
                      .SetUnscaled()
                      .OnComplete(this, [this] { EntityBase::PreDead(); });
}

void Player::Destroy(bool) {
    // The first death returns before the base `Destroy`, which leaves him in place for `Revive`.
    if (std::exchange(_lastChance, false)) return Battle().LastChance();
    EntityBase::Destroy(true);
    Battle().SetGameEnd(false);
}

void Player::BeginRevival(int pose) {
    SoundManager::Instance()->ChangeBGMVolume(1, 0.25f, true);
    PlaySpecial(pose);
    revivng = true;
}

void Player::Revive(int cause) {
    _slowMotion.Kill();
    Battle().SetIsPause(Battle().IsPause());
    SoundManager::Instance()->ChangeBGMVolume(1, 0.25f, true);

    isEnable = true;
    revivng = true;
    // Added, so that a bonus which ended while he lay there stays ended.
    moveSpeedMultiply += std::exchange(_prevSpeedMul, 0);
    // That of the killing blow would refuse the heal which brings him back.
    ClearLockouts();
    // For any other cause health is not filled here, so the healing has to come from `OnRevival`.
    if (cause == 0) Health = FinalHealth();
    OnRevival.Invoke(*this, cause);

    baseEntityAnimator->Play("EntityIdle", BodyLayer::kBase);
    SetOnceVelocity({});
    RefreshHealthBar();
    Spawned();
    // Ten fades of 0.2 seconds fill `kUntouchableSeconds`, and an even number of them ends at the
    // alpha he started with.
    TweenAlpha(*entitySprite, 0.3f, 0.2f).SetEase(Ease::Linear).SetLoops(10, LoopType::Yoyo);
    CallAfter(this, Seconds(kUntouchableSeconds), [this] {
        SetUseCollision(true);
        revivng = false;
    });
}

}  // namespace ww
