/*
 * Grows the fill sprite from nothing to full size, then hides both sprites and tells the
 * subscribers of `subject`.
 */
#include "enemy_skills/objects/warning.h"

namespace ww::enemy_skills {

WW_COMPONENT(Warning);

void Warning::Describe(Schema& schema) {
    schema.Field("effect", _effect);
    schema.Field("fill", _fill);
}

void Warning::Init(float time) {
    // A reused marker may still be counting, and two timers would fight over the fill.
    StopAllRoutines();
    StartRoutine(Timer(time));
}

Routine Warning::Timer(float timeLimit) {
    for (const auto& part : {_effect, _fill}) part->SetEnabled(true);
    for (float left = timeLimit; left > 0; left -= Time::Delta()) {
        // With 0.5 of 2 seconds left the scale is 0.75. A limit of 0 skips the loop and this
        // division.
        _fill->Self().SetLocalScale(Vec2(1 - left / timeLimit));
        co_await NextFrame();
    }
    for (const auto& part : {_effect, _fill}) part->SetEnabled(false);
    subject.Invoke(true);
}

}  // namespace ww::enemy_skills
