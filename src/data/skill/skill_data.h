#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/skill/equipment_skill_data.h"
#include "data/skill/skill_id.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "engine/core/per_run.h"

namespace ww {

/// A skill's parameters: one row per level for a weapon, a single row for any other skill.
using SkillValues = std::vector<std::vector<float>>;

/// The numbers and texts of all skills. A parameter text holds the values of one level, joined by " / ".
struct SkillData {
    static SkillData& Get() { return PerRun<SkillData>(); }

    /// Fetches the five skill sheets and hands each to its loader.
    static void DownloadAll();
    /// Each replaces its table. An error names the sheet.
    static void LoadEquipmentInfo(const Json& data);
    static void LoadActiveInfo(const Json& data);
    static void LoadPassiveInfo(const Json& data);
    static void LoadAttributeInfo(const Json& data);
    static void LoadEquipmentSkillInfo(const Json& data);

    /// The parameter texts. An id without any is an error up to 600, and gives none above.
    static std::vector<std::string> GetSkillInfo(SkillID id);
    /// The same as numbers; an unreadable one gives 0.
    static SkillValues GetSkillValues(SkillID id);
    /// Throws for an equipment key without lines.
    static const std::vector<EquipmentSkillData>& GetEquipmentSkillInfo(std::string_view id);

    static std::string GetSkillName(SkillID id, bool isEvolution);
    /// In the text, {0} is the level's first value, #{0} its rise over the level before, and {0}% a percentage. Any
    /// failure gives "N/A".
    static std::string GetSkillDescription(SkillID id, int level, const SkillValues& variableSheet);

    /// One text per tier, put together from the fragments of "EquipmentTest". `id` is the id of any of the lines.
    static std::vector<std::string> GetEquipmentDescription(int id);
    static std::vector<std::string> GetEquipmentDescription(const std::vector<EquipmentSkillData>& dataList);

    OrderedMap<SkillID, std::vector<std::string>> ActiveVariableInfo;
    OrderedMap<SkillID, std::string> PassiveVariableInfo;
    OrderedMap<SkillID, std::string> AttributeVariableInfo;
    /// By attribute id, from each placeholder of its text to the value.
    OrderedMap<std::string, OrderedMap<std::string, std::string>> AttributeLocaliztionDic;
    OrderedMap<std::string, std::vector<EquipmentSkillData>> EquipmentVariableInfo;
    OrderedMap<SkillID, std::string> EquipmentSkillVariableInfo;
};

}  // namespace ww
