/*
 * Restyles a tab button by comparing its own type with the chosen index; sprite, size, height,
 * caption and line all follow from that one result.
 */
#include "lobby/main/main_header.h"

#include "engine/scene/schema.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace ww {
namespace {

constexpr float kSelectedScale = 1.2f;
constexpr float kSelectedLift = 70;
constexpr float kRestyleTime = 0.15f;

}  // namespace

WW_COMPONENT(MainHeader);

void MainHeader::Describe(Schema& schema) {
    schema.Required("type", _type);
    schema.Field("iconImage", _iconImage);
    schema.Required("iconSprites", _iconSprites);
    schema.Field("headerText", _headerText);
    schema.Field("line", _line);
}

void MainHeader::UpdateHeader(int selectedType) {
    const bool selected = static_cast<int>(_type) == selectedType;
    // The bool serves as the index, 0 or 1, so both sprites must be there; `at` throws otherwise.
    _iconImage->SetSprite(_iconSprites.at(selected));
    // A restyle still under way would pull against the new one.
    KillTweens(_iconImage->Self());
    TweenScale(_iconImage->Self(), selected ? kSelectedScale : 1, kRestyleTime);
    TweenAnchoredMoveY(_iconImage->GetRect(), selected ? kSelectedLift : 0, kRestyleTime);
    _headerText->SetActive(selected);
    _line->alpha = selected ? 0 : 1;
}

}  // namespace ww
