/*
 * Fills the skill tables from the downloaded sheets and answers questions about them. The loaders
 * store parameter texts by skill id, except for equipment, whose lines are parsed at once and
 * stored by equipment key. GetSkillInfo chooses the table by id range, GetSkillValues turns its
 * texts into numbers, and GetSkillDescription puts such numbers into a localized text. All tables
 * sit in the one instance from Get, so a sheet must be loaded before its skills are asked for.
 */
#include "data/skill/skill_data.h"

#include "data/sheet/csv_reader.h"
#include "data/sheet/rows.h"
#include "data/sheet/sheet_downloader.h"
#include "data/skill/ability_type.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"

namespace ww {
namespace {

constexpr const char* kEquipmentSheet = "Equipment";
constexpr const char* kActiveSheet = "ActiveSkill";
constexpr const char* kPassiveSheet = "PassiveSkill";
constexpr const char* kAbilitySheet = "AbilityValue";
constexpr const char* kEffectSheet = "EquipmentEffect";
constexpr const char* kTexts = "InGameSkill";

constexpr int kActiveLevels = 6;
// A description may show the rise over the level before, so level 1, which has none, is described
// as level 2.
constexpr int kFirstOwnedLevel = 2;

/// The last id of each kind of skill.
constexpr SkillID kLastActive{200};
// GetSkillInfo tests these limits in rising order, and each one is inclusive.
constexpr SkillID kLastPassive{300};
constexpr SkillID kLastAttribute{600};
constexpr SkillID kLastSpecial{1000};

std::string SheetKey(SkillID id) {
    return std::to_string(static_cast<int>(id));
}

// `end` itself is left out, which keeps the range markers such as IA_ActiveEnd from being looked
// up in a sheet.
std::vector<SkillID> IdsUpTo(SkillID first, SkillID end) {
    auto ids = EnumValues<SkillID>();
    std::erase_if(ids, [&](SkillID id) { return id < first || id >= end; });
    return ids;
}

/// Designers may write "17_Damaged" for 17.
int LeadingInt(std::string_view text) {
    // Without an underscore `find` gives npos, and `substr` then takes the whole text.
    return ParseInt(text.substr(0, text.find('_')));
}

EquipmentSkillData ReadLine(const std::string& id, const std::string& text) {
    const auto fields = Split(text, CsvReader::kJoint);
    // `at` runs inside WithinColumn, so a missing field is reported with its column just as an
    // unreadable one is.
    const auto read = [&](int index, const char* column, auto parse) {
        return WithinColumn(column, [&] { return parse(fields.at(index)); });
    };
    // The casts accept any number; CheckEquipmentLines is what finds a trigger or skill that the
    // enums lack.
    return {.trigger = static_cast<EquipmentTriggerID>(read(0, "trigger", LeadingInt)),
            .executeRate = read(1, "acc", ParseFloat),
            .executeVariable = read(2, "variable", ParseFloat),
            .executeCount = read(3, "count", ParseInt),
            .targetFunction = static_cast<SkillID>(read(4, "skill", LeadingInt)),
            .functionVariable = read(5, "skillVar", ParseInt),
            .equipmentSkillID = ParseInt(id)};
}

// Gives a skill with a single row its value at a level, as a multiple of that row.
std::vector<float> Scaled(std::vector<float> values, int factor) {
    for (float& value : values) value *= static_cast<float>(factor);
    return values;
}

// With values {30} and previous {20}, "#{0}" becomes 10 and "{0}" becomes 30. Each slot is read
// one way per text: a single "#{0}" makes every {0} show the rise, and a single "{0}%" scales
// every {0} by 100. `previous` is needed only for slots marked "#".
std::string FillValues(std::string text, const std::vector<float>& values, const std::vector<float>& previous) {
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string slot = fmt::format("{{{}}}", i);
        const float value = Contains(text, "#" + slot) ? values[i] - previous.at(i) : values[i];
        text = Replace(text, "#" + slot, slot);
        text = Replace(text, slot, Contains(text, slot + "%") ? FixedText(value * 100) : FloatText(value));
    }
    return text;
}

std::string Describe(SkillID id, int level, const SkillValues& sheet) {
    // Weapons have a text and a row for each level; other skills share one text and one row.
    const bool perLevel = id < SkillID::IA_ActiveEnd;
    const std::string entry = "SkillDescription_" + SheetKey(id) + (perLevel ? fmt::format("_{}", level) : "");
    if (!Localization::Has(kTexts, entry)) Fail("{} has no entry {}", kTexts, entry);
    const std::string text = Localization::Get(kTexts, entry);
    // Level 3 takes row 2 and, for the rise, row 1, as rows count from 0.
    if (perLevel) return FillValues(text, sheet.at(level - 1), sheet.at(level - 2));
    // The first level counts as 0 here: a row of 0.1 gives 0.2 at level 3 and 0.1 at level 2.
    return FillValues(text, Scaled(sheet.at(0), level - 1), Scaled(sheet.at(0), level - 2));
}

}  // namespace

void SkillData::DownloadAll() {
    SheetDownloader::DownloadData(kEquipmentSheet, LoadEquipmentInfo);
    SheetDownloader::DownloadData(kActiveSheet, LoadActiveInfo);
    SheetDownloader::DownloadData(kPassiveSheet, LoadPassiveInfo);
    SheetDownloader::DownloadData(kAbilitySheet, LoadAttributeInfo);
    SheetDownloader::DownloadData(kEffectSheet, LoadEquipmentSkillInfo);
}

