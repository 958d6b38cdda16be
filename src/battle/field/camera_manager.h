#pragma once

#include "battle/util/arena.h"
#include "engine/scene/component.h"

namespace ww {

class Player;

/// Keeps its object on the hero, short of the stage's edges; a boss arena does not hold it. The camera is a child, so
/// that a shake adds to this.
class CameraManager : public Component {
public:
    void Init(Player& player);

    /// Where the camera's centre may be.
    Rect ClampRect() const;
    /// Everything that the view can cover.
    Rect MoveRect() const;
    bool CanMoveX() const { return CanMove(0); }
    bool CanMoveY() const { return CanMove(1); }

private:
    void LateUpdate() override;
    bool CanMove(int axis) const;

    Ref<Player> _player;
    Arena _rect;
};

}  // namespace ww
