#pragma once

#include "battle/entity/player.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace ww {

class Button;
class CanvasGroup;
class Image;
class Text;

/// Draws one skill: as a level-up card, a chest's prize, a slot of the pause panel or a bare icon. A template has only
/// the parts that its look needs. Pip i stands for level i + 1.
class UpgradeButton : public Component {
public:
    /// For `Select`.
    static constexpr int kNotChosen = -1;

    void Describe(Schema& schema) override;

    /// Offers the skill's next level.
    void SetButton(SkillBase& skill);
    /// The weapons that the offered passive would let evolve.
    void SetEvolutionVisual(const SkillList& skills);
    /// Answers a choice: `level` is what this card's skill has just reached, or `kNotChosen`.
    void Select(int level);

    /// An empty slot without a skill.
    void SetPauseVisual(const SkillBase* skill);
    void SetLevelUpVisual(const SkillBase& skill);
    void SetTreasureVisual(SkillBase& skill, int level);
    void ResetUI();

    Ref<SkillBase> TargetSkillBase;
    Ref<Button> button;

private:
    static int SkillLevel(const SkillBase& skill);

    void ResetLevel();
    void ShowIcon(const SkillBase& skill, int level);
    /// `family` names the frames: "SkillButton" has "SkillButton_Active" and so on.
    void ShowFrame(std::string_view family, const SkillBase& skill, bool isEvolution);
    void LightPips(int count);
    void Blink(Image& mark);

    Ref<CanvasGroup> _group;
    Ref<Text> _title, _description;
    Ref<Image> _backgroundImage, _skillImage, _overTierImage;
    /// Holds the pips and their sockets; the evolution mark takes its place.
    Ref<Object> _tierGroup;
    Ref<Object> _evolutionGroup;
    std::vector<Ref<Image>> _tierImage, _evolutionImage;
    Tween _blink;
};

}  // namespace ww
