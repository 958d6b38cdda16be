// The damage entry of `EntityBase`.
#include "battle/entity/entity_base.h"
#include "battle/flow/game_management.h"
#include "engine/core/random.h"

namespace ww {
namespace {

/// Rounds down, except for what is only a rounding error short of the next number.
int WholeAmount(float damage) {
    // Floor goes towards minus infinity, so 9.6 becomes 9 but a heal of -3.5 becomes -4. At 9.995
    // the remainder of 0.995 reaches 0.99 and gives 10.
    const int whole = FloorToInt(damage);
    return damage - static_cast<float>(whole) >= 0.99f ? CeilToInt(damage) : whole;
}

}  // namespace

float EntityBase::Damaged(DamageInfo hit) {
    const int whole = WholeAmount(hit.damage);
    if (Refuses(hit, whole)) return 0;
    const float amount = ApplyAttacker(hit, static_cast<float>(whole));
    if (Health < 0) return 0;

    float result = 0;
    if (hit.cause == DamageCause::Fatal) {
        result = Health;
    } else if (amount < 0) {
        result = amount * regenerationMultiply;
        hit.cause = DamageCause::Heal;
    } else {
        TakeImpact(hit);
        result = amount * (1 - Defense());
    }
    // Only the stored health is clamped, not `result`: 10 damage at a defense of 0.25 gives 7.5,
    // which takes a health of 5 to 0 and still returns 7.5.
    Health = std::max(0.f, std::min(Health - result, FinalHealth()));
    RefreshHealthBar();

    if (Health <= 0 && isEnable) {
        // Death starts before the speed factor is zeroed, because the hero's `PreDead` saves that
        // factor for his revival.
        StartDeath();
        SetOnceVelocity({});
        moveSpeedMultiply = 0;
    }
    Battle().DamageShow(Position(), result, hit.damager ? hit.damager->Damage : result, hit.cause);
    return result;
}

bool EntityBase::Refuses(const DamageInfo& hit, int amount) const {
    if (amount == 0) return true;
    // The lockouts first: they refuse most of a crowd's hits, and the collider lies on another cache line.
    const bool locked = hit.damageID > DamageInfo::kUnblockableID &&
                        std::ranges::any_of(_damageCooldown, [&, now = Time::Now()](const Lockout& lockout) {
                            return lockout.until > now &&
                                   (lockout.damageID == hit.damageID || lockout.damageID == DamageInfo::kSharedID);
                        });
    // Lockouts bind heals as well, but a disabled body or collider refuses damage only, so a dead
    // body can still be healed.
    return locked || (amount > 0 && !(isEnable && UseCollision()));
}

float EntityBase::ApplyAttacker(DamageInfo& hit, float amount) {
    if (!hit.damager || (hit.cause != DamageCause::Hit && hit.cause != DamageCause::Bullet)) return amount;
    EntityBase& damager = *hit.damager;
    if (amount >= 1 && Random::Value() <= damager.criticalRate) {
        // With a rate of 1.5, a `criticalDamageMultiply` of 1 and overdrive, 0.5 is added and a
        // hit of 10 becomes 10 * 2.5 = 25.
        const float overdrive = damager.criticalOverdrive ? std::max(damager.criticalRate - 1, 0.f) : 0;
        hit.cause = DamageCause::Critical;
        amount *= 1 + damager.criticalDamageMultiply + overdrive;
    }
    // The victim's hooks see the amount first, and the attacker's get what they leave. A body that
    // hits or heals itself runs only the first set.
    amount = OnEntityDamaged.Run(damager, *this, amount, hit.cause);
    return &damager != this && amount > 0 ? damager.OnEntityAttacked.Run(damager, *this, amount, hit.cause) : amount;
}

void EntityBase::TakeImpact(const DamageInfo& hit) {
    if (SqrLength(hit.knockBack) > 0) SetOnceVelocity(hit.knockBack * hit.knockBackPower);
    if (damageParticle) damageParticle->Play();
    baseEntityAnimator->Restart("Flash", BodyLayer::kFlash);
    // The new delay replaces any older one for the same id, so the list holds at most one entry
    // per id.
    std::erase_if(_damageCooldown, [&](const Lockout& lockout) { return lockout.damageID == hit.damageID; });
    _damageCooldown.push_back({hit.damageID, Time::Now() + hit.delay});
}

void EntityBase::StartDeath() {
    isEnable = false;
    SetUseCollision(false);
    PreDead();
    StopSpecial();
    baseEntityAnimator->Play("EntityDead", BodyLayer::kBase);
}

float EntityBase::InstantKill(Ref<EntityBase> damager, Vec2 knockBack, float knockBackPower) {
    // The amount of 1 only gets past the zero check; `Fatal` then takes all health, whatever the
    // defense. Lockouts and a disabled collider still refuse it.
    return Damaged({.damage = 1,
                    .damager = std::move(damager),
                    .knockBack = knockBack,
                    .delay = 0,
                    .cause = DamageCause::Fatal,
                    .knockBackPower = knockBackPower});
}

void EntityBase::InstantKillWithoutEffect() {
    // Without health the movement routine ends, and cannot replace the death clip with a walk.
    Health = 0;
    StartDeath();
}

}  // namespace ww
