#pragma once

#include <optional>
#include <vector>

#include "engine/scene/schema.h"
#include "engine/ui/recycling_grid.h"
#include "foundation/patterns/ui_object_pool.h"

namespace ww {

/// Shows rows of data in the `RecyclingGrid` of its object. A `Cell` names its `Row` and has `UpdateCell(const Row&)`.
template <class Cell>
class CellList : public Component, public CellSource {
public:
    using Row = typename Cell::Row;

    void Describe(Schema& schema) override {
        schema.Field("cell", _cellPrefab);
        schema.Field("initialCells", _initialCells);
    }

    /// Once, before the first `Init`.
    void PreInit() {
        _pool.emplace(_cellPrefab, PoolOptions{&Self(), "Cell", _initialCells});
        Get<RecyclingGrid>()->SetSource(this);
    }
    /// From the first row on. Works while inactive.
    void Init(std::vector<Row> rows) {
        _rows = std::move(rows);
        Get<RecyclingGrid>()->Refill(static_cast<int>(_rows.size()));
    }

    Object& TakeCell() override { return _pool->Pop().Self(); }
    void ReturnCell(Object& cell) override { _pool->Push(*cell.Get<Cell>()); }
    void FillCell(Object& cell, int index) override { cell.Get<Cell>()->UpdateCell(_rows.at(index)); }

private:
    Prefab _cellPrefab;
    int _initialCells = 0;
    std::optional<UiObjectPool<Cell>> _pool;
    std::vector<Row> _rows;
};

}  // namespace ww
