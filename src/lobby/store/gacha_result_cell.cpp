/*
 * Shows one equipment item from its id, with name and rank. All it displays comes from the info
 * that `EquipmentManager` makes of that id, so the id must belong to equipment.
 */
#include "lobby/store/gacha_result_cell.h"

#include "backend/rules/equipment_manager.h"
#include "data/media/sprite_loader.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "progression/widgets/equipment_cell.h"

namespace ww {

WW_COMPONENT(GachaResultCell);

void GachaResultCell::Describe(Schema& schema) {
    schema.Field("equipmentCell", _equipmentCell);
    schema.Field("nameText", _nameText);
    schema.Field("rankText", _rankText);
    schema.Field("opensDetails", _opensDetails);
    schema.Field("rankColors", _rankColors);
}

void GachaResultCell::UpdateCell(const std::string& itemId) {
    const EquipmentPtr info = _equipment->ItemDataToEquipmentInfo(itemId);
    // Without a signal bus the icon has nowhere to report a press, which is how `_opensDetails`
    // switches the popup off.
    _equipmentCell->InitCell(_opensDetails ? &*_signals : nullptr, *_spriteLoader);
    _equipmentCell->UpdateCell(info);
    _nameText->SetKey("Equipment", "Equipment_" + info->equipmentId);
    _rankText->SetKey("Equipment", fmt::format("Equipment_rank_{}", ToString(info->itemRank)));
    // An empty list keeps the text's own colour; otherwise it needs an entry for each colour that
    // `ColorOf` can return, or `at` throws.
    if (!_rankColors.empty()) _rankText->SetColor(_rankColors.at(static_cast<size_t>(ColorOf(info->itemRank))));
}

ItemRank GachaResultCell::Rank() const {
    // Read from the child cell, so it holds only after `UpdateCell`.
    return _equipmentCell->Info()->itemRank;
}

}  // namespace ww
