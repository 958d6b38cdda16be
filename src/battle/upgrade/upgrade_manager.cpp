/*
 * Keeps the battle's skill instances and raises them for the hero. Init reads the table and must
 * run before cards are dealt or skills given. For a level-up, SetRandomSkill puts a draw on the
 * buttons; a click goes to SkillSelected, which raises the skill at once, and SelectRoutine plays
 * the answer and lets the game go on. Chests and forced picks change the hero directly. Each of
 * these ways calls ReloadUI, which shows the hero's skills in the pause and level-up slots.
 */
#include "battle/upgrade/upgrade_manager.h"

#include "battle/flow/game_management.h"
#include "battle/hud/in_game_ui_manager.h"
#include "battle/upgrade/card_draw.h"
#include "battle/upgrade/upgrade_button.h"
#include "battle/util/battle_sound.h"
#include "engine/ui/button.h"
#include "foundation/utils/collection_extensions.h"
#include "skills/base/skill_base.h"

namespace ww {
namespace {

constexpr const char* kSkillTable = "settings/skills.xml";
/// The hero's level at which the tutorial explains evolution.
constexpr int kLessonLevel = 5;

struct SkillEntry {
    void Describe(Schema& schema) {
        schema.Required("id", id);
        schema.Field("template", prefab);
    }

