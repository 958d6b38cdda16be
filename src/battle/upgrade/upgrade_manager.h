#pragma once

#include "battle/entity/player.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

namespace ww {

class Button;
class UpgradeButton;

/// The battle's skills and the ways to come by them: level-up cards, chests and forced picks. It makes one instance of
/// each skill in `assets/settings/skills.xml`; the hero holds those very instances. An id that is not listed is an
/// error.
class UpgradeManager : public Component {
public:
    /// What a chest gave: each skill, with the level it reached. A skill may come several times.
    struct Prizes {
        SkillList skills;
        std::vector<int> levels;
    };

    void Describe(Schema& schema) override;

    void Init(Player& player);
    bool Has(SkillID id) const { return _skills.Contains(id); }
    /// Replaces an active or a passive with a fresh instance.
    void ReinitSkill(SkillID id);
    SkillBase& SpecialSkill(SkillID id) const { return Skill(id); }

    /// Deals the cards of one level-up; the caller opens their screen.
    void SetRandomSkill();
    void SkillSelected(UpgradeButton& card);
    void Reroll();
    void SetInfReroll() { _infReroll = !_infReroll; }
    void SettingRerollButton(bool enable);
    /// Those that are dealt are active.
    const std::vector<Ref<UpgradeButton>>& Cards() const { return _buttons; }

    /// Applies a chest's upgrades, and lists an odd number of them, at most `skillCount`.
    Prizes UpgradeHavingSkill(int skillCount);
    /// Gives the skill as a card would. Not for equipment skills.
    SkillBase& SkillSelect(SkillID id);
    /// With `isSum`, `level` is added to that of a skill the hero holds.
    SkillBase& ForceSkillSelect(SkillID id, int level, bool isSum);

    /// Shows the hero's skills in the slots of the pause panel and the card screen.
    void ReloadUI();
    void ResetUI();

private:
    using Views = std::vector<Ref<UpgradeButton>>;

    void Awake() override;

    void Register(SkillID id);
    SkillBase& Skill(SkillID id) const;
    /// All actives and passives.
    SkillList Picks() const;
    SkillList DrawCards();
    Routine SelectRoutine(Ref<UpgradeButton> chosen);

    Ref<Button> _rerollButton;
    Ref<Object> _upgradeText;
    Views _buttons, _activePauseUI, _passivePauseUI, _activeLevelUpUI, _passiveLevelUpUI;

    OrderedMap<SkillID, Prefab> _skillPrefab;
    OrderedMap<SkillID, Ref<SkillBase>> _skills;
    /// Holds the skills until the hero takes them. It stands in the world, clear of the canvas's scale.
    Ref<Object> _shelf;
    Ref<Player> _player;
    /// The partner of the hero's first weapon, which the tutorial shows him.
    SkillID _startSkill = SkillID::Null;
    bool _noticed = false;
    bool _infReroll = false;
};

}  // namespace ww
