/*
 * Sets out two linked pairs of doors when the boss starts, one black and one blue, and scatters
 * them around the point where it appeared. Its death switches the doors off before the base class
 * goes on with its own part.
 */
#include "enemy_skills/doors/boss_dimensional.h"

#include "battle/flow/game_management.h"
#include "engine/core/random.h"

namespace ww::enemy_skills {

WW_COMPONENT(BossDimensional);

void BossDimensional::Describe(Schema& schema) {
    Enemy::Describe(schema);
    schema.Field("dimensionalDoorObject", _dimensionalDoorObject);
}

void BossDimensional::Start() {
    _firstPosition = Position();
    for (const Color color : {kBlack, Color{0, 0, 1, 1}}) {
        // Both doors of a pair have to exist before either is set up, since each is given the
        // other as its way out.
        auto& one = _dimensionalDoorObject.Instantiate<DimensionalDoor>(&Battle().Self());
        auto& other = _dimensionalDoorObject.Instantiate<DimensionalDoor>(&Battle().Self());
        one.Init(*this, other, color);
        other.Init(*this, one, color);
        _doors.insert(_doors.end(), {&one, &other});
    }
    for (const auto& door : _doors) door->SetPosition(DoorPlace(15));
}

Vec2 BossDimensional::DoorPlace(int range) const {
    constexpr float kRoomToFence = 1.5f;
    const Vec2 offset{Random::Range(-range, range), Random::Range(-range, range)};
    return Battle().finalRect().Clamp(_firstPosition + offset, -kRoomToFence);
}

void BossDimensional::PreDead() {
    // Switching a door off runs its `OnDisable`, which also takes back a ring that is still out.
    for (const auto& door : _doors) door->Self().SetActive(false);
    Enemy::PreDead();
}

}  // namespace ww::enemy_skills
