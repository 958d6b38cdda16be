#pragma once

#include <optional>

#include "backend/rules/equipment_manager.h"
#include "engine/ui/recycling_grid.h"
#include "foundation/patterns/ui_object_pool.h"
#include "lobby/main/main_scene_tab.h"

namespace ww {

class EquipmentCell;
class EquippedArea;
class ItemRow;
class LocalizedText;
class PopupManager2;
class SpriteLoader;
class Text;
class UpgradeModel;

/// What the hero wears and what that makes of him, over the scrolls, merge parts and spare pieces. It opens the
/// equipment popup for a cell that is pressed anywhere in the scene.
class EquipmentTab final : public MainSceneTab, public CellSource {
public:
    void Describe(Schema& schema) override;
    void PreInit() override;
    void Init() override;

    /// With `isRefresh` the list returns to its start.
    void UpdateTab(bool isRefresh);
    void OnPressedSortButton();
    void OnPressedLabButton();

    Object& TakeCell() override;
    void ReturnCell(Object& cell) override;
    void FillCell(Object& cell, int index) override;

private:
    void UpdateStocks();
    void UpdateEquipList(bool isRefresh);
    void UpdateSpec();

    Ref<EquippedArea> _equippedArea;
    /// Holds the two stocks and their headings, ahead of the list's first line.
    Ref<RectTransform> _stockArea;
    Ref<ItemRow> _scrollArea, _mergePartArea;
    Ref<Object> _scrollTitle, _mergePartTitle, _piecesTitle, _emptyText;
    Ref<LocalizedText> _sortText;
    Ref<Text> _attackText, _healthText;
    Ref<RecyclingGrid> _list;
    Prefab _cellPrefab;

    Inject<PopupManager2> _popups;
    Inject<EquipmentModel> _equipment;
    Inject<ConsumableModel> _consumable;
    Inject<UpgradeModel> _upgrades;
    Inject<EquipmentManager> _rules;
    Inject<SignalBus> _signals;
    Inject<SpriteLoader> _spriteLoader;

    std::optional<UiObjectPool<EquipmentCell>> _pool;
    EquipmentSortType _sortIndex = EquipmentSortType::Rank;
    std::vector<EquipmentPtr> _equipmentInfoList;
};

}  // namespace ww
