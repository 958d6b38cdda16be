#pragma once

#include "battle/entity/player.h"

namespace ww {

/// The hero's actives, and then his passives.
SkillList HeldPicks(const Player& hero);

/// One level-up's draw from the skills that the hero may raise or take. The first three of `Cards` are shown.
class CardDraw {
public:
    /// `picks` are all actives and passives of the battle; `keep` is offered whatever the rules say. With the chance
    /// `betterRerollRate`, the skills that complete an evolution pair are sure to be in the draw.
    CardDraw(const Player& hero, SkillList picks, float betterRerollRate, SkillID keep = SkillID::Null);

    /// The tutorial's lesson: puts this skill on the middle card, if it is among the new ones.
    void Feature(SkillID id);
    const SkillList& Cards() const { return _cards; }

private:
    void SortOut(SkillID keep);
    void AddEvolutionParts();
    void AddCandidates();
    void FavourActives();

    const Player& _hero;
    SkillList _cards;
    /// The skills that would be new to the hero.
    SkillList _candidates;
};

}  // namespace ww
