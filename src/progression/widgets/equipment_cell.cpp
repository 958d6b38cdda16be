/*
 * Draws one equipment record into the cell's template and reports presses on the signal bus.
 * `InitCell` has to come before `UpdateCell`, because it supplies the loader that the icon, ground
 * and part symbol come from. `UpdateCell` then redraws the cell from the record and keeps it for a
 * later press.
 */
#include "progression/widgets/equipment_cell.h"

#include <array>

#include "backend/signals.h"
#include "data/item/item_util.h"
#include "data/media/sprite_loader.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "progression/widgets/item_generator_cell.h"

namespace ww {

WW_COMPONENT(EquipmentCell);

RankColor ColorOf(ItemRank rank) {
    using enum RankColor;
    // One entry for each rank, in the order of `ItemRank`: index 5 is the last epic rank and index
    // 6 the first unique one. A rank added to the enum needs its entry at the same place.
    static constexpr std::array kColors = {Common, Uncommon, Rare,   Epic,   Epic,  Epic,
                                           Unique, Unique,   Unique, Unique, Legend};
    // The cast turns a negative value into a huge index, so `at` rejects that too.
    return kColors.at(static_cast<size_t>(rank));
}

void EquipmentCell::Describe(Schema& schema) {
    schema.Field("iconImage", _iconImage);
    schema.Field("backgroundImage", _backgroundImage);
    schema.Field("levelText", _levelText);
    schema.Field("tierText", _tierText);
    schema.Field("tierObject", _tierObject);
    schema.Required("tierObjectSprite", _tierObjectSprite);
    schema.Field("partObject", _partObject);
    schema.Required("partObjectSprite", _partObjectSprite);
    schema.Field("partSymbolImage", _partSymbolImage);
    schema.Field("sIcon", _sIcon);
    schema.Handler("OnPressedCell", this, &EquipmentCell::OnPressedCell);
}

void EquipmentCell::InitCell(SignalBus* signalBus, SpriteLoader& spriteLoader) {
    _signalBus = signalBus;
    _spriteLoader = &spriteLoader;
    Get<CanvasGroup>()->blocksPointer = signalBus != nullptr;
}

// `info` must not be null, as it is read at once. The cell shares the record and does not copy it,
// so a press sends the same one.
void EquipmentCell::UpdateCell(EquipmentPtr info) {
    _info = std::move(info);
    const EquipmentInfo& shown = *_info;
    // Merge parts and records without an id show neither the S mark nor a level.
    const bool isPiece = !shown.equipmentId.empty() && !shown.IsMergePart();
    _sIcon->SetActive(isPiece && ItemUtil::IsSEquipment(shown.equipmentId));
    _levelText->SetText(fmt::format("Lv {}", shown.level));
    _levelText->Self().SetActive(isPiece && shown.level > 0);
    _backgroundImage->SetSprite(_spriteLoader->GetItemCellBg(shown.itemRank));
    _iconImage->SetSprite(IconOf(shown));
    ShowTierBadge(*_tierObject, *_tierText, _tierObjectSprite, shown.itemRank);
    _partSymbolImage->SetSprite(_spriteLoader->GetEquipmentPartSymbol(shown.part));
    // The sprites are indexed by colour and not by rank, so the four unique ranks share one. The
    // template has to list a sprite for each colour in the order of `RankColor`.
    _partObject->SetSprite(_partObjectSprite.at(static_cast<size_t>(ColorOf(shown.itemRank))));
}

Sprite EquipmentCell::IconOf(const EquipmentInfo& info) const {
    // Tested first, so that no icon is looked up by an empty id.
    if (info.equipmentId.empty()) return _spriteLoader->GetEquipmentPartSymbol(info.part);
    return info.IsMergePart() ? _spriteLoader->GetItemIcon(info.equipmentId)
                              : _spriteLoader->GetEquipmentIconSprite(info.equipmentId);
}

void EquipmentCell::OnPressedCell() {
    // A press before the first `UpdateCell`, or without a bus, does nothing.
    if (_signalBus && _info) _signalBus->Fire(OnPressedEquipmentCell{_info});
}

}  // namespace ww
