/*
 * Drives a skill from its start through its levels and books what it does. StartSkill sets the
 * hero and level before the timer starts, since SkillRoutine reads the hero each frame. The
 * routine counts the cooldown down and calls the normal or the evolved function, which keeps the
 * timer stopped until isRunning is cleared. Strike sends damage to a target and passes the result
 * to the battle's statistics. Numbers come from a sheet that is loaded on first use and read by
 * row.
 */
#include "skills/base/skill_base.h"

#include "battle/flow/game_management.h"
#include "battle/stats/stats_manager.h"

namespace ww {

float SkillRow::operator[](size_t column) const {
    if (column >= _values.size()) Fail("the sheet of skill {} has no column {}", static_cast<int>(_id), column);
    return _values[column];
}

void SkillBase::Describe(Schema& schema) {
    schema.Field("weaponSkill", weaponSkill);
    schema.Field("skillCooldown", skillCooldown);
    schema.Optional("pool", skillObjectPool);
    schema.Handler("StartTimerFunction", this, &SkillBase::StartTimerFunction);
    schema.Handler("StopTimerFunction", this, &SkillBase::StopTimerFunction);
}

void SkillBase::StartSkill(Player& targetPlayer, int startLevel) {
    StopAllRoutines();
    level = startLevel;
    player = &targetPlayer;
    Self().SetActive(true);
    ShowWeapon();
    if (_traits.useTimer) StartTimerFunction();
}

void SkillBase::UpgradeSkill() {
    StopAllRoutines();
    if (_traits.useTimer) StartTimerFunction();
    isRunning = false;
    Timer = 0;
    ++level;
    ShowWeapon();
}

void SkillBase::DestroySkill() {
    level = 1;
    Self().SetActive(false);
    if (skillObjectPool) skillObjectPool->ReturnAllObject();
}

void SkillBase::SetSkillLevel(int targetLevel) {
    // Climbs one level at a time, so each step does the full work of UpgradeSkill: from 1 to 4 it
    // runs three times. A target at or below the current level changes nothing.
    for (int steps = targetLevel - level; steps > 0; --steps) UpgradeSkill();
}

void SkillBase::ShowWeapon() {
    if (!weaponSkill) return;
    player->skillSlot->Self().SetActive(true);
    player->skillSlot->Play(fmt::format("{}{}", static_cast<int>(GetSkillID()), IsEvolved() ? "E" : ""));
}

void SkillBase::StartTimerFunction() {
    _skillRoutine = StartRoutine(SkillRoutine());
}

float SkillBase::FinalCooldown() const {
    // The floor of 0.1 seconds also keeps the gauge from dividing by zero: 2 seconds times 0.03
    // would be 0.06 and becomes 0.1. Skills that ignore the final cooldown skip both the
    // multiplier and the floor.
    return _traits.ignoreFinalCooldown ? skillCooldown : std::max(skillCooldown * player->cooldownMultiply, 0.1f);
}

Routine SkillBase::SkillRoutine() {
    Timer = _traits.startOnUse ? 0 : FinalCooldown();
    while (true) {
        if (useSkillCooldown && player->targetSkill == this) player->SetSkillGauge(Timer / FinalCooldown());
        co_await NextFrame();
        // Skipped frames leave the timer as it is, so a cooldown stands still during a use, a
        // pause or the hero's death.
        if (isRunning || Battle().IsPause() || !Battle().CanPlay || player->Health <= 0) continue;
        Timer -= Time::Delta();
        if (Timer > 0) continue;

        // Set before the call, because a skill that finishes at once clears it inside its
        // function; setting it afterwards would block the timer for good.
        isRunning = true;
        Timer = FinalCooldown();
        IsEvolved() ? EvolutionSkillFunction() : SkillFunction();
    }
}

float SkillBase::Strike(EntityBase& target, DamageInfo hit) {
    hit.damager = player;
    if (hit.damageID == DamageInfo::kSharedID) hit.damageID = static_cast<int>(GetSkillID());
    // Taken before the blow, since Damaged may change the health and the statistics need the old
    // value.
    const float before = target.Health;
    const float dealt = target.Damaged(std::move(hit));
    AddDamageAndKill(before, dealt, target.Health <= 0);
    return dealt;
}

void SkillBase::AddDamageAndKill(float prevHealth, float damage, bool kill) {
    StatsManager& stats = *Battle().statsManager;
    // A body already at 0 is not counted as killed again. A killing blow books only the health
    // that was left: 50 damage to a body with 10 books 10.
    if (kill && prevHealth > 0) stats.AddKillValue(*this);
    stats.AddDamageValue(*this, kill ? prevHealth : damage);
}

bool SkillBase::CanUpgrade(const SkillList& held) const {
    // Below the top level this always holds. At the top, one more step is open to a skill that is
    // not passive, if its evolution partner is held.
    return level < kTopLevel || (level == kTopLevel && !IsPassive() && Contains(EvolutionSkillID(), held));
}

SkillList SkillBase::GetEvolutionTarget(const SkillBase& target, const SkillList& list, bool filter) {
    SkillList partners;
    // Works in both directions: for an active target it finds the partner it needs, for a passive
    // one the skills that need it. The filter applies only to the passive case, where it drops
    // entries that cannot evolve yet.
    std::ranges::copy_if(list, std::back_inserter(partners), [&](const Ref<SkillBase>& entry) {
        if (!target.IsPassive()) return entry->GetSkillID() == target.EvolutionSkillID();
        const bool canEvolve =
            !entry->NeedEvolutionResource(entry->level) && (!entry->weaponSkill || entry->level >= 1);
        return entry->EvolutionSkillID() == target.GetSkillID() && (!filter || canEvolve);
    });
    return partners;
}

bool SkillBase::Contains(SkillID id, const SkillList& list) {
    return std::ranges::find(list, id, &SkillBase::GetSkillID) != list.end();
}

void SkillBase::Remove(SkillID id, SkillList& list) {
    if (const auto entry = std::ranges::find(list, id, &SkillBase::GetSkillID); entry != list.end()) list.erase(entry);
}

std::string SkillBase::NextLevelName(int targetLevel) const {
    return SkillData::GetSkillName(GetSkillID(), NeedEvolutionResource(targetLevel));
}

std::string SkillBase::NextLevelDescription(int targetLevel) const {
    return SkillData::GetSkillDescription(GetSkillID(), targetLevel, VariableSheet());
}

const SkillValues& SkillBase::VariableSheet() const {
    // Loaded on the first request and kept, so later rows come from the same sheet. The Null skill
    // is never looked up and yields an empty sheet.
    if (_variableSheet.empty() && GetSkillID() != SkillID::Null)
        _variableSheet = SkillData::GetSkillValues(GetSkillID());
    return _variableSheet;
}

SkillRow SkillBase::Row(int index) const {
    const SkillValues& sheet = VariableSheet();
    // Rows count from 0. The signed size lets a negative index fail here with the skill's ID
    // instead of reading outside the sheet.
    if (index < 0 || index >= std::ssize(sheet))
        Fail("the sheet of skill {} has no row {}", static_cast<int>(GetSkillID()), index);
    return {GetSkillID(), sheet[index]};
}

}  // namespace ww
