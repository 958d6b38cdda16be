/*
 * Feeds a recycling grid with item cells from a pool and can stamp them in one by one. `PreInit`
 * connects the grid and makes the pool; `Init` stores the amounts and refills the grid, which gets
 * its cells through `TakeCell`, `FillCell` and `ReturnCell`. `_popIn` holds the effect, and `Init`
 * and `HideCells` stop it before they touch the cells.
 */
#include "lobby/widgets/quick_generate_scroll_view.h"

#include "data/setting/item_setting.h"
#include "engine/motion/tween.h"
#include "engine/scene/schema.h"
#include "engine/text/strings.h"
#include "progression/widgets/item_generator_cell.h"

namespace ww {
namespace {

constexpr int kInitialCells = 5;
constexpr float kPopScale = 2, kPopTime = 0.2f;

}  // namespace

WW_COMPONENT(QuickGenerateScrollView);

void QuickGenerateScrollView::Describe(Schema& schema) {
    schema.Field("cell", _cellPrefab);
}

void QuickGenerateScrollView::OnDisable() {
    // A pop-in that is cut short must not leave cells unseen.
    if (std::exchange(_popIn, nullptr)) ScaleCells(1);
}

void QuickGenerateScrollView::PreInit() {
    _grid = Get<RecyclingGrid>();
    _grid->SetSource(this);
    _pool.emplace(_cellPrefab, PoolOptions{&Self(), "ItemGeneratorCell", kInitialCells},
                  [this](ItemGeneratorCell& cell) { cell.PreInitCell(*_spriteLoader, *_equipmentManager); });
}

void QuickGenerateScrollView::Init(ItemCounts itemDic) {
    // The routine walks the grid's cells across its waits, so it has to end before the refill
    // changes them.
    std::exchange(_popIn, nullptr).Stop();
    _itemDic = std::move(itemDic);
    _grid->Refill(_itemDic.Count());
}

void QuickGenerateScrollView::HideCells() {
    std::exchange(_popIn, nullptr).Stop();
    ScaleCells(0);
}

void QuickGenerateScrollView::PopIn(float interval) {
    // Ends an earlier run too, and keeps the cells whose turn has not come at scale 0.
    HideCells();
    _popIn = StartRoutine(PopInRoutine(interval));
}

Routine QuickGenerateScrollView::PopInRoutine(float interval) {
    for (const Ref<Object>& cell : _grid->Cells()) {
        // Starts at double size and shrinks to 1. At an interval of 0.15 the third cell starts
        // after 0.3 seconds and lands at 0.5, so neighbours overlap.
        cell->SetLocalScale(Vec2(kPopScale));
        TweenScale(*cell, 1, kPopTime);
        co_await Seconds(interval);
    }
}

void QuickGenerateScrollView::ScaleCells(float scale) {
    for (const Ref<Object>& cell : _grid->Cells()) {
        // A tween still running would overwrite the scale set next.
        KillTweens(*cell);
        cell->SetLocalScale(Vec2(scale));
    }
}

Object& QuickGenerateScrollView::TakeCell() {
    return _pool->Pop().Self();
}

void QuickGenerateScrollView::ReturnCell(Object& cell) {
    // Otherwise the tween would go on scaling a cell that the pool may already have handed out
    // again.
    KillTweens(cell);
    _pool->Push(*cell.Get<ItemGeneratorCell>());
}

void QuickGenerateScrollView::FillCell(Object& cell, int index) {
    const auto& [itemId, count] = _itemDic.EntryAt(index);
    // An id containing "qv_" is not looked up in the item settings; it gets a package entry of
    // fixed rank made on the spot.
    const ItemData item = Contains(itemId, "qv_") ? ItemData{ItemType::Package, itemId, ItemRank::Epic1}
                                                  : _itemSetting->GetItemData(itemId);
    cell.Get<ItemGeneratorCell>()->UpdateCell(item, count);
}

}  // namespace ww
