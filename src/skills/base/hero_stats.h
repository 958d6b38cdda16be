#pragma once

#include "battle/entity/player.h"
#include "battle/flow/game_management.h"

// The ways in which a skill moves one of the hero's numbers, so that skills which differ only in that can be one
// template.
namespace ww::skills {

/// A negative amount takes a gain back.
using StatChange = void (*)(Player& hero, float amount);

template <auto stat>
void Raise(Player& hero, float amount) {
    hero.*stat += amount;
}

template <auto stat>
void Lower(Player& hero, float amount) {
    hero.*stat -= amount;
}

/// What the ceiling cuts off is lost.
inline void RaiseDefense(Player& hero, float amount) {
    hero.SetDefense(hero.Defense() + amount);
}

/// In world units.
inline void RaiseItemRange(Player&, float amount) {
    Battle().SetItemRange(Battle().ItemRange() + amount);
}

/// Whether `count` is a multiple of a step from a sheet. Nothing is a multiple of 0.
inline bool IsMultiple(int count, float step) {
    return step != 0 && std::fmod(static_cast<float>(count), step) == 0;
}

}  // namespace ww::skills
