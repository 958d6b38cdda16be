#pragma once

#include "backend/models/equipment_info.h"
#include "engine/async/event.h"
#include "engine/scene/component.h"

namespace ww {

class Animator;
class EquipmentCell;
class SpriteLoader;

/// Pieces that fly together, in the animator of its object. That object is only active while the effect plays.
class MergeEffect final : public Component {
public:
    void Describe(Schema& schema) override;

    /// Its cells show the first of the pieces; a cell that gets none, or an empty one, is left out.
    Animator& Play(std::string_view state, const std::vector<EquipmentPtr>& pieces);
    /// The clip's last event.
    void End();

    Event<> onEnd;

private:
    std::vector<Ref<EquipmentCell>> _cells;
    Inject<SpriteLoader> _spriteLoader;
};

}  // namespace ww
