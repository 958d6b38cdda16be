/*
 * Fills one template with a skill's icon, frame, texts and level marks. Each look has its own
 * entry method, and these share ShowIcon, ShowFrame and LightPips; ordinary levels are shown by
 * pips, evolution by the single _overTierImage. SetButton leaves one mark blinking, and Select
 * ends that blink and answers the choice. Optional parts are tested for null only in ResetUI and
 * ResetLevel, so a card's template needs them all.
 */
#include "battle/upgrade/upgrade_button.h"

#include "battle/upgrade/skill_icon.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace ww {
namespace {

bool IsSpecial(const SkillBase& skill) {
    // Relies on the order of SkillKind: each kind from Special upward counts.
    return KindOf(skill.GetSkillID()) >= SkillKind::Special;
}

void Pulse(Image& mark) {
    TweenScale(mark.Self(), 1.2f, 0.1f).SetEase(Ease::OutCirc).SetLoops(2, LoopType::Yoyo).SetUnscaled();
}

}  // namespace

WW_COMPONENT(UpgradeButton);

void UpgradeButton::Describe(Schema& schema) {
    schema.Field("skillImage", _skillImage);
    schema.Optional("button", button);
    schema.Optional("group", _group);
    schema.Optional("title", _title);
    schema.Optional("description", _description);
    schema.Optional("backgroundImage", _backgroundImage);
    schema.Optional("tierGroup", _tierGroup);
    schema.Field("tierImage", _tierImage);
    schema.Optional("overTierImage", _overTierImage);
    schema.Optional("evolutionGroup", _evolutionGroup);
    schema.Field("evolutionImage", _evolutionImage);
}

int UpgradeButton::SkillLevel(const SkillBase& skill) {
    return std::max(skill.level, 1);
}

void UpgradeButton::SetButton(SkillBase& skill) {
    // A fade that Select began could still pull the alpha down after it is set to 1.
    KillTweens(*_group);
    _group->alpha = 1;
    ResetLevel();
    TargetSkillBase = &skill;

    const int held = SkillLevel(skill), offered = held + 1;
    _title->SetText(skill.NextLevelName(offered));
    _description->SetText(skill.NextLevelDescription(IsSpecial(skill) ? 0 : offered));
    ShowIcon(skill, offered);

    const bool isEvolution = IsSpecial(skill) || held >= SkillBase::kTopLevel;
    ShowFrame("SkillButton", skill, isEvolution);
    if (!isEvolution) LightPips(held);
    // A skill held at level 2 has pips 0 and 1 lit, and pip 2 blinks for the offered level 3.
    Blink(isEvolution ? *_overTierImage : *_tierImage.at(held));
    button->SetInteractable(true);
}

void UpgradeButton::SetEvolutionVisual(const SkillList& skills) {
    _evolutionGroup->SetActive(!skills.empty());
    for (size_t i = 0; i < _evolutionImage.size(); ++i) {
        _evolutionImage[i]->Self().SetActive(i < skills.size());
        if (i < skills.size()) _evolutionImage[i]->SetSprite(SkillIcon(*skills[i], 1));
    }
}

void UpgradeButton::Select(int level) {
    button->SetInteractable(false);
    // An endless blink would go on overwriting the alpha set below.
    _blink.Kill();
    // SelectRoutine also calls this on cards that were not dealt; one that never had a skill ends
    // here.
    if (!TargetSkillBase) return;

    if (IsSpecial(*TargetSkillBase) || level >= SkillBase::kEvolvedLevel) {
        _overTierImage->SetAlpha(1);
        Pulse(*_overTierImage);
    } else if (level == kNotChosen) {
        const int held = SkillLevel(*TargetSkillBase);
        LightPips(held < SkillBase::kTopLevel ? held : 0);
        TweenAlpha(*_group, 0.5f, 0.2f).SetUnscaled();
    } else {
        const int reached = std::max(level, 1);
        // Level 3 lights pips 0 to 2 and pulses pip 2.
        LightPips(reached);
        Pulse(*_tierImage.at(reached - 1));
    }
}

void UpgradeButton::SetPauseVisual(const SkillBase* skill) {
    ResetUI();
    if (!skill) {
        // ResetUI has left the icon at alpha 0, so an empty slot shows only its frame.
        _backgroundImage->SetSprite(SpriteInfo::Get("UI", "SkillPause_Empty"));
        _tierGroup->SetActive(false);
        return;
    }
    ShowIcon(*skill, skill->level);
    ShowFrame("SkillPause", *skill, skill->IsEvolved());
    skill->IsEvolved() ? _overTierImage->SetAlpha(1) : LightPips(SkillLevel(*skill));
}

void UpgradeButton::SetLevelUpVisual(const SkillBase& skill) {
    ShowIcon(skill, skill.level);
}

// The level comes from the caller, because a chest may raise one skill twice: starting at level 2
// it is listed at 3 and at 4, while skill.level is 4 for both.
void UpgradeButton::SetTreasureVisual(SkillBase& skill, int level) {
    ResetLevel();
    TargetSkillBase = &skill;
    _title->SetText(skill.NextLevelName(level));
    _description->SetText(skill.NextLevelDescription(level));
    ShowIcon(skill, level);

    const bool isEvolution = skill.GetSkillID() > SkillID::IP_PassiveEnd || level >= SkillBase::kEvolvedLevel;
    ShowFrame("TreasureResult", skill, isEvolution);
    isEvolution ? _overTierImage->SetAlpha(1) : LightPips(level);
}

// Leaves TargetSkillBase and the frame as they are.
void UpgradeButton::ResetUI() {
    _skillImage->SetSprite(nullptr);
    _skillImage->SetAlpha(0);
    if (_title) _title->SetText("");
    if (_description) _description->SetText("");
    ResetLevel();
}

void UpgradeButton::ResetLevel() {
    _blink.Kill();
    if (_overTierImage) _overTierImage->SetAlpha(0);
    LightPips(0);
}

void UpgradeButton::ShowIcon(const SkillBase& skill, int level) {
    _skillImage->SetSprite(SkillIcon(skill, level));
    // The colour brings back the alpha that ResetUI set to 0.
    _skillImage->SetColor(kWhite);
}

void UpgradeButton::ShowFrame(std::string_view family, const SkillBase& skill, bool isEvolution) {
    const char* kind = isEvolution ? "Evolution" : skill.IsPassive() ? "Passive" : "Active";
    _backgroundImage->SetSprite(SpriteInfo::Get("UI", fmt::format("{}_{}", family, kind)));
    _tierGroup->SetActive(!isEvolution);
}

void UpgradeButton::LightPips(int count) {
    for (int i = 0; i < std::ssize(_tierImage); ++i) _tierImage[i]->SetAlpha(i < count ? 1 : 0);
}

void UpgradeButton::Blink(Image& mark) {
    // The field _blink has room for one tween, so the last one must have been killed before, as
    // ResetLevel does.
    mark.SetAlpha(0.3f);
    _blink = TweenAlpha(mark, 1, 0.5f).SetEase(Ease::OutCirc).SetLoops(Tween::kEndless, LoopType::Yoyo).SetUnscaled();
}

}  // namespace ww
