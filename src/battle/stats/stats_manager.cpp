/*
 * Keeps two running tallies, damage and kills per weapon, and draws one of them as rows sorted
 * from the highest value down. Hits and kills go through Add, which finds the weapon's entry or
 * appends one, and touch no widget. ChangeDamageKill sets the look of the two tabs and hands the
 * chosen tally to Refresh, which sorts it in place and fills the rows through SetSkill and
 * SetValue.
 */
#include "battle/stats/stats_manager.h"

#include "battle/upgrade/skill_icon.h"
#include "engine/text/localized_text.h"
#include "engine/text/number_text.h"
#include "engine/ui/image.h"

namespace ww {
namespace {

constexpr Color kDimColor = Color::Hex(0x616161), kNormalColor = Color::Hex(0x5c85b4), kEvoColor = Color::Hex(0x8e5fa9);

// Skills with an ID past `IA_ActiveEnd` are dropped here, so callers need not filter. Entries are
// matched by the skill object and not by its ID. An amount of 0 still creates an entry, which is
// how InitSlot lists a weapon that has not hit yet.
void Add(StatsManager::Tally& tally, SkillBase& skill, double amount) {
    if (skill.GetSkillID() > SkillID::IA_ActiveEnd) return;
    for (auto& entry : tally) {
        if (entry.skill != &skill) continue;
        // The sum is a double because a float can no longer count single points past 16,777,216.
        entry.value += amount;
        return;
    }
    tally.push_back({&skill, amount});
}

}  // namespace

WW_COMPONENT(StatsObject);
WW_COMPONENT(StatsManager);

void StatsObject::Describe(Schema& schema) {
    schema.Field("background", _background);
    schema.Field("skillIcon", _skillIcon);
    schema.Field("skillName", _skillName);
    schema.Field("skillTotalDamage", _skillTotalDamage);
    schema.Field("skillPercent", _skillPercent);
    schema.Field("skillPercentBg", _skillPercentBg);
    schema.Field("skillPercentImage", _skillPercentImage);
}

void StatsObject::SetSkill(const SkillBase& skill) {
    const bool evolved = skill.IsEvolved();
    const std::string look = evolved ? "Evo" : "Normal";
    Self().SetActive(true);
    _background->SetSprite(SpriteInfo::Get("UI", "SkillStats_" + look));
    _skillPercentBg->SetSprite(SpriteInfo::Get("UI", "SkillStatsGuage_" + look));
    _skillName->SetText(SkillData::GetSkillName(skill.GetSkillID(), evolved));
    _skillTotalDamage->SetColor(evolved ? kEvoColor : kNormalColor);
    _skillIcon->SetSprite(SkillIcon(skill, skill.level));
}

void StatsObject::SetValue(double value, double share) {
    _skillTotalDamage->SetText(GroupedText(std::llround(value)));
    _skillPercentImage->SetFillAmount(static_cast<float>(share));
    _skillPercent->SetText(FixedText(share * 100) + "%");
}

void StatsManager::Describe(Schema& schema) {
    schema.Field("statsObjects", _statsObjects);
    schema.Field("titleText", _titleText);
    schema.Field("damageText", _damageText);
    schema.Field("killText", _killText);
    schema.Field("damageDimImage", _damageDimImage);
    schema.Field("killDimImage", _killDimImage);
    schema.Handler("ChangeDamageKill", this, &StatsManager::ChangeDamageKill);
}

void StatsManager::Init() {
    // Empties the tallies but leaves the rows as last drawn, until the next ChangeDamageKill.
    _statsDatas.clear();
    _statsKillDatas.clear();
}

void StatsManager::InitSlot(SkillBase& skill) {
    Add(_statsDatas, skill, 0);
    Add(_statsKillDatas, skill, 0);
}

void StatsManager::AddDamageValue(SkillBase& skill, float damage) {
    Add(_statsDatas, skill, damage);
}

void StatsManager::AddKillValue(SkillBase& skill) {
    Add(_statsKillDatas, skill, 1);
}

void StatsManager::ChangeDamageKill(bool isDamage) {
    _titleText->SetKey("InGame", isDamage ? "pause_statTitle_damage" : "pause_statTitle_kill");
    _damageText->SetColor(isDamage ? kWhite : kDimColor);
    _killText->SetColor(isDamage ? kDimColor : kWhite);
    _damageDimImage->SetActive(!isDamage);
    _killDimImage->SetActive(isDamage);
    Refresh(isDamage ? _statsDatas : _statsKillDatas);
}

void StatsManager::Refresh(Tally& tally) {
    // The developer panel can throw a skill away.
    std::erase_if(tally, [](const StatsData& entry) { return !entry.skill; });
    // Equal values keep their order, so weapons that are level do not swap rows between refreshes.
    // The new order stays in the tally, and readers of Damage() and Kills() see it too.
    std::ranges::stable_sort(tally, std::greater(), &StatsData::value);
    double total = 0;
    for (const StatsData& entry : tally) total += entry.value;

    for (size_t i = 0; i < _statsObjects.size(); ++i) {
        StatsObject& row = *_statsObjects[i];
        if (i >= tally.size()) {
            row.Self().SetActive(false);
            continue;
        }
        row.SetSkill(*tally[i].skill);
        // Values of 300 and 100 give shares of 0.75 and 0.25. The floor of 1 avoids 0 / 0 when
        // nothing has been counted yet, so the shares are then 0. Entries without a row still
        // count towards the total.
        row.SetValue(tally[i].value, tally[i].value / std::max(total, 1.0));
    }
}

}  // namespace ww
