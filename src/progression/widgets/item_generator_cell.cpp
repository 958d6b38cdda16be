#include "progression/widgets/item_generator_cell.h"

#include "data/item/string_extension.h"
#include "data/media/sprite_loader.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "foundation/bignum/big_double_extensions.h"

namespace ww {

WW_COMPONENT(ItemGeneratorCell);

int TierOf(ItemRank rank) {
    if (rank < ItemRank::Epic1 || rank == ItemRank::Legend) return 0;
    return static_cast<int>(rank) - static_cast<int>(rank < ItemRank::Unique1 ? ItemRank::Epic1 : ItemRank::Unique1);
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
}

void ItemGeneratorCell::PreInitCell(SpriteLoader& spriteLoader) {
    _spriteLoader = &spriteLoader;
}

void ItemGeneratorCell::UpdateCell(const ItemData& itemData, int count) {
    Self().SetLocalScale(_defaultSize);
    _countText->SetText("x" + BigDoubleExtensions::IntToShortString(count));
    _backgroundImage->SetSprite(_spriteLoader->GetItemCellBg(itemData.itemRank));

    const int tier = TierOf(itemData.itemRank);
    _tierObject->Self().SetActive(tier > 0);
    _tierObject->SetSprite(_tierObjectSprite.at(itemData.itemRank < ItemRank::Unique1 ? 0 : 1));
    _tierText->SetText(std::to_string(tier));

    // All icons are drawn to fill the same square, so the template's rectangle sizes every type.
    _iconImage->SetSprite(itemData.itemType == ItemType::Equipment
                              ? _spriteLoader->GetEquipmentIconSprite(StringExtension::GetEquipmentId(itemData.itemId))
                              : _spriteLoader->GetItemIcon(itemData.itemId));
}

}  // namespace ww
