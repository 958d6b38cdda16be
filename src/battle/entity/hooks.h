#pragma once

#include "engine/async/callbacks.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"

// The one rule of the battle's hooks: every handler runs, in subscription order. Amounts pass from each handler to the
// next, and any handler can veto.
namespace ww {

class EntityBase;

/// `Additional` skips the critical roll and the hooks. `Fatal` kills whatever the amount.
WW_ENUM(DamageCause, Hit, Bullet, Additional, Heal, Critical, Fatal);

/// One hit or heal: `body.Damaged({.damage = 10, .damager = this})`.
struct DamageInfo {
    /// While a hit with this id locks a body, so are all ids down to -99.
    static constexpr int kSharedID = -1;
    /// This id and those below it pass every lockout.
    static constexpr int kUnblockableID = -100;

    /// Negative heals.
    float damage = 0;
    /// Empty for a hazard.
    Ref<EntityBase> damager;
    Vec2 knockBack{};
    int damageID = kSharedID;
    /// Seconds for which the body refuses this id after the hit.
    float delay = 0.25f;
    DamageCause cause = DamageCause::Hit;
    float knockBackPower = 3;
};

template <class T>
class AmountHook : public Callbacks<T(T)> {
public:
    T Run(T amount) const {
        this->ForEach([&](const auto& entry) { Guarded("a battle hook", [&] { amount = entry.function(amount); }); });
        return amount;
    }
};

class DamageHook : public Callbacks<float(EntityBase& damager, EntityBase& damagee, float amount, DamageCause cause)> {
public:
    float Run(EntityBase& damager, EntityBase& damagee, float amount, DamageCause cause) const {
        ForEach([&](const Entry& entry) {
            Guarded("a damage hook", [&] { amount = entry.function(damager, damagee, amount, cause); });
        });
        return amount;
    }
};

template <class... Args>
class VetoHook : public Callbacks<bool(Args...)> {
public:
    /// False when any handler says so.
    bool Run(Args... arguments) const {
        bool agreed = true;
        this->ForEach(
            [&](const auto& entry) { Guarded("a battle hook", [&] { agreed &= entry.function(arguments...); }); });
        return agreed;
    }
};

using EntityDamageEvent = DamageHook::Function;
using EntityEnableEvent = VetoHook<EntityBase&>::Function;

}  // namespace ww
