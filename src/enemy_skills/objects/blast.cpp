/*
 * Shows an explosion from the shared pool: `Show` scales it to the radius and starts debris and
 * sound, and the handler registered under `ReturnObject` lets the clip give it back.
 */
#include "enemy_skills/objects/blast.h"

#include "battle/util/battle_sound.h"

namespace ww::enemy_skills {

WW_COMPONENT(Blast);

void Blast::Show(Prefab prefab, Vec2 position, float radius) {
    auto& blast = ObjectMgr::Instance().GetObject<Blast>(prefab, position);
    blast.Self().SetLocalScale(Vec2(radius));
    blast._debris->Play();
    PlayEffectAt("Skill/Bee_Explode", position, 0.6f, 0.7f);
}

void Blast::Describe(Schema& schema) {
    PoolObject::Describe(schema);
    schema.Field("debris", _debris);
    schema.Handler("ReturnObject", this, &Blast::ReturnObject);
}

}  // namespace ww::enemy_skills
