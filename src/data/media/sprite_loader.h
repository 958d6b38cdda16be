#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/item/item_types.h"
#include "data/setting/content_setting.h"
#include "data/skill/ability_type.h"
#include "engine/async/container.h"
#include "engine/render/sprite.h"

namespace ww {

class AddressableManager;
struct EquipmentSetting;
struct ItemSetting;
struct StoreSetting;

/// The lobby's pictures by game identifier. An identifier that the game does not know throws; a known one without a
/// drawing gives the empty sprite. Each table is built at its first lookup and kept, so ask only after the start-up
/// load.
class SpriteLoader final : public Service {
public:
    Sprite GetItemCellBg(ItemRank rank);
    /// For packages too. Equipment is drawn by design, not by item id.
    Sprite GetItemIcon(std::string_view itemId);
    /// Takes a base id: "item_Weapon_2".
    Sprite GetEquipmentIconSprite(std::string_view equipmentId);
    /// "ic_store_gold_0" to "ic_store_gold_2", and "ic_store_dia_0" to "ic_store_dia_5".
    Sprite GetStoreIconSprite(std::string_view id);
    Sprite GetEquipmentPartSymbol(EquipmentParts part);
    Sprite GetEquipmentIconDimming(bool isUpgrade, bool isEquip);

    Sprite GetAbilityIconActivated(AbilityType type) { return AbilityIconsOf(type).activated; }
    Sprite GetAbilityIconDimming(AbilityType type) { return AbilityIconsOf(type).dimming; }
    Sprite GetAbilityIconDisabled(AbilityType type) { return AbilityIconsOf(type).disabled; }

    /// A content must have a background, and may have an icon.
    Sprite GetContentBgSprite(ContentType type);
    Sprite GetContentIconSprite(ContentType type);
    Sprite GetStagePortalBg(int index);

private:
    template <class Key, class Value = Sprite>
    using Table = std::optional<OrderedMap<Key, Value>>;

    struct AbilityIcons {
        Sprite activated, dimming, disabled;
    };
    struct ContentSprites {
        Sprite background, icon;
    };

    Sprite Named(std::string_view name) const;
    const AbilityIcons& AbilityIconsOf(AbilityType type);
    ContentSprites ContentSpritesOf(ContentType type);

    Inject<AddressableManager> _addressableManager;
    Inject<ItemSetting> _itemSetting;
    Inject<ContentSetting> _contentSetting;
    Inject<EquipmentSetting> _equipmentSetting;
    Inject<StoreSetting> _storeSetting;

    Table<ItemRank> _cellBgSprites;
    Table<std::string> _itemIconSprites, _equipmentIconSprites, _storeIconSprites, _equipmentDimmingSprites;
    Table<EquipmentParts> _equipmentPartSymbolSprites;
    Table<AbilityType, AbilityIcons> _abilityIconSprites;
    Table<ContentType, ContentSprites> _contentSprites;
    Table<int> _stagePortalBgSprites;
};

}  // namespace ww
