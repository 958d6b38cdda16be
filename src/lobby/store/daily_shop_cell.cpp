/*
 * Draws one entry of the day's shop list and sells it on a press. The entry is looked up afresh by
 * index each time, so a refilled list appears at the next `UpdateCell` and a press acts on the
 * goods that are in the list now. Equipment and other items have separate child cells, of which
 * `ShowGoods` leaves one active.
 */
#include "lobby/store/daily_shop_cell.h"

#include "backend/models/daily_model.h"
#include "backend/rules/equipment_manager.h"
#include "backend/signals.h"
#include "data/item/item_util.h"
#include "data/item/string_extension.h"
#include "data/media/sprite_loader.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "lobby/daily/daily_manager.h"
#include "lobby/store/store_manager.h"
#include "progression/widgets/equipment_cell.h"

namespace ww {

WW_COMPONENT(DailyShopCell);

void DailyShopCell::Describe(Schema& schema) {
    schema.Field("equipmentCell", _equipmentCell);
    schema.Field("itemCell", _itemCell);
    schema.Field("nameText", _nameText);
    schema.Field("discountText", _discountText);
    schema.Field("discountObject", _discountObject);
    schema.Field("priceText", _priceText);
    schema.Field("priceIcon", _priceIcon);
    schema.Field("priceObject", _priceObject);
    schema.Field("soldObject", _soldObject);
    schema.Handler("OnPressedCell", this, &DailyShopCell::OnPressedCell);
}

void DailyShopCell::PreInit(int index) {
    // Until this is set, the cell would read slot 0 like the first one.
    _index = index;
    _equipmentCell->InitCell(&*_signals, *_spriteLoader);
    _itemCell->PreInitCell(*_spriteLoader);
}

void DailyShopCell::UpdateCell() {
    const DailyShopInfo& slot = Slot();
    // The refill leaves a slot blank when it has nothing of that kind.
    Self().SetActive(!slot.itemId.empty());
    if (slot.itemId.empty()) return;

    // The kind decides the currency icon as well as the picture: equipment is priced in diamonds,
    // everything else in gold.
    const bool isEquipment = StringExtension::GetItemType(slot.itemId) == ItemType::Equipment;
    ShowGoods(slot, isEquipment);
    _discountText->SetArgument("value", slot.discountRate);
    // A slot at a discount of 0 has no badge, and a sold one loses it whatever its rate.
    _discountObject->SetActive(slot.discountRate > 0 && !slot.isSold);
    _priceText->SetText(fmt::format("x{}", ToInt(StoreManager::DailyShopPrice(slot))));
    _priceIcon->SetSprite(
        _spriteLoader->GetItemIcon(ItemUtil::GetItemId(isEquipment ? ItemType::Dia : ItemType::Gold)));
    _priceObject->SetActive(!slot.isSold);
    _soldObject->SetActive(slot.isSold);
}

DailyShopInfo& DailyShopCell::Slot() const {
    // Gives the model's own entry, not a copy, so a change to it is seen by the next `UpdateCell`.
    return _daily->dailyShopItemList.at(_index);
}

void DailyShopCell::ShowGoods(const DailyShopInfo& slot, bool isEquipment) {
    _equipmentCell->Self().SetActive(isEquipment);
    _itemCell->Self().SetActive(!isEquipment);
    if (isEquipment) {
        _equipmentCell->UpdateCell(_equipment->ItemDataToEquipmentInfo(slot.itemId));
        // The key is built from the info that the child cell holds, so that cell has to be filled
        // first.
        _nameText->SetKey("Equipment", "Equipment_" + _equipmentCell->Info()->equipmentId);
    } else {
        _itemCell->UpdateCell(_items->GetItemData(slot.itemId), slot.count);
        _nameText->SetKey("Items", slot.itemId);
    }
}

void DailyShopCell::OnPressedCell() {
    // A shop shown before midnight sells yesterday's goods: the press buys nothing, and the new ones are shown.
    if (_dailyManager->TurnDay())
        _signals->Fire(SystemSignal{"system_Shop_NewDay"});
    else if (Slot().isSold)
        _signals->Fire(SystemSignal{"system_Shop_Sold"});
    else
        _store->BuyDShopItem(Slot());
}

}  // namespace ww
