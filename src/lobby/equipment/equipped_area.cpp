/*
 * Redraws the slots of worn pieces and the hero's weapon from one reading of the equipment model.
 * PreInit readies the slot cells and must come before UpdateArea, which fills them.
 */
#include "lobby/equipment/equipped_area.h"

#include "backend/models/equipment_model.h"
#include "backend/rules/equipment_manager.h"
#include "data/media/sprite_loader.h"
#include "engine/async/signal_bus.h"
#include "progression/widgets/equipment_cell.h"

namespace ww {

WW_COMPONENT(EquippedArea);

void EquippedArea::EquippedCell::Describe(Schema& schema) {
    schema.Required("parts", parts);
    schema.Field("cell", cell);
    schema.Field("canUpgrade", canUpgrade);
}

void EquippedArea::Describe(Schema& schema) {
    schema.Required("cells", _cells);
    schema.Required("characterWeaponList", _characterWeaponList);
}

void EquippedArea::PreInit() {
    for (const EquippedCell& slot : _cells) slot.cell->InitCell(&*_signals, *_spriteLoader);
}

void EquippedArea::UpdateArea() {
    const auto worn = _equipment->EquippedEquipmentDic();
    for (const EquippedCell& slot : _cells) {
        // Each slot's part needs an entry here. An empty slot is told by `isEquipped` being false,
        // not by a null piece.
        const EquipmentPtr& piece = worn.At(slot.parts);
        slot.cell->Self().SetActive(piece->isEquipped);
        slot.canUpgrade->SetActive(piece->isEquipped && _rules->IsCanEquipmentUpgrade(*piece));
        if (piece->isEquipped) slot.cell->UpdateCell(piece);
    }
    // A weapon id of "item_Weapon_2" shows the object at index 2 and hides the others; an id that
    // matches no index hides them all.
    const std::string& weapon = worn.At(EquipmentParts::Weapon)->equipmentId;
    for (size_t design = 0; design < _characterWeaponList.size(); ++design)
        _characterWeaponList[design]->SetActive(weapon == fmt::format("item_Weapon_{}", design));
}

}  // namespace ww
