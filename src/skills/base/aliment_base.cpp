/*
 * Runs timed effects on a body. Apply restarts the one the body already holds, or stores the new
 * one in its Aliments and starts it. Each OnAliment then counts both timers down, and OnAlimentEnd
 * removes the effect from the body.
 */
#include "skills/base/aliment_base.h"

#include "battle/entity/player.h"
#include "battle/flow/game_management.h"

namespace ww {

std::shared_ptr<AlimentBase> AlimentBase::Apply(std::shared_ptr<AlimentBase> aliment, EntityBase& target, float delay,
                                                float duration, float level) {
    if (const auto existing = target.Aliments.ValueOr(aliment->_id)) {
        existing->OnAlimentReset();
        return existing;
    }
    // A refused effect is still returned, but without a body and not stored, so it never steps.
    if (!aliment->Affects(target)) return aliment;

    aliment->_body = &target;
    aliment->Delay = delay;
    aliment->Duration = duration;
    aliment->Level = level;
    target.Aliments.Add(aliment->_id, aliment);
    aliment->OnAlimentReset();
    aliment->OnAlimentStart();
    return aliment;
}

void AlimentBase::OnAlimentReset() {
    RemainDelay = Delay;
    RemainDuration = Duration;
}

void AlimentBase::OnAliment() {
    if (Battle().IsPause()) return;
    const float step = _body == Battle().player ? Time::Delta() : Battle().enemyDelay;
    RemainDuration -= step;
    if (Delay > 0 && (RemainDelay -= step) <= 0) {
        AlimentFunction();
        RemainDelay = Delay;
    }
    // Checked after the periodic action, so one due in the last step still happens: steps of 0.5,
    // a delay of 1 and a duration of 3 give three actions.
    if (RemainDuration <= 0) OnAlimentEnd();
}

void AlimentBase::OnAlimentEnd() {
    _body->baseEntityAnimator->Play("Default", BodyLayer::kAliment);
    _body->Aliments.Remove(_id);
}

void AlimentBase::HurtBody(float amount) const {
    _body->Damaged({.damage = amount, .damager = _body, .damageID = static_cast<int>(_id)});
}

}  // namespace ww
