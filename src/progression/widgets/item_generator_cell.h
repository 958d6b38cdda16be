#pragma once

#include "data/item/item_types.h"
#include "engine/render/sprite.h"
#include "foundation/lists/recycling_list_view.h"

namespace ww {

class EquipmentCell;
class EquipmentManager;
class Image;
class SpriteLoader;
class Text;

/// An item wherever it is given or offered: its icon on its rank's ground, a tier badge and a count. The template is
/// "widgets/item_cell".
class ItemGeneratorCell : public RecyclingListViewItem {
public:
    void Describe(Schema& schema) override;

    void PreInitCell(SpriteLoader& spriteLoader);
    /// Equipment then shows as an `EquipmentCell`, with its part and its marks.
    void PreInitCell(SpriteLoader& spriteLoader, EquipmentManager& equipmentManager);
    virtual void UpdateCell(const ItemData& itemData, int count);

private:
    Ref<Image> _backgroundImage, _iconImage, _tierObject;
    Ref<Text> _countText, _tierText;
    /// For the epic ranks, and for the unique ones.
    std::vector<Sprite> _tierObjectSprite;
    Vec2 _defaultSize{1, 1};
    Ref<EquipmentCell> _equipmentCell;
    Ref<SpriteLoader> _spriteLoader;
    Ref<EquipmentManager> _equipmentManager;
};

/// How far a rank lies above the first of its colour: 2 for `Epic3`. Its badge shows that, unless it is 0.
int TierOf(ItemRank rank);
/// `sprites` are the badges of the epic ranks and of the unique ones.
void ShowTierBadge(Image& badge, Text& number, const std::vector<Sprite>& sprites, ItemRank rank);

}  // namespace ww
