/*
 * Follows the hero's drawn position in each late update, clamped to a range derived from the arena
 * that `Init` copies once.
 */
#include "battle/field/camera_manager.h"

#include "battle/entity/player.h"
#include "battle/flow/game_management.h"

namespace ww {
namespace {

Vec2 HalfView() {
    const Camera& camera = *Battle().camera;
    return Vec2{camera.Aspect(), 1} * camera.size;
}

}  // namespace

WW_COMPONENT(CameraManager);

void CameraManager::Init(Player& player) {
    _player = &player;
    _rect = Battle().finalRect();
}

Rect CameraManager::ClampRect() const {
    // Keeping 0 inside the range stops the limits from crossing in a small arena. With edges at
    // ±10 and a half view of 6 the centre may go to ±7; with edges at ±2 both limits become 0 and
    // the camera stays put.
    Rect range{glm::min(_rect.min + HalfView() / 2.f, 0.f), glm::max(_rect.max - HalfView() / 2.f, 0.f)};
    for (const int axis : {0, 1}) {
        if (_rect.Bounds(axis)) continue;
        range.min[axis] = std::numeric_limits<float>::lowest();
        range.max[axis] = std::numeric_limits<float>::max();
    }
    return range;
}

Rect CameraManager::MoveRect() const {
    return {_rect.min - HalfView(), _rect.max + HalfView()};
}

bool CameraManager::CanMove(int axis) const {
    const float hero = _player->Position()[axis];
    return !_rect.IsSet() || (hero > _rect.min[axis] && hero < _rect.max[axis]);
}

void CameraManager::LateUpdate() {
    if (!_player) return;
    const Rect range = ClampRect();
    SetPosition(glm::clamp(DrawnPosition(_player->Self()), range.min, range.max));
}

}  // namespace ww
