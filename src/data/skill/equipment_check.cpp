/*
 * Tests the lines of one equipment design against each other and against the known triggers and
 * skills. CheckEquipmentLines passes each line, with the whole design, to FaultOf, which gives the
 * first fault it finds or an empty text. A reference to another line counts only if that line
 * belongs to the same tier or a lower one.
 */
#include "data/skill/equipment_check.h"

#include <algorithm>

#include <fmt/format.h>

namespace ww {
namespace {

using Lines = std::vector<EquipmentSkillData>;

// A number cast from a sheet may match no enumerator, so the value is looked up in the enum's
// list.
template <class Enum>
bool IsKnown(Enum value) {
    return std::ranges::count(EnumValues<Enum>(), value) > 0;
}

/// Whether every piece that has `line` has `other` too, which is so up to the same tier.
bool ComesWith(const EquipmentSkillData& line, const EquipmentSkillData& other) {
    return other.equipmentSkillID / 10 <= line.equipmentSkillID / 10;
}

bool HasLine(const Lines& lines, const EquipmentSkillData& line, float id) {
    return std::ranges::any_of(lines, [&](const EquipmentSkillData& other) {
        return ComesWith(line, other) && static_cast<float>(other.equipmentSkillID) == id;
    });
}

/// A revival gives no health by itself, so its heal must not be left to chance or run out.
bool HasSureHeal(const Lines& lines, const EquipmentSkillData& revival) {
    // The revival's `functionVariable` is the id of the line whose end must set off the heal.
    const auto ended = static_cast<float>(revival.functionVariable);
    return HasLine(lines, revival, ended) && std::ranges::any_of(lines, [&](const EquipmentSkillData& other) {
               const bool heals = other.targetFunction == SkillID::EQ_InstantHeal ||
                                  other.targetFunction == SkillID::EQ_InstantRandomHeal;
               // A chance below 0 or from 1 up is certain; only a count below 0 has no limit.
               const bool isSure = (other.executeRate < 0 || other.executeRate >= 1) && other.executeCount < 0;
               return heals && isSure && ComesWith(revival, other) &&
                      other.trigger == EquipmentTriggerID::FunctionEnd && other.executeVariable == ended;
           });
}

std::string FaultOf(const Lines& lines, const EquipmentSkillData& line) {
    const SkillID skill = line.targetFunction, given{line.functionVariable};
    if (!IsKnown(line.trigger)) return fmt::format("there is no trigger {}", static_cast<int>(line.trigger));
    if (!IsKnown(skill) || skill < SkillID::EQ_CriticalRate)
        return fmt::format("there is no equipment skill {}", static_cast<int>(skill));
    if (line.NamesLine() && !HasLine(lines, line, line.executeVariable))
        return fmt::format("the design has no line {} up to this tier", line.executeVariable);
    // IA_ActiveEnd is itself in the enum, so IsKnown lets it through and it must be ruled out
    // separately.
    if (skill == SkillID::EQ_SkillLevelUp && (!IsKnown(given) || given == SkillID::Null ||
                                              given == SkillID::IA_ActiveEnd || given >= SkillID::IP_PassiveEnd))
        return fmt::format("there is no active or passive skill {}", line.functionVariable);
    if (skill == SkillID::EQ_Revival && !HasSureHeal(lines, line))
        return fmt::format("no heal is sure to follow the end of line {}", line.functionVariable);
    return {};
}

}  // namespace

std::vector<std::string> CheckEquipmentLines(const Lines& lines) {
    std::vector<std::string> faults;
    for (const EquipmentSkillData& line : lines)
        if (const std::string fault = FaultOf(lines, line); !fault.empty())
            faults.push_back(fmt::format("Equipment: line {}: {}", line.equipmentSkillID, fault));
    return faults;
}

}  // namespace ww
