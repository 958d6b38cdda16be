/*
 * Builds the skill texts of level-up cards in each language and fails those that are missing or
 * left with gaps. The sheets are loaded once; then each locale is selected in turn and CheckCard
 * runs for each weapon, passive, heal and gold card.
 */
#include "driver/sandbox.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "sim/check.h"

namespace ww::sim {
namespace {

void RequireEntry(const std::string& entry) {
    if (!Localization::Has("InGameSkill", entry)) Fail("strings/InGameSkill: there is no entry {}", entry);
}

/// Whatever a level-up card can show of this skill, in the selected language.
void CheckCard(SkillID id) {
    const int number = static_cast<int>(id);
    const bool isWeapon = KindOf(id) == SkillKind::Active;
    RequireEntry(fmt::format("SkillName_{}", number));
    if (isWeapon) RequireEntry(fmt::format("SkillName_Evo_{}", number));

    // Weapons have a text per level, from 2 to the evolved level. Other skills pass once, with
    // level 2 and an entry without a level suffix.
    for (int level = 2; level <= (isWeapon ? SkillBase::kEvolvedLevel : 2); ++level) {
        const std::string entry =
            fmt::format("SkillDescription_{}", number) + (isWeapon ? fmt::format("_{}", level) : "");
        RequireEntry(entry);
        const std::string text = SkillData::GetSkillDescription(id, level, SkillData::GetSkillValues(id));
        // A brace that is still there after the values are filled in marks a placeholder that
        // found no value.
        if (text == "N/A" || Contains(text, "{"))
            Fail("strings/InGameSkill: {} ({}) names a value that the skill's sheet lacks", entry,
                 Localization::Selected().code);
        // Finds a zero or negative rise: "+0%", "+0" right before a markup tag, or "+-5". "+10%"
        // does not match, as its plus is followed by 1.
        if (Contains(text, "+0%") || Contains(text, "+0<") || Contains(text, "+-"))
            Fail("strings/InGameSkill: {} ({}) promises a rise that the sheet does not give", entry,
                 Localization::Selected().code);
    }
}

}  // namespace

WW_CHECK(SkillTexts) {
    using enum SkillID;
    findings.Try([] { SkillData::DownloadAll(); });
    std::vector<SkillID> cards = Sandbox::Weapons();
    std::ranges::copy_if(EnumValues<SkillID>(), std::back_inserter(cards), [](SkillID id) {
        // The range is half open: IP_PassiveEnd only marks its end.
        return (id >= IP_Magnet && id < IP_PassiveEnd) || id == OD_Heal || id == OD_Gold;
    });
    for (const Locale& locale : Localization::Locales()) {
        // The selection is shared state that CheckCard reads, so it must be set before the cards
        // of that language.
        Localization::Select(locale.code);
        for (const SkillID id : cards) findings.Try([&] { CheckCard(id); });
    }
}

}  // namespace ww::sim
