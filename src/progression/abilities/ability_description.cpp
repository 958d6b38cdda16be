/*
 * Turns an ability's text into what the player reads, by optional colouring and then by filling in
 * values from the skill data. Colouring goes first because it finds the placeholders by their
 * braces.
 */
#include "progression/abilities/ability_description.h"

#include "data/skill/skill_data.h"
#include "engine/text/number_text.h"
#include "engine/text/strings.h"

namespace ww {
namespace {

std::string HighlightPlaceholders(std::string text) {
    const std::string open = "<color=#2aff00>";
    // The closing tag is put after the brace and then swapped with a percent sign that follows;
    // the loop below does the same for a sign in front. So "-{0}%" is coloured from the minus to
    // the percent sign.
    text = Replace(Replace(text, "}", "}</color>"), "</color>%", "%</color>");
    text = Replace(text, "{", open + "{");
    for (const char* sign : {"-", "+"}) text = Replace(text, sign + open, open + sign);
    return text;
}

}  // namespace

std::string FillAbilityDescription(SkillID id, const std::string& text, bool highlight) {
    std::string result = highlight ? HighlightPlaceholders(text) : text;
    const auto* values = SkillData::Get().AttributeLocaliztionDic.Find(std::to_string(static_cast<int>(id)));
    // Without values the text keeps its placeholders, coloured or not.
    if (!values) return result;
    for (const auto& [placeholder, value] : *values) {
        // Tested before the replacement removes the placeholder. A value of 0.15 before a percent
        // sign becomes 0.15 * 100 = 15.
        const bool isPercentage = Contains(result, placeholder + "%");
        result = Replace(result, placeholder, isPercentage ? FloatText(ParseFloat(value) * 100) : value);
    }
    return result;
}

}  // namespace ww
