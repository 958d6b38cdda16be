#include "battle/entity/entity_base.h"

#include "battle/flow/game_management.h"
#include "battle/util/in_game_util.h"

namespace ww {
namespace {

/// A knock-back this slow is over.
constexpr float kRestingKnockBack = 0.3f;
/// How far a body may stick out of the arena.
constexpr float kClampSlack = 0.1f;

}  // namespace

void EntityBase::Describe(Schema& schema) {
    schema.Field("entitySprite", entitySprite);
    schema.Field("animator", baseEntityAnimator);
    schema.Field("collider", spriteCollider);
    schema.Optional("rigidbody", entityRigidbody);
    schema.Optional("damageParticle", damageParticle);
    schema.Optional("healthSpriteSlot", healthSpriteSlot);
    schema.Optional("healthSprite", healthSprite);
    schema.Field("useHealthBar", useHealthBar);
    schema.Field("ignoreMaxHealth", ignoreMaxHealth);
    schema.Field("flipSprite", flipSprite);
    schema.Field("criticalRate", criticalRate);
    schema.Handler("UseCollision", this, &EntityBase::SetUseCollision);
}

void EntityBase::Init(const Stats& stats) {
    Aliments.Clear();
    ClearLockouts();
    MaxHealth = Health = stats.health;
    MoveSpeed = stats.moveSpeed;
    Damage = stats.damage;
    SetDefense(stats.defense);
    isEnable = true;

    defaultScale = std::abs(entitySprite->Self().LocalScale().x);
    SetUseCollision(true);
    if (damageParticle) damageParticle->Self().SetLocalScale(Vec2(EntitySize()));
    RefreshHealthBar();
    clampedOnFirstFrame = CheckClamp();
}

void EntityBase::Spawned() {
    StopAllRoutines();
    if (RunMoveRoutine()) StartRoutine(MoveCoroutine());
    OnEntitySpawn.Run(*this);
}

void EntityBase::PreDead() {
    if (TriggerOnPreDead() && !OnEntityDead.Run(*this)) return;
    if (damageParticle) damageParticle->Play();
    isEnable = false;
    SetUseCollision(false);
}

void EntityBase::Dead() {
    if (TriggerOnPreDead() || OnEntityDead.Run(*this)) Destroy(false);
}

void EntityBase::Destroy(bool setActive) {
    if (damageParticle && setActive) damageParticle->Play();
    OnEntityDamaged.Clear();
    OnEntityAttacked.Clear();
    OnEntityDead.Clear();
    OnEntitySpawn.Clear();
    Self().SetActive(setActive);
}

void EntityBase::EmergencyStop() {
    moveSpeedMultiply = 0;
    StopAllRoutines();
    SetUseCollision(false);
    ForceStop();
    if (CanMove()) entityRigidbody->Sleep();
    baseEntityAnimator->SetEnabled(false);
}

float EntityBase::EntitySize() const {
    // The drawing's own size, because clips squash the bounds all the time.
    return Length(entitySprite->GetSprite().WorldSize()) * 0.333f;
}

Vec2 EntityBase::HeartPos() const {
    return Position() + spriteCollider->Offset();
}

bool EntityBase::IsInScreen() const {
    return InGameUtil::CheckCameraPos(Position(), 0.1f);
}

void EntityBase::SetOnceVelocity(Vec2 velocity) {
    if (!CanMove()) return;
    _onceVelocity = velocity;
    entityRigidbody->SetVelocity(velocity);
    isForceMode = Length(velocity) > kRestingKnockBack;
}

Vec2 EntityBase::EntityVelocity() const {
    return CanMove() ? entityRigidbody->Velocity() : Vec2{};
}

void EntityBase::SetEntityVelocity(Vec2 velocity) {
    if (CanMove()) entityRigidbody->SetVelocity(velocity);
}

void EntityBase::ForceDirSet(bool isFlip) {
    entitySprite->Self().SetLocalScale({isFlip == flipSprite ? defaultScale : -defaultScale, defaultScale});
}

void EntityBase::PlaySpecial(int number) {
    baseEntityAnimator->Play(fmt::format("EntitySP {}", number), BodyLayer::kSpecial);
}

void EntityBase::StopSpecial() {
    baseEntityAnimator->Play("EntitySP_None", BodyLayer::kSpecial);
}

void EntityBase::RefreshHealthBar() {
    if (useHealthBar) healthSprite->SetSize({Clamp01(Health / FinalHealth()), healthSprite->Size().y});
}

Wait EntityBase::StepWait() const {
    return Seconds(Battle().enemyDelay);
}

Routine EntityBase::MoveCoroutine() {
    baseEntityAnimator->Play("EntityWalk", BodyLayer::kBase);
    StopSpecial();
    StartEveryFrame({&EntityBase::KeepInArena, &Self()});
    co_await PhysicsStep();
    while (!Battle().isPlaying) co_await NextFrame();

    const Wait step = StepWait();
    do {
        co_await step;
    } while (Step());
}

bool EntityBase::Step() {
    if (!CanMove()) return true;
    if (Battle().IsPause()) {
        ForceStop();
        entityRigidbody->Sleep();
        return true;
    }

    vel = GetMoveVelocity() * std::max(FinalMoveSpeed(), 0.f);
    SetMass();
    if (entityRigidbody->IsSleeping()) entityRigidbody->SetVelocity(vel);
    const bool knockedBack = isForceMode;
    if (CheckClamp()) {
        SetOnceVelocity({});
        // A body that walks into the edge of the arena stands still, but its effects run on.
        return knockedBack || StepAliments();
    }
    if (isForceMode) {
        entitySprite->SetEnabled(true);
        SetOnceVelocity(_onceVelocity * ForceDistortion());
        return true;
    }

    const bool inScreen = IsInScreen();
    entitySprite->SetEnabled(inScreen);
    if (useHealthBar) healthSpriteSlot->Self().SetActive(inScreen && (Health < FinalHealth() || ignoreMaxHealth));
    if (!StepAliments()) return false;

    // A body that wants to stand keeps the velocity it has.
    const bool walking = vel != Vec2{};
    if (walking) entityRigidbody->SetVelocity(vel);
    if (animState == AnimState::Idle || (animState == AnimState::Walk && !walking)) {
        animState = walking ? AnimState::Walk : AnimState::Idle;
        baseEntityAnimator->Play(walking ? "EntityWalk" : "EntityIdle", BodyLayer::kBase);
    }
    if (entityRigidbody->Velocity() != Vec2{}) DirectionSetting();
    return true;
}

bool EntityBase::StepAliments() {
    // The step that finds the body dead still advances its effects, once; then it ends whatever they did to the health,
    // so that a late heal cannot walk the body out of its death clip.
    for (const auto& aliment : Aliments.Values()) aliment->OnAliment();
    if (Health > 0 && isEnable) return true;
    SetUseCollision(false);
    return false;
}

void EntityBase::KeepInArena(const Tracked& self, void* body) {
    // A whole crowd runs this every frame. The scheduler hands over the object, and the flag, which lies in another
    // cache line, is read only for the rare body that is outside: nearly every body is inside, and putting it where
    // it is would only cost time.
    if (!Battle().isFinalClamp()) return;
    Object& object = *static_cast<Object*>(body);
    const Vec2 position = object.Position(), inside = Battle().finalRect().Clamp(position, kClampSlack);
    if (inside != position && !static_cast<const EntityBase&>(self).skipClamp) object.SetPosition(inside);
}

bool EntityBase::CheckClamp() {
    const auto inside = skipClamp ? std::nullopt : InGameUtil::NeedPerfectClampedPos(Position(), vel);
    if (inside)
        StopAt(*inside);
    else
        entitySprite->SetEnabled(true);
    return inside.has_value();
}

void EntityBase::StopAt(Vec2 position) {
    SetPosition(position);
    ForceStop();
    vel = {};
}

void EntityBase::DirectionSetting() {
    if (!skipClamp) ForceDirSet(vel.x < 0);
}

void EntityBase::SetMass() {
    entityRigidbody->mass = Length(vel) * 300 + 1;
}

}  // namespace ww
