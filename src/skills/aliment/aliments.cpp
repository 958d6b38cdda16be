/*
 * Implements the timed effects on a body. The stat effects apply Change with their level at the
 * start and with its negative at the end, so both calls must see the same Level. Scald and
 * regeneration work through HurtBody, and the shield hooks into the body's damage event.
 */
#include "skills/aliment/aliments.h"

#include "battle/entity/player.h"
#include "battle/flow/game_management.h"

namespace ww::skills {

void StatAliment::OnAlimentEnd() {
    Change(-Level);
    AlimentBase::OnAlimentEnd();
}

void DamageIncrease::Change(float levels) {
    _body->damageGlobalMultiply += 0.01f * levels;
}

void Haste::Change(float levels) {
    _body->moveSpeedMultiply += 0.25f * levels;
}

void Resistance::Change(float levels) {
    _body->SetDefense(_body->Defense() + 0.01f * levels);
}

void Slow::Change(float levels) {
    _body->moveSpeedMultiply -= 0.1f * levels;
}

void Slow::OnAlimentStart() {
    // Played by the effect's own id, so Cold gets its own clip from the same code.
    _body->baseEntityAnimator->Play(ToString(GetAlimentID()), BodyLayer::kAliment);
    StatAliment::OnAlimentStart();
}

bool AlimentReloaded::Affects(const EntityBase& body) const {
    return &body == Battle().player.Get();
}

void AlimentReloaded::Change(float levels) {
    Battle().player->cooldownMultiply -= 0.01f * levels;
}

void AlimentRegeneration::AlimentFunction() {
    // Negative damage heals: level 3 on 200 health gives 6.
    HurtBody(-0.01f * Level * _body->MaxHealth);
}

void Scald::OnAlimentStart() {
    // Fixed at the start: 10 damage at level 2 caps each burn at 40, even on a body of 3000
    // health, whose 2 % would be 60.
    _maxDamage = Battle().player->Damage * Level * 2;
    _body->baseEntityAnimator->Play("Scald", BodyLayer::kAliment);
}

void Scald::AlimentFunction() {
    HurtBody(std::min(0.02f * _body->MaxHealth, _maxDamage));
}

void AlimentShield::OnAlimentStart() {
    _shieldHealth = _body->FinalHealth() * 0.01f * std::exchange(Level, 1);
    _body->OnEntityDamaged.Subscribe(this, &AlimentShield::Absorb);
}

void AlimentShield::OnAlimentReset() {
    OnShieldBreak.Clear();
    AlimentBase::OnAlimentReset();
}

void AlimentShield::OnAlimentEnd() {
    AlimentBase::OnAlimentEnd();
    _body->OnEntityDamaged.UnsubscribeAll(this);
    OnShieldEnd.Invoke();
}

float AlimentShield::Absorb(EntityBase& damager, EntityBase& damagee, float amount, DamageCause) {
    // Damage a body does to itself, and amounts of zero or less, pass the shield untouched.
    if (&damager == &damagee || amount <= 0) return amount;
    _shieldHealth -= amount;
    if (_shieldHealth > 0) return 0;

    // Ending takes it out of the body's map, which may hold the last reference.
    const auto self = shared_from_this();
    OnShieldBreak.Invoke();
    OnAlimentEnd();
    // What the shield could not take goes through: 10 left against a hit of 15 returns 5.
    return -_shieldHealth;
}

}  // namespace ww::skills
