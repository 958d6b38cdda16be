/*
 * Checks that values set through the smart component fill the placeholders of the label beside it,
 * and stay in force when the label switches to another entry of its string table.
 */
#include "data/data_test.h"
#include "data/media/smart_localize_string_event.h"
#include "engine/scene/prefab.h"
#include "engine/text/localized_text.h"

namespace ww {
namespace {

using SmartLocalizeStringEventTest = WorldTest;

TEST_F(SmartLocalizeStringEventTest, ValuesFillTheLabelAndOutlastItsEntry) {
    WriteAsset("strings/Test/test.txt", "[goal]\nen = {value}/{goalValue}\n[day]\nen = Day {value}\n");
    WriteAsset("templates/label.xml",
               R"(<rect name="Label"><SmartLocalizeStringEvent/><LocalizedText key="Test/goal"/></rect>)");
    Object& object = Prefab("label").Instantiate();
    const auto smart = object.Get<SmartLocalizeStringEvent>();
    const auto label = object.Get<LocalizedText>();

    smart->SetValue(SmartStringType::GoalValue, "8");
    // Value is still unset, and its placeholder becomes empty text.
    EXPECT_EQ(label->GetText(), "/8");
    smart->SetValue(SmartStringType::Value, "3");
    smart->SetId("day");
    // The 3 was set while the goal entry was shown.
    EXPECT_EQ(label->GetText(), "Day 3");
    EXPECT_THAT([&] { smart->SetValue(SmartStringType{8}, "x"); }, FailsWith("type is out of range: 8"));
}

}  // namespace
}  // namespace ww
