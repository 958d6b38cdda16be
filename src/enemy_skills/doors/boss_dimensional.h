#pragma once

#include "battle/entity/enemy.h"
#include "enemy_skills/doors/dimensional_door.h"

namespace ww::enemy_skills {

/// The body of the door boss. It sets out two pairs of doors for its skills to work on, and takes them with it.
class BossDimensional : public Enemy {
public:
    void Describe(Schema& schema) override;

    /// Pair after pair.
    const std::vector<Ref<DimensionalDoor>>& Doors() const { return _doors; }
    /// A random place up to `range` whole units, on each axis, from where the boss appeared, and within the hero's
    /// reach.
    Vec2 DoorPlace(int range) const;

private:
    void Start() override;
    void PreDead() override;

    Prefab _dimensionalDoorObject;
    std::vector<Ref<DimensionalDoor>> _doors;
    Vec2 _firstPosition{};
};

}  // namespace ww::enemy_skills
