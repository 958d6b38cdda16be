/*
 * Holds the shared parts of the ability tree's skills: StartSkill hands the row to Begin, and
 * helpers handle outlines, growing stats and a timed shield.
 */
#include "skills/attribute/attribute_skill.h"

namespace ww::skills {

void AttributeSkill::Describe(Schema& schema) {
    SkillBase::Describe(schema);
    schema.Optional("animator", _anim);
}

void AttributeSkill::StartSkill(Player& targetPlayer, int startLevel) {
    SkillBase::StartSkill(targetPlayer, startLevel);
    Begin(Row());
}

Tween AttributeSkill::FadeOutline(Color color, bool show, float seconds) {
    // Stops the last fade, so that two tweens never write the same outline.
    _outlineFade.Kill();
    SpriteRenderer& picture = *player->entitySprite;
    picture.outline = color.WithAlpha(show ? 0 : 1);
    return _outlineFade = TweenField(picture, &SpriteRenderer::outline, color.WithAlpha(show ? 1 : 0), seconds);
}

void GrowingAttribute::Begin(const SkillRow& row) {
    _every = row[0];
    _step = row[1];
    _cap = row[2];
}

void GrowingAttribute::Count(int count) {
    // The cap is tested before the step, so the sum may pass it: steps of 3 with a cap of 10 end
    // at 12.
    if (!IsMultiple(count, _every) || _currentAddValue >= _cap) return;
    _currentAddValue += _step;
    _change(*player, _step);
}

Routine ShieldAttribute::HoldShield() {
    _isActivated = true;
    _shieldHealth = player->MaxHealth * _skillHealth;
    ShowStart();
    for (float time = 0; time < _skillDuration;) {
        co_await NextFrame();
        // Time outside play does not use up the shield.
        if (!Battle().isPlaying) continue;
        if (_shieldHealth <= 0) break;
        time += Time::Delta();
    }
    ShowEnd();
    _isActivated = false;
}

}  // namespace ww::skills
