/*
 * Draws an item with its count, either by its own icon, ground and tier badge or by handing an
 * equipment item to an embedded `EquipmentCell`. `PreInitCell` has to run before `UpdateCell`, and
 * whether it was given an equipment manager decides which look equipment gets. The tier rule and
 * the badge drawing serve both kinds of cell, so the same rank shows the same number in each.
 */
#include "progression/widgets/item_generator_cell.h"

#include "backend/rules/equipment_manager.h"
#include "data/item/string_extension.h"
#include "data/media/sprite_loader.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "foundation/bignum/big_double_extensions.h"
#include "progression/widgets/equipment_cell.h"

namespace ww {

WW_COMPONENT(ItemGeneratorCell);

int TierOf(ItemRank rank) {
    if (rank < ItemRank::Epic1 || rank == ItemRank::Legend) return 0;
    // Relies on the ranks of one colour being consecutive in `ItemRank`. The third unique rank has
    // the value 8 and `Unique1` has 6, so its tier is 2.
    return static_cast<int>(rank) - static_cast<int>(rank < ItemRank::Unique1 ? ItemRank::Epic1 : ItemRank::Unique1);
}

void ShowTierBadge(Image& badge, Text& number, const std::vector<Sprite>& sprites, ItemRank rank) {
    const int tier = TierOf(rank);
    badge.Self().SetActive(tier > 0);
    // A sprite is picked even when the badge is hidden, so the list needs both entries: a common
    // rank reads the first and legend reads the second.
    badge.SetSprite(sprites.at(rank < ItemRank::Unique1 ? 0 : 1));
    number.SetText(std::to_string(tier));
}

void ItemGeneratorCell::Describe(Schema& schema) {
    RecyclingListViewItem::Describe(schema);
    schema.Field("backgroundImage", _backgroundImage);
    schema.Field("iconImage", _iconImage);
    schema.Field("countText", _countText);
    schema.Field("tierObject", _tierObject);
    schema.Field("tierText", _tierText);
    schema.Required("tierObjectSprite", _tierObjectSprite);
    schema.Field("defaultSize", _defaultSize);
    schema.Field("equipmentCell", _equipmentCell);
}

void ItemGeneratorCell::PreInitCell(SpriteLoader& spriteLoader) {
    _spriteLoader = &spriteLoader;
    // Without a bus the inner cell lets the pointer through, so it does not take presses from what
    // holds it.
    _equipmentCell->InitCell(nullptr, spriteLoader);
}

// The shorter overload neither sets nor clears the manager, so a cell that once got one keeps it.
void ItemGeneratorCell::PreInitCell(SpriteLoader& spriteLoader, EquipmentManager& equipmentManager) {
    PreInitCell(spriteLoader);
    _equipmentManager = &equipmentManager;
}

void ItemGeneratorCell::UpdateCell(const ItemData& itemData, int count) {
    Self().SetLocalScale(_defaultSize);
    _countText->SetText("x" + BigDoubleExtensions::IntToShortString(count));
    _backgroundImage->SetSprite(_spriteLoader->GetItemCellBg(itemData.itemRank));

    ShowTierBadge(*_tierObject, *_tierText, _tierObjectSprite, itemData.itemRank);

    // Without a manager nothing can turn the item into a record, so equipment then goes on to the
    // plain icon below.
    const bool asPiece = itemData.itemType == ItemType::Equipment && _equipmentManager;
    // Set both ways, so that a cell which showed a piece hides it again when it is given another
    // type of item.
    _equipmentCell->Self().SetActive(asPiece);
    if (asPiece) {
        // The inner cell draws a badge of its own. This has to follow `ShowTierBadge`, which may
        // just have switched the outer one on.
        _tierObject->Self().SetActive(false);
        _equipmentCell->UpdateCell(_equipmentManager->ItemDataToEquipmentInfo(itemData));
        return;
    }

    // All icons are drawn to fill the same square, so the template's rectangle sizes every type.
    _iconImage->SetSprite(itemData.itemType == ItemType::Equipment
                              ? _spriteLoader->GetEquipmentIconSprite(StringExtension::GetEquipmentId(itemData.itemId))
                              : _spriteLoader->GetItemIcon(itemData.itemId));
}

}  // namespace ww
