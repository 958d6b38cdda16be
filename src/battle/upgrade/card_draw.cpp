/*
 * Builds the hand for one level-up. The constructor starts from the skills the hero holds, drops
 * those that may not rise yet, strikes out new ones he has no room for, fills the pool up to
 * twelve and shuffles it. The steps feed _cards from _candidates, so their order decides who gets
 * a place. Feature may afterwards replace the finished hand.
 */
#include "battle/upgrade/card_draw.h"

#include "foundation/utils/collection_extensions.h"
#include "skills/base/skill_base.h"

namespace ww {
namespace {

constexpr int kSlotsPerKind = 6;
constexpr size_t kPoolSize = 12, kShownCards = 3;
/// A hero with fewer actives always has them favoured.
constexpr int kConfirmedActive = 3;

bool Chance(float rate) {
    // Without the second test a roll of exactly 0 would pass a rate of 0.
    return Random::Value() <= rate && rate > 0;
}

}  // namespace

SkillList HeldPicks(const Player& hero) {
    SkillList held = hero.ActiveSkills.Values();
    std::ranges::copy(hero.PassiveSkills.Values(), std::back_inserter(held));
    return held;
}

CardDraw::CardDraw(const Player& hero, SkillList picks, float betterRerollRate, SkillID keep)
    : _hero(hero), _cards(HeldPicks(hero)), _candidates(std::move(picks)) {
    SortOut(keep);
    // Goes before AddCandidates, which may use up the places left in the pool.
    if (Chance(betterRerollRate)) AddEvolutionParts();
    AddCandidates();
    // Held skills stand first until here; unshuffled, they would fill the shown cards.
    CollectionExtensions::Shuffle(_cards);
    if (hero.ActiveSkills.Count() < kConfirmedActive || Chance(hero.activeRerollRate)) FavourActives();
}

void CardDraw::SortOut(SkillID keep) {
    for (const auto& held : SkillList(_cards)) {
        const SkillID id = held->GetSkillID();
        if (id == keep) continue;
        SkillBase::Remove(id, _candidates);
        // A held skill at level 3 stays in the draw only from hero level 7, since 6 <= 2 * 3 still
        // removes it.
        if (_hero.Level <= 2 * held->level || !held->CanUpgrade(_cards)) SkillBase::Remove(id, _cards);
    }

    const int actives = _hero.ActiveSkills.Count();
    const bool noActives = actives >= kSlotsPerKind;
    // A hero without an active is offered no new passive.
    const bool noPassives = actives == 0 || _hero.PassiveSkills.Count() >= kSlotsPerKind;
    std::erase_if(_candidates, [&](const Ref<SkillBase>& skill) {
        return skill->GetSkillID() != keep && (skill->weaponSkill || (skill->IsPassive() ? noPassives : noActives));
    });
}

void CardDraw::AddEvolutionParts() {
    // Asks the hero and not _cards, which SortOut has already thinned.
    const SkillList held = HeldPicks(_hero);
    for (const auto& skill : SkillList(_candidates)) {
        if (_cards.size() >= kPoolSize || !skill->IsEvolutionPart(held)) continue;
        _cards.push_back(skill);
        std::erase(_candidates, skill);
    }
}

void CardDraw::AddCandidates() {
    // This shuffle leaves no entry in its place.
    for (int i = static_cast<int>(_candidates.size()) - 1; i > 0; --i)
        std::swap(_candidates[i], _candidates[Random::Range(0, i)]);
    for (const auto& skill : _candidates)
        if (_cards.size() < kPoolSize) _cards.push_back(skill);
}

void CardDraw::FavourActives() {
    for (size_t i = kShownCards; i < _cards.size(); ++i)
        if (!_cards[i]->IsPassive()) std::swap(_cards[i], _cards[Random::Range(0, 2)]);
}

void CardDraw::Feature(SkillID id) {
    const auto found = std::ranges::find(_candidates, id, &SkillBase::GetSkillID);
    // The second place is passed over, and a lone candidate has nothing to stand between.
    if (found == _candidates.end() || found - _candidates.begin() == 1 || _candidates.size() < 2) return;

    // The iterator found points into _candidates, so the erasing is done on a copy.
    SkillList others = _candidates;
    std::erase(others, *found);
    _cards = {CollectionExtensions::GetRandom(others), *found, CollectionExtensions::GetRandom(others)};
}

}  // namespace ww
