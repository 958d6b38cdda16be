/*
 * Draws one infinity ability card, with its title, level and a bubble that tells its value.
 * PreInit fixes the type and TextUpdate the level; the type has to come first because the value
 * text is looked up by it. Pressing the icon starts a routine that shows the bubble for a moment,
 * and StopCorou ends it early.
 */
#include "lobby/abilities/infinity_ability_cell.h"

#include "engine/async/routine.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "progression/abilities/infinity_abilities.h"

namespace ww {
namespace {

constexpr float kInfoTime = 1;

}  // namespace

WW_COMPONENT(InfinityAbilityCell);

// Entries are numbered from 1 while types count from 0, so type 0 with the kind "Title" gives
// "InfinityAbility_Title_1".
void InfinityAbilityCell::ShowEntry(LocalizedText& label, std::string_view kind, InfinityAbilityType type) {
    label.SetKey("InfinityAbility", fmt::format("InfinityAbility_{}_{}", kind, static_cast<int>(type) + 1));
}

void InfinityAbilityCell::ShowValue(LocalizedText& label, InfinityAbilityType type, int level) {
    // The argument goes in before the entry is chosen, so the new entry finds its value already
    // there.
    label.SetArgument("value", InfinityAbilities::ValueAt(type, level));
    ShowEntry(label, "Info", type);
}

void InfinityAbilityCell::Describe(Schema& schema) {
    schema.Required("unlockedObjects", _unlockedObjects);
    schema.Field("lockedObject", _lockedObject);
    schema.Field("selectObject", _SelectObject);
    schema.Required("images", _images);
    schema.Field("levelText", _levelText);
    schema.Field("titleText", _titleText);
    schema.Field("infoObject", _infoObject);
    schema.Field("infoText", _infoText);
    schema.Field("infoPanel", _infoMainRectTransform);
    schema.Required("lockedWidth", _lockedWidth);
    schema.Required("unlockedWidth", _unlockedWidth);
    schema.Handler("OnPressedIcon", this, &InfinityAbilityCell::OnPressedIcon);
}

void InfinityAbilityCell::PreInit(InfinityAbilityType type) {
    _type = type;
    ShowEntry(*_titleText, "Title", type);
}

void InfinityAbilityCell::TextUpdate(int level) {
    _level = level;
    const bool isLocked = level == 0;
    for (const Ref<Object>& object : _unlockedObjects) object->SetActive(!isLocked);
    _lockedObject->SetActive(isLocked);
    _infoMainRectTransform->SetSize(Axis::Horizontal, isLocked ? _lockedWidth : _unlockedWidth);
    if (isLocked) {
        // The label may still hold the entry of an unlocked level, so its key is emptied before
        // the plain "?" is written.
        _infoText->SetKey(TextKey{});
        _infoText->SetText("?");
        _levelText->SetText("LOCK");
    } else {
        ShowValue(*_infoText, _type, level);
        // With a maximum of 10, level 9 reads "LV 9" and level 10 reads "MAX".
        _levelText->SetText(level >= InfinityAbilities::MaxLevel(_type) ? "MAX" : fmt::format("LV {}", level));
    }
}

// Takes over pictures, type and level, but not the selection mark or an open bubble. The other
// card needs at least as many images as this one, or at() throws.
void InfinityAbilityCell::CopyFrom(const InfinityAbilityCell& other) {
    for (size_t i = 0; i < _images.size(); ++i) _images[i]->SetSprite(other._images.at(i)->GetSprite());
    PreInit(other._type);
    TextUpdate(other._level);
}

void InfinityAbilityCell::OnPressedIcon() {
    // A press while the bubble is up is ignored; a second routine would otherwise be cut short
    // when the first one hides the bubble.
    if (!_infoObject->Active()) StartRoutine(ShowInfo());
}

void InfinityAbilityCell::StopCorou() {
    StopAllRoutines();
    // A stopped ShowInfo never reaches its last line, so the bubble has to be hidden here.
    _infoObject->SetActive(false);
}

Routine InfinityAbilityCell::ShowInfo() {
    _infoObject->SetActive(true);
    co_await Seconds(kInfoTime);
    _infoObject->SetActive(false);
}

}  // namespace ww
