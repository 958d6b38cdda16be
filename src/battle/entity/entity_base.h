#pragma once

#include "battle/entity/hooks.h"
#include "engine/core/ordered_map.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "skills/base/aliment_base.h"

namespace ww {

/// The animator layers that all bodies share.
struct BodyLayer {
    /// Appearing, walking, standing, dying.
    static constexpr int kBase = 0;
    /// The "EntitySP" states of skills.
    static constexpr int kSpecial = 1;
    static constexpr int kAliment = 2;
    static constexpr int kFlash = 3;
};

/// A body on the battlefield. A life runs `Init`, the appear clip, `Spawned`, any number of `Damaged`, then `PreDead`,
/// the death clip, `Dead` and `Destroy`.
class EntityBase : public Component {
public:
    enum class AnimState { Idle, Walk, Special, Dead };

    struct Stats {
        float health = 1;
        float moveSpeed = 0;
        float defense = 0;
        float damage = 0;
    };

    void Describe(Schema& schema) override;

    virtual void Init(const Stats& stats);
    virtual void Spawned();
    virtual void PreDead();
    virtual void Dead();
    virtual void Destroy(bool setActive);
    /// Freezes the body for the result screen.
    virtual void EmergencyStop();

    /// The only way in which health changes. Returns the damage taken, the heal as a negative number, or 0 if refused.
    virtual float Damaged(DamageInfo hit);
    float InstantKill(Ref<EntityBase> damager, Vec2 knockBack = {}, float knockBackPower = 3);
    void InstantKillWithoutEffect();

    /// The share of damage that is absorbed.
    float Defense() const { return _defense; }
    virtual void SetDefense(float defense) { _defense = defense; }
    float FinalHealth() const { return MaxHealth * healthMultiply; }
    float FinalMoveSpeed() const { return MoveSpeed * moveSpeedMultiply; }

    /// A third of the picture's diagonal.
    float EntitySize() const;
    /// Where skills aim.
    Vec2 HeartPos() const;
    virtual bool IsInScreen() const;

    /// A knock-back or dash, which fades out over the next steps and suspends the body's own movement meanwhile.
    Vec2 OnceVelocity() const { return _onceVelocity; }
    void SetOnceVelocity(Vec2 velocity);
    Vec2 EntityVelocity() const;
    void SetEntityVelocity(Vec2 velocity);
    void AddVelocity(Vec2 force) { entityRigidbody->AddForce(force); }
    void ForceStop() { SetEntityVelocity({}); }
    /// Faces left when `isFlip`.
    void ForceDirSet(bool isFlip);
    /// Hides the picture until the next step.
    void SetEdgeOn(bool edgeOn) { entitySprite->SetEnabled(!edgeOn); }

    bool UseCollision() const { return spriteCollider->Enabled(); }
    void SetUseCollision(bool enabled) { spriteCollider->SetEnabled(enabled); }

    /// Plays "EntitySP n", unless it is playing.
    void PlaySpecial(int number);
    void StopSpecial();

    float MaxHealth = 0;
    float Health = 0;
    float MoveSpeed = 0;
    float Damage = 0;

    float regenerationMultiply = 1;
    float healthMultiply = 1;
    float moveSpeedMultiply = 1;
    float damageGlobalMultiply = 1;
    /// Against elites and bosses, and against all others.
    float damageSpecialMultiply = 1, damageDefaultMultiply = 1;
    float criticalRate = 0;
    /// The extra damage of a critical hit, as a share of the hit.
    float criticalDamageMultiply = 1;
    /// The part of `criticalRate` above 1 adds to that share.
    bool criticalOverdrive = false;

    OrderedMap<AlimentID, std::shared_ptr<AlimentBase>> Aliments;

    DamageHook OnEntityDamaged, OnEntityAttacked;
    VetoHook<EntityBase&> OnEntityDead, OnEntitySpawn;

    Ref<SpriteRenderer> entitySprite, healthSpriteSlot, healthSprite;
    Ref<ParticleSystem> damageParticle;
    Ref<Rigidbody> entityRigidbody;
    Ref<Collider> spriteCollider;
    Ref<Animator> baseEntityAnimator;
    bool useHealthBar = false;
    /// The health bar also shows at full health.
    bool ignoreMaxHealth = false;
    /// The picture is drawn facing left.
    bool flipSprite = false;

    /// Alive.
    bool isEnable = false;
    bool isForceMode = false;
    /// The body may leave the arena, and does not turn round.
    bool skipClamp = false;
    /// `Init` found it outside the arena.
    bool clampedOnFirstFrame = false;
    /// The velocity that the current step asks for.
    Vec2 vel{};
    AnimState animState = AnimState::Idle;
    float defaultScale = 1;

protected:
    /// What is left of a knock-back after each step.
    virtual float ForceDistortion() const { return 0.6f; }
    /// Whether `OnEntityDead` runs before the death clip or after it.
    virtual bool TriggerOnPreDead() const { return true; }
    virtual bool RunMoveRoutine() const { return true; }
    virtual Wait StepWait() const;
    /// The direction and relative speed that the body wants for this step.
    virtual Vec2 GetMoveVelocity() { return {}; }
    /// Puts the body back when it is about to leave the arena, and says so.
    virtual bool CheckClamp();
    virtual void DirectionSetting();
    virtual void SetMass();

    void StopAt(Vec2 position);
    void RefreshHealthBar();
    void ClearLockouts() { _damageCooldown.clear(); }

private:
    struct Lockout {
        int damageID;
        float until;
    };

    Routine MoveCoroutine();
    /// Every frame, with the body's object as `body`.
    static void KeepInArena(const Tracked& self, void* body);
    /// False once the body has died.
    bool Step();
    /// Advances the body's effects. False once the body has died.
    bool StepAliments();
    bool CanMove() const { return entityRigidbody && !entityRigidbody->IsStatic(); }

    bool Refuses(const DamageInfo& hit, int amount) const;
    float ApplyAttacker(DamageInfo& hit, float amount);
    void TakeImpact(const DamageInfo& hit);
    void StartDeath();

    float _defense = 0;
    Vec2 _onceVelocity{};
    std::vector<Lockout> _damageCooldown;
};

}  // namespace ww
