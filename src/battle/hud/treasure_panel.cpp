// The `InGameUIManager`'s part in a treasure chest: the prize cards that follow the roulette.
#include "battle/hud/in_game_ui_manager.h"
#include "battle/hud/pop.h"
#include "battle/treasure/treasure_manager.h"
#include "battle/upgrade/upgrade_button.h"
#include "skills/base/skill_base.h"

namespace ww {

void InGameUIManager::DescribeTreasure(Schema& schema) {
    schema.Field("mainTreasureUI", _mainTreasureUI);
    schema.Field("subTreasureUI", _subTreasureUI);
    schema.Field("treasureManager", _treasureManager);
    schema.Field("treasureButtons", _treasureButtons);
    schema.Field("treasureSkip", _treasureSkip);
    schema.Handler("KillTween", this, &InGameUIManager::KillTween);
}

// The prizes fill the cards from the front, and the cards left over are switched off: 3 prizes on
// 5 cards leave the last 2 inactive. `levelInfo` needs an entry for each prize that gets a card,
// or `at` throws.
void InGameUIManager::TreasureBox(const SkillList& upgradedSkills, const SkillList& wholeSkills,
                                  const std::vector<int>& levelInfo) {
    for (size_t i = 0; i < _treasureButtons.size(); ++i) {
        UpgradeButton& card = *_treasureButtons[i];
        card.Self().SetActive(i < upgradedSkills.size());
        if (i >= upgradedSkills.size()) continue;
        card.SetTreasureVisual(*upgradedSkills[i], levelInfo.at(i));
        SetScale(card.Self(), 0);
    }
    SetScale(*_treasureSkip, 1);
    _treasureManager->SettingItems(upgradedSkills, wholeSkills, levelInfo);
}

void InGameUIManager::EnableTreasureButtons() {
    constexpr float kSecondsBetweenCards = 0.25f;
    _revealTweens.clear();
    for (const auto& card : _treasureButtons) {
        // `TreasureBox` leaves the active cards in one unbroken row, so the first inactive card
        // ends the reveal.
        if (!card->Self().ActiveSelf()) break;
        SetScale(card->Self(), 0);
        // The number of tweens so far gives the delay: 0, 0.25 and 0.5 s for three cards, the last
        // of which is full size at 0.8 s.
        const float delay = kSecondsBetweenCards * static_cast<float>(_revealTweens.size());
        _revealTweens.push_back(PopIn(card->Self(), 0.3f, delay));
    }
}

// The list is emptied as it is taken, so a second call completes nothing twice. The scales are
// then set directly, which also shows cards whose reveal had not begun, and the skip object
// shrinks away until `TreasureBox` restores it.
void InGameUIManager::KillTween() {
    for (const Tween& tween : std::exchange(_revealTweens, {})) tween.Complete();
    for (const auto& card : _treasureButtons) SetScale(card->Self(), 1);
    SetScale(*_treasureSkip, 0);
}

}  // namespace ww