    SkillID id = SkillID::Null;
    Prefab prefab;
};

// Each pause slot is drawn, empty or not, but a level-up slot only where a skill stands; the
// others keep the look they had. With fewer level-up slots than skills shown, at() throws.
void ShowSlots(const SkillList& held, const auto& pauseSlots, const auto& levelUpSlots) {
    for (size_t i = 0; i < pauseSlots.size(); ++i) {
        const SkillBase* skill = i < held.size() ? held[i].Get() : nullptr;
        pauseSlots[i]->SetPauseVisual(skill);
        if (skill) levelUpSlots.at(i)->SetLevelUpVisual(*skill);
    }
}

/// The rises that are still open below evolution.
int OpenSteps(const SkillList& held) {
    int steps = 0;
    for (const auto& skill : held)
        steps += SkillBase::kTopLevel - skill->level + skill->NeedEvolutionResource(skill->level);
    return steps;
}

}  // namespace

WW_COMPONENT(UpgradeManager);

void UpgradeManager::Describe(Schema& schema) {
    schema.Field("buttons", _buttons);
    schema.Field("rerollButton", _rerollButton);
    schema.Field("upgradeText", _upgradeText);
    schema.Field("activePauseUI", _activePauseUI);
    schema.Field("passivePauseUI", _passivePauseUI);
    schema.Field("activeLevelUpUI", _activeLevelUpUI);
    schema.Field("passiveLevelUpUI", _passiveLevelUpUI);
    schema.Handler("Reroll", this, &UpgradeManager::Reroll);
    schema.Handler("SetInfReroll", this, &UpgradeManager::SetInfReroll);
    schema.Handler("ReloadUI", this, &UpgradeManager::ReloadUI);
}

void UpgradeManager::Awake() {
    // The click comes after the loop has ended, so the lambda takes a copy of the Ref.
    for (const auto& card : _buttons) card->button->onClick.Subscribe(this, [this, card] { SkillSelected(*card); });
}

// Runs once: _skillPrefab is not cleared, so a second call would fail on the first id as listed
// twice.
void UpgradeManager::Init(Player& player) {
    _player = &player;
    ResetUI();
    _shelf = &Object::Create("Skills");
    for (const SkillEntry& entry : ReadAsset<std::vector<SkillEntry>>(kSkillTable)) {
        if (!_skillPrefab.TryAdd(entry.id, entry.prefab))
            Fail("{}: {} is listed twice", kSkillTable, ToString(entry.id));
        Register(entry.id);
    }
}

void UpgradeManager::Register(SkillID id) {
    const Prefab& prefab = _skillPrefab.At(id);
    const Ref<SkillBase> skill = prefab.InstantiateInactive(_shelf).Get<SkillBase>();
    if (!skill) Fail("{}: {}, the template of {}, has no skill", kSkillTable, prefab.Name(), ToString(id));
    _skills.Add(id, skill);
}

void UpgradeManager::ReinitSkill(SkillID id) {
    SkillBase& old = Skill(id);
    // The template stays in _skillPrefab, so a new instance can be made from it. References that
    // Skill gave out earlier still mean the old one.
    old.DestroySkill();
    old.Self().Destroy();
    _skills.Remove(id);
    Register(id);
}

SkillBase& UpgradeManager::Skill(SkillID id) const {
    if (const auto* skill = _skills.Find(id)) return **skill;
    Fail("{} does not list {}", kSkillTable, ToString(id));
}

SkillList UpgradeManager::Picks() const {
    SkillList picks;
    for (const auto& [id, skill] : _skills)
        if (KindOf(id) <= SkillKind::Passive) picks.push_back(skill);
    return picks;
}

SkillList UpgradeManager::DrawCards() {
    GameManagement& battle = Battle();
    // Read at the first draw with an active in hand and then kept, so a later change of weapon
    // does not alter the partner.
    if (_startSkill == SkillID::Null && !_player->ActiveSkills.Empty())
        _startSkill = _player->ActiveSkills.EntryAt(0).second->EvolutionSkillID();
    // The flag _noticed lets the lesson run once: a reroll at level 5 deals an ordinary hand, and
    // the loop below then passes false to the hint boxes.
    const bool isLesson = battle.isTutorial && _player->Level == kLessonLevel && !_noticed;
    _upgradeText->SetActive(!isLesson);

    CardDraw draw(*_player, Picks(), battle.betterRerollRate, isLesson ? SkillID::IP_Cooldown : SkillID::Null);
    if (isLesson) {
        _noticed = true;
        draw.Feature(_startSkill);
    }
    for (const int hint : {2, 3}) battle.inGameUI->ChangeTutorialBoxState(hint, isLesson, 0.3f, isLesson ? 0.3f : 0);
    // With nothing left to raise or take, two cards are dealt, so the caller has at least one to
    // show.
    if (draw.Cards().empty()) return {&Skill(SkillID::OD_Heal), &Skill(SkillID::OD_Gold)};
    return draw.Cards();
}

void UpgradeManager::SetRandomSkill() {
    SettingRerollButton(Battle().rerollCount > 0 || _infReroll);
    _rerollButton->SetInteractable(true);

    const SkillList cards = DrawCards();
    const int dealt = static_cast<int>(std::min(cards.size(), _buttons.size()));
    for (int i = 0; i < std::ssize(_buttons); ++i) {
        // Switched off first, so that a reroll deals the card in again.
        UpgradeButton& view = *_buttons[i];
        view.Self().SetActive(false);
        if (i >= dealt) continue;
        SkillBase& skill = *cards[i];
        view.Self().SetActive(true);
        view.SetButton(skill);
        // An active passes an empty list, which hides the group that an earlier passive may have
        // left on.
        view.SetEvolutionVisual(skill.IsPassive() ? SkillBase::GetEvolutionTarget(skill, Picks(), true) : SkillList{});
    }

    if (Battle().isRecordingMode)
        SkillSelected(*_buttons[Random::Range(0, dealt)]);
    else
        PlayUiSound("UI/SkillCard");
}

void UpgradeManager::SkillSelected(UpgradeButton& card) {
    // A reroll while the screen closes would deal a second pick.
    _rerollButton->SetInteractable(false);
    // Comes before the routine, which reads the new level from the skill to light the pips.
    _player->SelectSkill(*card.TargetSkillBase, 1);
    StartRoutine(SelectRoutine(&card));
}

// The Ref is taken by value, so that it lives in the routine's frame through the waits.
Routine UpgradeManager::SelectRoutine(Ref<UpgradeButton> chosen) {
    for (const auto& card : _buttons)
        card->Select(card == chosen ? chosen->TargetSkillBase->level : UpgradeButton::kNotChosen);
    // Select's fade and pulse each take 0.2 seconds, so they finish before the game goes on.
    co_await RealSeconds(0.3f);
    Battle().ResumeGame();
    co_await RealSeconds(0.2f);
    ReloadUI();
    // At a high game speed the next hand is on the table by now.
    if (Battle().inGameUI->State() == UIState::Upgrade) co_return;
    for (const auto& card : _buttons) card->ResetUI();
}

void UpgradeManager::Reroll() {
    // Comes first, since SetRandomSkill reads the count: with 1 left and no endless rerolls, the
    // new deal hides the button.
    --Battle().rerollCount;
    SetRandomSkill();
}

void UpgradeManager::SettingRerollButton(bool enable) {
    _rerollButton->Self().SetActive(enable);
}

UpgradeManager::Prizes UpgradeManager::UpgradeHavingSkill(int skillCount) {
    SkillList pool = HeldPicks(*_player);
    const int steps = OpenSteps(pool);
    for (const auto& skill : SkillList(pool))
        if (!skill->CanUpgrade(pool)) std::erase(pool, skill);

    Prizes prizes;
    const auto list = [&prizes](SkillBase& skill, int level) {
        prizes.skills.emplace_back(&skill);
        prizes.levels.push_back(level);
    };

    // The roulette shows one, three or five prizes.
    const int budget = steps > 0 ? steps : skillCount;
    // An even budget gives up one: 4 open steps and a skillCount of 5 make 3 upgrades. With no
    // open steps the budget is skillCount itself.
    const int upgrades = std::min(skillCount, budget % 2 == 1 ? budget : budget - 1);
    while (std::ssize(prizes.skills) < upgrades && !pool.empty()) {
        const Ref<SkillBase> skill = CollectionExtensions::GetRandom(pool);
        skill->UpgradeSkill();
        list(*skill, skill->level);
        if (!skill->CanUpgrade(pool)) std::erase(pool, skill);
    }
    // Heal and gold fill the list only if no step was open at the start, not when the pool runs
    // dry later.
    while (steps <= 0 && std::ssize(prizes.skills) < skillCount) {
        SkillBase& pick = Skill(Random::Value() > 0.5f ? SkillID::OD_Heal : SkillID::OD_Gold);
        _player->SelectSkill(pick, 1);
        list(pick, 1);
    }
    // If the pool ran dry after two of three upgrades, one is listed. Only the list is cut; the
    // skill keeps its level.
    if (!prizes.skills.empty() && prizes.skills.size() % 2 == 0) {
        prizes.skills.pop_back();
        prizes.levels.pop_back();
    }
    ReloadUI();
    return prizes;
}

SkillBase& UpgradeManager::SkillSelect(SkillID id) {
    if (KindOf(id) == SkillKind::Equipment) Fail("{} only comes with equipment", ToString(id));
    return ForceSkillSelect(id, 1, false);
}

SkillBase& UpgradeManager::ForceSkillSelect(SkillID id, int level, bool isSum) {
    SkillBase& skill = Skill(id);
    // With isSum, 2 levels on a skill held at 3 set it to 5.
    if (isSum && _player->HasSkill(id))
        skill.SetSkillLevel(level + skill.level);
    else
        _player->SelectSkill(skill, level);
    ReloadUI();
    return skill;
}

void UpgradeManager::ReloadUI() {
    // Until the battle has given it its hero there is no skill to show.
    if (!_player) return;
    ShowSlots(_player->ActiveSkills.Values(), _activePauseUI, _activeLevelUpUI);
    ShowSlots(_player->PassiveSkills.Values(), _passivePauseUI, _passiveLevelUpUI);
}

void UpgradeManager::ResetUI() {
    // The cards are not among these; SelectRoutine resets them once the game has resumed.
    for (const Views* slots : {&_activePauseUI, &_passivePauseUI, &_activeLevelUpUI, &_passiveLevelUpUI})
        for (const auto& slot : *slots) slot->ResetUI();
}

}  // namespace ww
