#pragma once

#include "data/item/item_types.h"
#include "engine/scene/component.h"

namespace ww {

class EquipmentCell;
class EquipmentManager;
class EquipmentModel;
class SignalBus;
class SpriteLoader;

/// The hero with his weapon, between the six pieces that he wears.
class EquippedArea final : public Component {
public:
    void Describe(Schema& schema) override;

    void PreInit();
    void UpdateArea();

private:
    /// The slot of one part. Its cell is hidden while nothing is worn there.
    struct EquippedCell {
        void Describe(Schema& schema);

        EquipmentParts parts = EquipmentParts::Weapon;
        Ref<EquipmentCell> cell;
        Ref<Object> canUpgrade;
    };

    std::vector<EquippedCell> _cells;
    /// By design number.
    std::vector<Ref<Object>> _characterWeaponList;

    Inject<EquipmentModel> _equipment;
    Inject<EquipmentManager> _rules;
    Inject<SignalBus> _signals;
    Inject<SpriteLoader> _spriteLoader;
};

}  // namespace ww
