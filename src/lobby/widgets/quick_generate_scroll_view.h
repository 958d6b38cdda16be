#pragma once

#include <optional>

#include "data/item/item_types.h"
#include "engine/async/container.h"
#include "engine/ui/recycling_grid.h"
#include "foundation/patterns/ui_object_pool.h"

namespace ww {

class EquipmentManager;
class ItemGeneratorCell;
class SpriteLoader;
struct ItemSetting;

/// Shows amounts of items or packages in the `RecyclingGrid` of its object. Its template is "lobby/item_list".
class QuickGenerateScrollView final : public Component, public CellSource {
public:
    void Describe(Schema& schema) override;
    void OnDisable() override;

    /// Once, before the first `Init`.
    void PreInit();
    /// These work while it is inactive.
    void Init(ItemCounts itemDic);
    void Init(const std::string& itemId, int count) { Init({{itemId, count}}); }

    /// Until `PopIn`.
    void HideCells();
    /// Stamps the cells in, one after the other. It must be active.
    void PopIn(float interval = 0.15f);

    Object& TakeCell() override;
    void ReturnCell(Object& cell) override;
    void FillCell(Object& cell, int index) override;

private:
    Routine PopInRoutine(float interval);
    void ScaleCells(float scale);

    Prefab _cellPrefab;
    Inject<ItemSetting> _itemSetting;
    Inject<SpriteLoader> _spriteLoader;
    Inject<EquipmentManager> _equipmentManager;
    Ref<RecyclingGrid> _grid;
    std::optional<UiObjectPool<ItemGeneratorCell>> _pool;
    ItemCounts _itemDic;
    RoutineHandle _popIn;
};

}  // namespace ww
