/*
 * Binds handlers that a template's events can name to calls on the body, the pool, the animator or
 * the listed events. SkillAnimHelper adds the forwarding of trigger contacts to the skill object.
 */
#include "battle/util/anim_helper.h"

#include "battle/entity/entity_base.h"
#include "battle/flow/game_management.h"
#include "battle/pool/object_pool.h"
#include "skills/base/player_skill_object.h"

namespace ww {

WW_COMPONENT(AnimHelper);
WW_COMPONENT(SkillAnimHelper);

void AnimHelper::Describe(Schema& schema) {
    schema.Optional("entityBase", _entityBase);
    schema.Field("eventList", _eventList);
    schema.Handler("RunEvent", this, &AnimHelper::RunEvent);
    schema.Handler("ReturnToPool", this, &AnimHelper::ReturnToPool);
    schema.Handler("Spawned", this, &AnimHelper::Spawned);
    schema.Handler("Dead", this, &AnimHelper::Dead);
    schema.Handler("SetTrigger", this, &AnimHelper::SetTrigger);
}

void AnimHelper::ReturnToPool() {
    // Explosions end here, as InGameUtil::ExplodeEffect takes them from this pool and gives none
    // back.
    Battle().explodeEffectPool->ReturnObject(Self());
}

void AnimHelper::Spawned() {
    // A template whose events reach Spawned or Dead must bind entityBase.
    _entityBase->Spawned();
}

void AnimHelper::Dead() {
    _entityBase->Dead();
}

void AnimHelper::SetTrigger(const std::string& name) {
    Get<Animator>()->SetTrigger(name);
}

void SkillAnimHelper::Describe(Schema& schema) {
    // Without this call the base handlers would not be bound.
    AnimHelper::Describe(schema);
    schema.Field("skillBase", _skillBase);
}

void SkillAnimHelper::OnTriggerEnter(Collider& other) {
    _skillBase->OnTriggerEnter(other);
}

}  // namespace ww
