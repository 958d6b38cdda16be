#pragma once

#include "backend/models/equipment_info.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_component.h"

namespace ww {

class Image;
class SignalBus;
class SpriteLoader;
class Text;

/// A piece of equipment on its rank's ground, with its part, level and badges. It also draws a merge part, and the
/// part's symbol for a record without an id. The template, "widgets/equipment_cell", takes any size.
class EquipmentCell final : public UiComponent {
public:
    void Describe(Schema& schema) override;

    /// With a bus, a press opens the equipment popup; with null, the pointer passes through the cell.
    void InitCell(SignalBus* signalBus, SpriteLoader& spriteLoader);
    void UpdateCell(EquipmentPtr info);
    void OnPressedCell();

    const EquipmentPtr& Info() const { return _info; }

private:
    Sprite IconOf(const EquipmentInfo& info) const;

    Ref<Image> _iconImage, _backgroundImage, _tierObject, _partObject, _partSymbolImage;
    Ref<Text> _levelText, _tierText;
    Ref<Object> _sIcon;
    /// For the epic ranks, and for the unique ones.
    std::vector<Sprite> _tierObjectSprite;
    /// By `RankColor`.
    std::vector<Sprite> _partObjectSprite;

    SignalBus* _signalBus = nullptr;
    Ref<SpriteLoader> _spriteLoader;
    EquipmentPtr _info;
};

/// The six colours that the eleven ranks share.
WW_ENUM(RankColor, Common, Uncommon, Rare, Epic, Unique, Legend);
/// Throws for a value that is no rank.
RankColor ColorOf(ItemRank rank);

}  // namespace ww
