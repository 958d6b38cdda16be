/*
 * Builds one of the skill lines of a piece of equipment. `Of` looks up the line's pattern in the
 * localization table, gathers the numbers of its tier from the skill data and fills them in. Lines
 * that the piece's rank has opened are coloured; the others get their numbers without colour. A
 * line that has no text yields nothing, whatever the rank.
 */
#include "progression/equipment/skill_lines.h"

#include <array>

#include "backend/rules/equipment_manager.h"
#include "data/skill/skill_data.h"
#include "engine/text/localization.h"
#include "engine/text/number_text.h"

namespace ww {
namespace {

constexpr const char* kTable = "Equipment";
constexpr std::array<ItemRank, SkillLine::kCount> kOpensAt = {ItemRank::Uncommon, ItemRank::Rare, ItemRank::Epic1,
                                                              ItemRank::Unique1, ItemRank::Legend};
/// Tier 1 of the sheet is what a common piece does, and has no line.
constexpr int kFirstTier = 2;

/// The part's shared text, else the design's own. The S design only has its own.
std::optional<std::string> PatternOf(const EquipmentInfo& piece, int index) {
    // The index is written as a run of ones: 0 gives "_1" and 2 gives "_111".
    const std::string suffix = "_" + std::string(index + 1, '1');
    const std::string own = "Equipment_" + piece.equipmentId;
    const std::string shared = fmt::format("Equipment_Default_{}{}", ToString(piece.part), suffix);
    // The shared text has a "value" slot, which takes the design's text stored without a suffix.
    if (!piece.equipmentId.ends_with('5') && Localization::Has(kTable, shared))
        return Localization::Format(kTable, shared, {{"value", Localization::Get(kTable, own)}});
    if (Localization::Has(kTable, own + suffix)) return Localization::Get(kTable, own + suffix);
    return std::nullopt;
}

/// Colours each placeholder, with the sign before it and the percent sign after it.
std::string Highlight(std::string_view pattern) {
    std::string text;
    while (true) {
        // If no opening brace is left, the second search starts past the end and fails as well, so
        // one test covers a missing brace of either kind.
        size_t begin = pattern.find('{'), end = pattern.find('}', begin);
        if (end == std::string_view::npos) return text.append(pattern);
        // Widens the range by the neighbouring signs, so "+{executeRate0}%" is coloured as a
        // whole.
        if (begin > 0 && (pattern[begin - 1] == '+' || pattern[begin - 1] == '-')) --begin;
        end += pattern.substr(end).starts_with("}%") ? 2 : 1;
        text +=
            fmt::format("{}<color=#2aff00>{}</color>", pattern.substr(0, begin), pattern.substr(begin, end - begin));
        // The search goes on behind the coloured part, so its braces are not found again; they
        // stay in the text for `Fill`.
        pattern.remove_prefix(end);
    }
}

TextArguments NumbersOf(const EquipmentInfo& piece, int tier) {
    const int design = EquipmentManager::EquipmentIdToEquipmentNum(piece);
    const auto* rows = SkillData::Get().EquipmentVariableInfo.Find(std::to_string(design));
    if (!rows) return {};

    TextArguments numbers;
    int found = 0;
    for (const EquipmentSkillData& row : *rows) {
        // Design 12 at tier 2 takes row 1220, then 1221, and so on. `found` moves on just with a
        // match, so a tier's rows must come in ascending order without gaps.
        if (row.equipmentSkillID != design * 100 + tier * 10 + found) continue;
        // Names count from 0: the first row fills "executeRate0", the second "executeRate1".
        const std::string k = std::to_string(found++);
        numbers.Set("executeRate" + k, FloatText(row.executeRate));
        numbers.Set("executeVariable" + k, FloatText(row.executeVariable));
        numbers.Set("executeCount" + k, row.executeCount);
        numbers.Set("functionVariable" + k, row.functionVariable);
    }
    return numbers;
}

}  // namespace

std::optional<SkillLine> SkillLine::Of(const EquipmentInfo& piece, int index) {
    const bool isOpen = piece.itemRank >= kOpensAt.at(index);
    const std::optional<std::string> pattern = PatternOf(piece, index);
    if (!pattern) return std::nullopt;
    return SkillLine{NumbersOf(piece, kFirstTier + index).Fill(isOpen ? Highlight(*pattern) : *pattern), isOpen};
}

}  // namespace ww
