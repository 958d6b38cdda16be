#pragma once

#include "battle/pool/object_mgr.h"
#include "engine/render/particle_system.h"

namespace ww::enemy_skills {

/// The sight of an explosion; whoever shows it deals the damage. Its clip ends with `ReturnObject`.
class Blast : public PoolObject {
public:
    static void Show(Prefab prefab, Vec2 position, float radius);

    void Describe(Schema& schema) override;

private:
    void ReturnObject() { ObjectMgr::Instance().ReturnObject(Self()); }

    Ref<ParticleSystem> _debris;
};

}  // namespace ww::enemy_skills
