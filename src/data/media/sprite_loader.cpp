/*
 * Turns game identifiers into sprites by way of lookup tables. A getter hands its table and a fill
 * lambda to Built, which runs the lambda only while the table is unset, and then looks its key up
 * in the result. The fills compose picture names from enum values, setting entries or counters and
 * fetch the pictures through Named. A fill that walks a setting sees it as it is at that first
 * lookup; later changes to the setting do not reach the table.
 */
#include "data/media/sprite_loader.h"

#include "data/config/local_config.h"
#include "data/item/item_util.h"
#include "data/media/addressable_manager.h"
#include "data/setting/equipment_setting.h"
#include "data/setting/item_setting.h"
#include "data/setting/store_setting.h"
#include "engine/text/strings.h"
#include "foundation/utils/value_extensions.h"

namespace ww {
namespace {

constexpr int kGoldPacks = 3;
constexpr int kDiamondPacks = 6;

/// The pictures of the first twelve stages are numbered from the fifth stage's.
constexpr int kRotatedPortals = 12;
constexpr int kFirstPortal = 8;

/// The table, which `fill` builds on first use. One whose building fails stays unbuilt.
template <class Map, class Fill>
const Map& Built(std::optional<Map>& table, Fill fill) {
    if (!table) {
        // Filled apart from the member, so a throw halfway leaves no partial table behind and the
        // next lookup runs the whole fill again.
        Map built;
        fill(built);
        table = std::move(built);
    }
    return *table;
}

/// The ranks above the lowest of a tier share one background.
std::string CellName(ItemRank rank) {
    // Without the digits, the ranks of one tier share a name. The comparison below therefore needs
    // the rank itself, as the trimmed text no longer tells them apart.
    const std::string tier = Trim(ToLower(ToString(rank)), "1234");
    return "cell_Bg_" + tier + (rank == ItemUtil::GetEpicUniqueLowerRank(rank) ? "" : "Upgrade");
}

}  // namespace

Sprite SpriteLoader::GetItemCellBg(ItemRank rank) {
    const auto fill = [this](auto& table) {
        for (const ItemRank each : EnumValues<ItemRank>()) table.Add(each, Named(CellName(each)));
    };
    return Built(_cellBgSprites, fill).At(rank);
}

Sprite SpriteLoader::GetItemIcon(std::string_view itemId) {
    const auto fill = [this](auto& table) {
        // The package ids come from a chart, so a first lookup before the charts are parsed would
        // fix a table without them.
        for (const auto& ids : {_itemSetting->ItemDataDic.Keys(), _storeSetting->packageItemDic.Keys()})
            for (const std::string& id : ids) table.Add(id, Named("ic_" + id));
    };
    return Built(_itemIconSprites, fill).At(itemId);
}

Sprite SpriteLoader::GetEquipmentIconSprite(std::string_view equipmentId) {
    const auto fill = [this](auto& table) {
        // The catalogue has one entry for a design at one rank, so a design id can recur; TryAdd
        // lets the repeats pass.
        for (const auto& [itemId, data] : _equipmentSetting->EquipmentDataDic)
            table.TryAdd(data.equipmentId, Named("ic_" + data.equipmentId));
    };
    return Built(_equipmentIconSprites, fill).At(equipmentId);
}

Sprite SpriteLoader::GetStoreIconSprite(std::string_view id) {
    const auto fill = [this](auto& table) {
        for (const auto& [kind, count] : {std::pair("gold", kGoldPacks), std::pair("dia", kDiamondPacks)})
            for (int i = 0; i < count; ++i) {
                // The full picture name is also the key, so callers pass it whole.
                const std::string name = fmt::format("ic_store_{}_{}", kind, i);
                table.Add(name, Named(name));
            }
    };
    return Built(_storeIconSprites, fill).At(id);
}

Sprite SpriteLoader::GetEquipmentPartSymbol(EquipmentParts part) {
    const auto fill = [this](auto& table) {
        for (const EquipmentParts each : EnumValues<EquipmentParts>())
            table.Add(each, Named("equipment_" + ToString(each) + "_symbol"));
    };
    return Built(_equipmentPartSymbolSprites, fill).At(part);
}

Sprite SpriteLoader::GetEquipmentIconDimming(bool isUpgrade, bool isEquip) {
    const auto fill = [this](auto& table) {
        for (const std::string flags : {"00", "01", "10", "11"}) table.Add(flags, Named("equipment_dimming_" + flags));
    };
    // The d prints a bool as 1 or 0 instead of a word. Upgrade comes first: true and false give
    // "10".
    return Built(_equipmentDimmingSprites, fill).At(fmt::format("{:d}{:d}", isUpgrade, isEquip));
}

Sprite SpriteLoader::GetContentBgSprite(ContentType type) {
    const Sprite background = ContentSpritesOf(type).background;
    if (!background) Fail("the content {} has no background", ToString(type));
    return background;
}

Sprite SpriteLoader::GetContentIconSprite(ContentType type) {
    return ContentSpritesOf(type).icon;
}

Sprite SpriteLoader::GetStagePortalBg(int index) {
    const auto fill = [this](auto& table) {
        for (int stage = 0; stage <= LocalConfig::MaxStage; ++stage) {
            // Stage 0 gets picture 8, stage 3 gets 11, stage 4 wraps to 0 and stage 11 gets 7.
            // From stage 12 on, the number is the stage itself.
            const int picture = stage < kRotatedPortals ? (stage + kFirstPortal) % kRotatedPortals : stage;
            table.Add(stage, Named(fmt::format("stage_portal_{}", picture)));
        }
    };
    // Looks up by position, which equals the stage because the fill adds the stages in order from
    // 0.
    return Built(_stagePortalBgSprites, fill).EntryAt(index).second;
}

Sprite SpriteLoader::Named(std::string_view name) const {
    return _addressableManager->GetSprite(name);
}

const SpriteLoader::AbilityIcons& SpriteLoader::AbilityIconsOf(AbilityType type) {
    const auto fill = [this](auto& table) {
        for (const AbilityType each : EnumValues<AbilityType>()) {
            const std::string name = "icon_" + StringExtensions::GetForefrontToLower(ToString(each));
            // The order must match the members of AbilityIcons: activated, dimming, disabled.
            table.Add(each, {Named(name + "_activated"), Named(name + "_dimming"), Named(name + "_disabled")});
        }
    };
    return Built(_abilityIconSprites, fill).At(type);
}

SpriteLoader::ContentSprites SpriteLoader::ContentSpritesOf(ContentType type) {
    const auto fill = [this](auto& table) {
        for (const ContentType each : _contentSetting->contentDic.Keys())
            table.Add(each, {Named("content_Bg_" + ToString(each)), Named("content_Icon_" + ToString(each))});
    };
    // The keys are the contents that the chart lists, not the whole enum. ValueOr lets an unlisted
    // one through to the getters, where only the background is required.
    return Built(_contentSprites, fill).ValueOr(type);
}

}  // namespace ww
