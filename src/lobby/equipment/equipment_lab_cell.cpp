/*
 * Shows one piece with its lab marks and turns a press into a signal that carries the piece and
 * the cell's position. `PreInit` has to run before the first `UpdateCell`, as it gives the inner
 * cell its sprite loader.
 */
#include "lobby/equipment/equipment_lab_cell.h"

#include "backend/signals.h"
#include "data/media/sprite_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "progression/widgets/equipment_cell.h"
#include "progression/widgets/item_generator_cell.h"

namespace ww {

WW_COMPONENT(EquipmentLabCell);

void EquipmentLabCell::Describe(Schema& schema) {
    schema.Field("equipmentCell", _equipmentCell);
    schema.Field("lockImage", _lockImage);
    schema.Field("selectedImage", _selectedImage);
    schema.Field("mergeBadge", _mergeBadge);
    schema.Field("equippedText", _equippedText);
    schema.Handler("OnPressedCell", this, &EquipmentLabCell::OnPressedCell);
}

void EquipmentLabCell::PreInit() {
    _equipmentCell->InitCell(nullptr, *_spriteLoader);
}

// Every mark is set on each call, on or off, because the list reuses its cells for other pieces.
// `equipmentInfo` must not be null, since its rank is read below.
void EquipmentLabCell::UpdateCell(const EquipmentLabCellInfo& record) {
    _equipmentCell->UpdateCell(record.equipmentInfo);
    Get<Button>()->SetInteractable(record.canSelect);
    _lockImage->SetActive(!record.canSelect);
    _selectedImage->SetActive(record.isSelected);
    _mergeBadge->SetActive(record.canMerge);
    _equippedText->SetActive(record.isEquipped);

    // The lock and the selection mark share one dimming sprite, chosen by whether the piece has a
    // tier above 0 and whether it is equipped.
    const Sprite dimming =
        _spriteLoader->GetEquipmentIconDimming(TierOf(record.equipmentInfo->itemRank) > 0, record.isEquipped);
    for (const Ref<Object>& cover : {_lockImage, _selectedImage})
        cover->Child("DimmingImage").Get<Image>()->SetSprite(dimming);
}

void EquipmentLabCell::OnPressedCell() {
    _signals->Fire(OnPressedEquipmentMergeCellSignal{_equipmentCell->Info(), Position()});
}

}  // namespace ww
