/*
 * Declares a cell that keeps only its index and asks `DailyModel` for the offer whenever it needs
 * it. `PreInit` comes first, then `UpdateCell` after each change of the list; presses arrive
 * through the handler bound in `Describe`.
 */
#pragma once

#include "engine/async/container.h"
#include "engine/scene/component.h"
#include "progression/widgets/item_generator_cell.h"

namespace ww {

class DailyManager;
class DailyModel;
class EquipmentCell;
class EquipmentManager;
class ItemDataManager;
class LocalizedText;
class SignalBus;
class StoreManager;
struct DailyShopInfo;

/// The picture of an offer that is not equipment.
using DailyShopItemCell = ItemGeneratorCell;

/// One slot of the daily shop.
class DailyShopCell final : public Component {
public:
    void Describe(Schema& schema) override;
    void PreInit(int index);
    void UpdateCell();

private:
    // Needs an index that lies within the day's list.
    DailyShopInfo& Slot() const;
    void ShowGoods(const DailyShopInfo& slot, bool isEquipment);
    void OnPressedCell();

    // Position in `dailyShopItemList`, counted from 0 and set by `PreInit`.
    int _index = 0;
    Ref<EquipmentCell> _equipmentCell;
    Ref<DailyShopItemCell> _itemCell;
    Ref<LocalizedText> _nameText, _discountText, _priceText;
    Ref<Image> _priceIcon;
    Ref<Object> _discountObject, _priceObject, _soldObject;
    Inject<DailyModel> _daily;
    Inject<DailyManager> _dailyManager;
    Inject<StoreManager> _store;
    Inject<ItemDataManager> _items;
    Inject<EquipmentManager> _equipment;
    Inject<SpriteLoader> _spriteLoader;
    Inject<SignalBus> _signals;
};

}  // namespace ww
