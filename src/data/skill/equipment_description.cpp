/*
 * Turns equipment effect lines into readable text, one string per tier. For each line a LineText
 * joins fragments of the "EquipmentTest" table in a fixed order (condition, chance, effect, count)
 * and then fills the placeholders they brought along. The main weapon and its level counter come
 * from the caller, because they span all lines of the design.
 */
#include "data/item/string_extension.h"
#include "data/skill/skill_data.h"
#include "engine/text/localization.h"
#include "engine/text/number_text.h"
#include "engine/text/strings.h"

namespace ww {
namespace {

constexpr const char* kVariableColor = "#ffff2a";
constexpr const char* kRateColor = "#ff2aff";
constexpr const char* kCountColor = "#ff2a00";
constexpr const char* kFunctionColor = "#2aff00";

std::string Fragment(std::string_view entry) {
    return Localization::Get("EquipmentTest", entry);
}

template <class Number>
std::string Fragment(std::string_view prefix, Number number) {
    return Fragment(fmt::format("{}{}", prefix, static_cast<int>(number)));
}

/// Builds the text of one effect line.
class LineText {
public:
    explicit LineText(const EquipmentSkillData& line) : _line(line) {}

    /// `mainWeapon` is the skill that "{MW}" names; `weaponLevel` counts the lines that have raised it.
    std::string Build(SkillID mainWeapon, int& weaponLevel) {
        const bool changesRate = _line.trigger == EquipmentTriggerID::ChangeExecuteRate;
        const bool changesCount = _line.trigger == EquipmentTriggerID::ChangeExecuteCount;
        // Without a trigger AddCondition is skipped, so the text starts empty and the effect is
        // still to be told.
        const bool effectTold = _line.trigger > EquipmentTriggerID::Null && AddCondition();

        if (!changesRate && _line.executeRate > 0) _text += Fragment("EquipPercent");
        // A line that changes another's chance gets no "EquipPercent", but its {PV} is filled
        // whatever the sign. A rate of 0.25 is shown as 25.
        if (changesRate || _line.executeRate > 0) PutColored("{PV}", FixedText(_line.executeRate * 100), kRateColor);
        if (!changesRate && !changesCount && !effectTold && _line.targetFunction >= SkillID::EQ_CriticalRate)
            AddEffect();
        if (!changesCount && _line.executeCount > 0) _text += Fragment("EquipCount");
        if (changesCount || _line.executeCount > 0) PutColored("{EC}", std::to_string(_line.executeCount), kCountColor);

        // The counter rises only for a text with both {MW} and {LV}. Contains must be asked first,
        // since the argument of Put is evaluated even if the mark is absent.
        if (Put("{MW}", SkillData::GetSkillName(mainWeapon, false)) && Contains(_text, "{LV}"))
            Put("{LV}", std::to_string(++weaponLevel));
        PutSuffix("Kill", "{EV}", _line.executeVariable);
        PutSuffix("Time", "{EV}", _line.executeVariable);
        PutSuffix("Health", "{FV}", static_cast<float>(_line.functionVariable));
        Put("{NA}", "");
        return _text.empty() ? Fragment("EquipData_None") : _text;
    }

private:
    /// True when the condition's text tells the effect as well.
    bool AddCondition() {
        _text = Fragment("EquipRequired_", _line.trigger);
        // Done before PutNumber, so that an {EV} inside the unique text is filled too. The result
        // is kept in a variable because {EF} must be replaced in either case.
        const bool unique = PutUnique();
        PutNumber("EV", _line.executeVariable, kVariableColor);
        return Put("{EF}", Fragment("EquipFunction_", _line.targetFunction)) || unique;
    }

    void AddEffect() {
        _text += Fragment("EquipFunction_", _line.targetFunction);
        PutUnique();
        PutNumber("FV", static_cast<float>(_line.functionVariable), kFunctionColor);
    }

    /// False when the text has no such mark.
    bool Put(std::string_view mark, std::string_view value) {
        if (!Contains(_text, mark)) return false;
        _text = Replace(_text, mark, value);
        return true;
    }

    bool PutUnique() { return Put("{Unique}", Fragment("EquipUnique_", _line.equipmentSkillID)); }

    void PutColored(std::string_view mark, std::string_view value, const char* color) {
        Put(mark, StringExtension::SetMarkUpColor(value, color));
    }

    /// Marks around the placeholder move inside the colour: "+-" is the sign, "!" times 100, and "%" and "1~" stay.
    void PutNumber(const std::string& name, float number, const char* color) {
        // Each Put strips one mark and reports whether it was there. "+-{EV}!%" with 0.5 becomes
        // "{EV}!%" (sign "+"), then "{EV}%" (0.5 x 100 = 50), then "{EV}" ("%" added). "!" must go
        // before "%", which only then touches the slot.
        const std::string slot = "{" + name + "}";
        // Put comes first in the condition, so "+-" also vanishes for a negative number, which
        // brings its own minus.
        std::string value = Put("+-" + slot, slot) && number >= 0 ? "+" : "";
        value += FixedText(Put(slot + "!", slot) ? number * 100 : number);
        if (Put(slot + "%", slot)) value += "%";
        if (name == "FV" && Put("1~" + slot, slot)) value = "1~" + value;
        PutColored(slot, value, color);
    }

    // For a number of 0 or less the placeholder is replaced by nothing, so the suffix disappears.
    void PutSuffix(const std::string& name, std::string_view slot, float number) {
        Put("{" + name + "}", number > 0 ? Replace(Fragment("EquipSuffix_" + name), slot, FloatText(number)) : "");
    }

    // Only a reference is held, so the line must outlive this object.
    const EquipmentSkillData& _line;
    std::string _text;
};

}  // namespace

std::vector<std::string> SkillData::GetEquipmentDescription(int id) {
    // Cuts off tier and line number: 10123 / 100 gives the key 101.
    return GetEquipmentDescription(GetEquipmentSkillInfo(std::to_string(id / 100)));
}

std::vector<std::string> SkillData::GetEquipmentDescription(const std::vector<EquipmentSkillData>& dataList) {
    std::vector<std::string> tiers;
    int weaponLevel = 0;
    for (const EquipmentSkillData& line : dataList) {
        // The first line's `functionVariable` names the main weapon for the whole design. It is
        // read inside the loop, so an empty list just gives no tiers.
        const std::string text = LineText(line).Build(static_cast<SkillID>(dataList[0].functionVariable), weaponLevel);
        // Line number 0 opens a tier and higher ones extend the latest: 10120 starts a text, 10121
        // is appended to it. The lines must therefore arrive in tier order.
        if (line.equipmentSkillID % 10 == 0)
            tiers.push_back(text);
        else if (tiers.empty())
            Fail("line {} continues a tier that has not begun", line.equipmentSkillID);
        else
            tiers.back() += ", " + text;
    }
    return tiers;
}

}  // namespace ww