void SkillData::LoadEquipmentInfo(const Json& data) {
    Within(kEquipmentSheet, [&] {
        // Converting before Clear keeps the old table if the conversion throws.
        const auto equipment = CsvReader::EquipmentConvert(data);
        Get().EquipmentVariableInfo.Clear();
        for (const auto& [key, texts] : equipment) {
            std::vector<EquipmentSkillData> lines;
            for (const auto& line : texts) {
                // Key and line number are joined as text: "101" and "20" make the id 10120.
                const std::string id = key + line.first;
                lines.push_back(Within("line " + id, [&] { return ReadLine(id, line.second); }));
            }
            Get().EquipmentVariableInfo.Add(key, std::move(lines));
        }
    });
}

void SkillData::LoadActiveInfo(const Json& data) {
    Within(kActiveSheet, [&] {
        const auto levels = CsvReader::TestConvert(data, kActiveLevels);
        Get().ActiveVariableInfo.Clear();
        for (const SkillID id : IdsUpTo(SkillID::IA_Kunai, SkillID::IA_ActiveEnd)) {
            std::vector<std::string> texts;
            // The texts are added in level order, since Describe finds a level's row by its
            // position.
            for (const TextMap& level : levels) texts.push_back(level.At(SheetKey(id)));
            Get().ActiveVariableInfo.Add(id, std::move(texts));
        }
    });
}

void SkillData::LoadPassiveInfo(const Json& data) {
    Within(kPassiveSheet, [&] {
        Get().PassiveVariableInfo.Clear();
        if (data.empty()) Fail("the sheet has no row");
        auto ids = IdsUpTo(SkillID::IP_Magnet, SkillID::IP_PassiveEnd);
        // These two picks share the passive table, where GetSkillInfo looks for ids from 601 to
        // 1000.
        ids.insert(ids.end(), {SkillID::OD_Heal, SkillID::OD_Gold});
        for (const SkillID id : ids) Get().PassiveVariableInfo.Add(id, SheetRow(data.at(0)).Text(SheetKey(id)));
    });
}

void SkillData::LoadAttributeInfo(const Json& data) {
    Within(kAbilitySheet, [&] {
        const TextMap values = CsvReader::TestConvert(data, 2).front();
        Get().AttributeLocaliztionDic = CsvReader::AttributeConvert(data);
        Get().AttributeVariableInfo.Clear();
        for (const AbilityType node : EnumValues<AbilityType>()) {
            const auto id = static_cast<SkillID>(node);
            Get().AttributeVariableInfo.Add(id, values.At(SheetKey(id)));
        }
    });
}

void SkillData::LoadEquipmentSkillInfo(const Json& data) {
    Within(kEffectSheet, [&] {
        const TextMap values = CsvReader::TestConvert(data, 1).front();
        Get().EquipmentSkillVariableInfo.Clear();
        // EQ_DropItem is excluded, so this takes 1205 to 1209; 1213 lies outside the range and is
        // added singly.
        auto ids = IdsUpTo(SkillID::EQ_Explode, SkillID::EQ_DropItem);
        ids.push_back(SkillID::EQ_EffectFieldForS);
        for (const SkillID id : ids) Get().EquipmentSkillVariableInfo.Add(id, values.At(SheetKey(id)));
    });
}

std::vector<std::string> SkillData::GetSkillInfo(SkillID id) {
    const SkillData& data = Get();
    if (id <= kLastActive) return data.ActiveVariableInfo.At(id);
    if (id <= kLastPassive) return {data.PassiveVariableInfo.At(id)};
    if (id <= kLastAttribute) return {data.AttributeVariableInfo.At(id)};
    // Find instead of At, because many ids above 600 have no parameters: 603 gives an empty list,
    // while a missing 205 throws.
    const std::string* text =
        (id <= kLastSpecial ? data.PassiveVariableInfo : data.EquipmentSkillVariableInfo).Find(id);
    if (!text) return {};
    return {*text};
}

SkillValues SkillData::GetSkillValues(SkillID id) {
    SkillValues sheet;
    for (const std::string& text : GetSkillInfo(id)) {
        // One row per text, one number per piece: "10 / 0.5" becomes {10, 0.5}.
        auto& row = sheet.emplace_back();
        for (const std::string& piece : Split(text, "/")) row.push_back(FloatOrZero(piece));
    }
    return sheet;
}

// The reference points into the table, so it must not be kept across LoadEquipmentInfo, which
// clears it.
const std::vector<EquipmentSkillData>& SkillData::GetEquipmentSkillInfo(std::string_view id) {
    return Get().EquipmentVariableInfo.At(id);
}

std::string SkillData::GetSkillName(SkillID id, bool isEvolution) {
    return Localization::Get(kTexts, (isEvolution ? "SkillName_Evo_" : "SkillName_") + SheetKey(id));
}

std::string SkillData::GetSkillDescription(SkillID id, int level, const SkillValues& variableSheet) {
    try {
        return Describe(id, std::max(level, kFirstOwnedLevel), variableSheet);
    } catch (const std::exception&) {
        return "N/A";
    }
}

}  // namespace ww
