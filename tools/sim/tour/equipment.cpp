/*
 * Photographs the equipment tab, its popups and the merging of pieces, once for a new player and
 * otherwise for one with a filled inventory. EnterWithGear writes that inventory straight into the
 * models after signing in and only then opens the lobby, so the screens are built from the
 * finished data. The later taps depend on which pieces it hands out.
 */
#include "backend/items/item_data_manager.h"
#include "backend/models/equipment_model.h"
#include "sim/tour.h"

namespace ww::sim {
namespace {

/// Some weeks into the game.
void EnterWithGear(Tour& tour) {
    using enum EquipmentParts;
    using enum ItemRank;
    tour.SignIn();
    auto& owned = tour.Get<EquipmentModel>().equipmentList;
    owned.clear();
    // Names a piece after its part and design and adds it `copies` times: own(Belt, 3, Rare, 1, 3)
    // gives three separate rare belts of design 3 at level 1, none of them worn.
    const auto own = [&](EquipmentParts part, int design, ItemRank rank, int level, int copies, bool worn = false) {
        for (int copy = 0; copy < copies; ++copy)
            owned.push_back(
                MakeEquipment({fmt::format("item_{}_{}", ToString(part), design), rank, part, level, worn}));
    };
    // Five parts are worn, one piece each; the belt slot stays empty.
    own(Weapon, 4, Epic2, 12, 1, true);
    own(Armor, 5, Legend, 80, 1, true);
    own(Necklace, 4, Rare, 9, 1, true);
    own(Gloves, 3, Unique3, 41, 1, true);
    own(Shoes, 1, Uncommon, 3, 1, true);
    // Spare pieces, many in several copies, are what the lab has to merge. Changing their number,
    // rank or order may move the places that MergeLab picks by index.
    own(Weapon, 1, Epic1, 4, 1);
    own(Weapon, 5, Epic1, 1, 1);
    own(Weapon, 0, Rare, 1, 2);
    own(Belt, 3, Rare, 1, 3);
    own(Shoes, 4, Uncommon, 1, 4);
    own(Armor, 1, Common, 1, 10);
    own(Gloves, 0, Common, 1, 3);
    tour.Get<ItemDataManager>().AddItemValues({{"item_gold", 60000},
                                               {"item_scroll_0", 30},
                                               {"item_scroll_3", 4},
                                               {"item_scroll_5", 2},
                                               {"item_mergePart_0", 2}});
    tour.EnterLobby();
    tour.Tap("TabStrip/Equipment");
}

}  // namespace

WW_TOUR(NewEquipment) {
    tour.EnterLobby();
    tour.Tap("TabStrip/Equipment");
    tour.Shot("equipment_tab_new");
    tour.Tap("Worn/Weapon/EquipmentCell");
    tour.Shot("equipment_popup_new", 1);
}

WW_TOUR(Equipment) {
    EnterWithGear(tour);
    tour.Shot("equipment_tab", 2);
    tour.Tap("Worn/Armor/EquipmentCell");
    tour.Shot("equipment_popup_legend", 1);
    // The legendary armour is the piece whose rank cannot be reset; the Epic2 weapon further down
    // shows the same tab where it can.
    tour.Tap("EquipmentPopup/Reset");
    tour.Tap("ResetPopup/RankTab");
    tour.Shot("equipment_reset_refused");
    tour.Tap("ResetPopup/Close");
    tour.Tap("EquipmentPopup/Close");
    tour.Tap("Worn/Weapon/EquipmentCell");
    // The popup of the armour has only just been closed under the same name, so the walk waits for
    // the new one before using its buttons.
    tour.WaitForPopup("EquipmentPopup");
    tour.Tap("EquipmentPopup/LevelUp");
    tour.Shot("equipment_popup", 0.2f);
    tour.Tap("EquipmentPopup/Reset");
    tour.Tap("ResetPopup/RankTab");
    tour.Shot("equipment_reset");
}

WW_TOUR(MergeLab) {
    EnterWithGear(tour);
    tour.Tap("Tools/Lab");
    tour.Shot("lab");
    // Looks the list up anew for each pick, so an index means a place in the list as it stands at
    // that moment, not a particular piece.
    const auto pick = [&](int index) { tour.Tap(tour.Find("EquipmentLabPopup/Pieces/Content").ChildAt(index)); };
    // The rare belts, whose merge takes copies of their own design.
    pick(3);
    tour.Shot("lab_design");
    // Undoes the look at the belts, so that the choosing below starts afresh.
    tour.Back();
    pick(0);
    pick(0);
    tour.Shot("lab_choosing");
    pick(2);
    tour.Shot("lab_ready");
    tour.Tap("Buttons/Merge");
    // The merge is caught at about 0.4, 0.95 and 2.95 seconds after the tap.
    tour.Shot("lab_merging", 0.4f);
    tour.Shot("lab_merged", 0.55f);
    tour.Shot("lab_result", 2);
    tour.Tap("MergePopup/Ok");
    tour.Tap("Buttons/MergeAll");
    tour.Shot("lab_merging_all", 0.25f);
    tour.Shot("lab_result_all", 3);
}

}  // namespace ww::sim
