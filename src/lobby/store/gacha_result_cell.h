#pragma once

#include <string>

#include "data/item/item_types.h"
#include "engine/async/container.h"
#include "engine/scene/component.h"

namespace ww {

class EquipmentCell;
class EquipmentManager;
class LocalizedText;
class SignalBus;
class SpriteLoader;

/// A piece that a draw can give, with its name and rank.
class GachaResultCell : public Component {
public:
    /// The item id.
    using Row = std::string;

    void Describe(Schema& schema) override;
    void UpdateCell(const std::string& itemId);
    ItemRank Rank() const;

protected:
    Ref<LocalizedText> _nameText, _rankText;

private:
    Ref<EquipmentCell> _equipmentCell;
    /// A press on the icon opens the equipment popup.
    bool _opensDetails = false;
    /// Of the rank's text, by `RankColor`. Without any it keeps its own.
    std::vector<Color> _rankColors;
    Inject<EquipmentManager> _equipment;
    Inject<SpriteLoader> _spriteLoader;
    Inject<SignalBus> _signals;
};

}  // namespace ww
