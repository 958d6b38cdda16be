#pragma once

#include "enemy_skills/shared/hazard.h"

namespace ww::enemy_skills {

/// Broken ground that hurts the hero while he touches it. Its clip says for how long, and ends with `End`.
class MoleDirt : public Hazard {
public:
    void Describe(Schema& schema) override;

    void Init(EnemySkillBase& caster, float size, float damage);

private:
    void OnTriggerStay(Collider& other) override;
};

}  // namespace ww::enemy_skills
