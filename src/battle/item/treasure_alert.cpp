/*
 * Places a chest's pointer each frame, after the hero is known from Init: halfway to the chest,
 * clamped to the camera's view and turned towards it.
 */
#include "battle/item/treasure_alert.h"

#include "battle/entity/player.h"
#include "battle/flow/game_management.h"

namespace ww {

WW_COMPONENT(TreasureAlert);

void TreasureAlert::Describe(Schema& schema) {
    schema.Field("popupObject", _popupObject);
    schema.Field("treasureObject", _treasureObject);
}

void TreasureAlert::Init() {
    _player = Battle().player;
}

void TreasureAlert::LateUpdate() {
    if (!_player) return;
    constexpr float kScreenMargin = 0.1f;
    const Vec2 hero = _player->Position(), way = Position() - hero;
    _popupObject->SetPosition(InGameUtil::ClampCameraPos(hero + way / 2.f, kScreenMargin));
    _popupObject->SetRotation(Heading(way));
    // The scale grows with distance: 0.75 up to 10 units, 0.875 at 11, and 1 from 12 on.
    _popupObject->SetLocalScale(Vec2(std::clamp((Length(way) - 4) / 8, 0.75f, 1.f)));
    _treasureObject->SetRotation(0);
}

}  // namespace ww
