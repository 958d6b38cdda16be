#pragma once

#include "backend/models/equipment_model.h"
#include "support/game_test.h"

namespace ww {

/// A signed-in player who owns no equipment yet.
class EquipmentTest : public GameTest {
protected:
    using enum EquipmentParts;
    using enum ItemRank;

    EquipmentTest() {
        SignIn();
        Owned().clear();
    }

    std::vector<EquipmentPtr>& Owned() { return Get<EquipmentModel>().equipmentList; }
    /// Returns the last copy.
    EquipmentPtr Own(EquipmentParts part, int design, ItemRank rank, int level = 1, int copies = 1) {
        for (int copy = 0; copy < copies; ++copy)
            Owned().push_back(MakeEquipment({fmt::format("item_{}_{}", ToString(part), design), rank, part, level}));
        return Owned().back();
    }
    /// Such as "Weapon_0 Rare 3 worn", with the level as the number.
    std::vector<std::string> Inventory() {
        std::vector<std::string> lines;
        for (const EquipmentPtr& piece : Owned())
            lines.push_back(fmt::format("{} {} {}{}", piece->equipmentId.substr(std::size("item")),
                                        ToString(piece->itemRank), piece->level, piece->isEquipped ? " worn" : ""));
        return lines;
    }
};

}  // namespace ww
