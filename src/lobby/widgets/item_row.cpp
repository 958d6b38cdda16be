/*
 * Fills a row with square item cells from a pool, in the order of the given list. The pool is made
 * by the first `Show`, once `Describe` has bound the prefab and the name it needs, and serves the
 * later calls too.
 */
#include "lobby/widgets/item_row.h"

#include "data/setting/item_setting.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect_transform.h"
#include "progression/widgets/item_generator_cell.h"

namespace ww {
namespace {

constexpr int kInitialCells = 5;

}  // namespace

WW_COMPONENT(ItemRow);

void ItemRow::Describe(Schema& schema) {
    schema.Field("cell", _cellPrefab);
    schema.Required("cellName", _cellName);
    schema.Required("cellSize", _cellSize);
}

void ItemRow::Show(const ItemList& items) {
    if (!_pool)
        _pool.emplace(_cellPrefab, PoolOptions{&Self(), _cellName, kInitialCells},
                      [this](ItemGeneratorCell& cell) { cell.PreInitCell(*_spriteLoader); });
    _pool->Clear();
    for (const auto& [itemId, count] : items) {
        ItemGeneratorCell& cell = _pool->Pop();
        // A cell from the pool may sit anywhere among its siblings; without this the items could
        // appear out of order.
        cell.Self().SetAsLastSibling();
        cell.GetRect().SetSize(Vec2(_cellSize));
        cell.UpdateCell(_itemSetting->GetItemData(itemId), count);
    }
}

}  // namespace ww
