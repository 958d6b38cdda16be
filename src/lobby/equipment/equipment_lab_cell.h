#pragma once

#include "backend/models/equipment_info.h"
#include "engine/scene/component.h"

namespace ww {

class EquipmentCell;
class SignalBus;
class SpriteLoader;

struct EquipmentLabCellInfo {
    EquipmentPtr equipmentInfo;
    bool isEquipped = false;
    bool isSelected = false;
    bool canSelect = true;
    bool canMerge = false;
};

/// A piece in the lab, with the marks that say what it can do there. A press fires `OnPressedEquipmentMergeCellSignal`.
class EquipmentLabCell final : public Component {
public:
    void Describe(Schema& schema) override;

    void PreInit();
    void UpdateCell(const EquipmentLabCellInfo& record);
    void OnPressedCell();

private:
    Ref<EquipmentCell> _equipmentCell;
    Ref<Object> _lockImage, _selectedImage, _mergeBadge, _equippedText;

    Inject<SignalBus> _signals;
    Inject<SpriteLoader> _spriteLoader;
};

}  // namespace ww
