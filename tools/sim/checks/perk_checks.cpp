// The sheets and texts of equipment lines and of the ability tree.
#include "data/skill/ability_type.h"
#include "data/skill/equipment_check.h"
#include "data/skill/skill_data.h"
#include "engine/text/localization.h"
#include "sim/check.h"

namespace ww::sim {

WW_CHECK(EquipmentLines) {
    // A failed load is recorded, and the loop below still checks the lines that SkillData holds.
    findings.Try(SkillData::DownloadAll);
    for (const auto& lines : SkillData::Get().EquipmentVariableInfo.Values())
        for (const std::string& fault : CheckEquipmentLines(lines)) findings.Add(fault);
}

WW_CHECK(AbilityTexts) {
    // One Try spans everything here, so unlike above a failed load ends the check.
    findings.Try([&] {
        SkillData::DownloadAll();
        for (const AbilityType node : EnumValues<AbilityType>()) {
            // The enumerator's number forms the key: 3 gives the entry Attribute_3 and the title
            // Attribute_3_Title.
            const std::string id = std::to_string(static_cast<int>(node)), entry = "Attribute_" + id;
            if (!Localization::Has("Attribute", entry) || !Localization::Has("Attribute", entry + "_Title"))
                findings.Add(fmt::format("Attribute: {} needs a text and a title", entry));
            // Placeholders yields bare names while the sheet's keys keep their braces, so `x` is
            // looked up as `{x}`. The tripled braces in the message print that same form.
            for (const std::string& name : Placeholders(Localization::Get("Attribute", entry)))
                if (!SkillData::Get().AttributeLocaliztionDic.At(id).Contains("{" + name + "}"))
                    findings.Add(fmt::format("AbilityValue: block {} has no row for {{{}}}", id, name));
        }
    });
}

}  // namespace ww::sim
