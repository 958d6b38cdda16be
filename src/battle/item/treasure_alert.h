#pragma once

#include "engine/scene/component.h"

namespace ww {

class Player;

/// Belongs to a chest on the field, and points the way to it from halfway there or from the edge of the screen.
class TreasureAlert : public Component {
public:
    void Describe(Schema& schema) override;
    void Init();

private:
    void LateUpdate() override;

    /// The pointer, and the picture inside it that stays upright.
    Ref<Object> _popupObject, _treasureObject;
    Ref<Player> _player;
};

}  // namespace ww
